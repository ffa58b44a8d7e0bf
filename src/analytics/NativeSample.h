// NativeSample: calls into the phone's host side. On the desktop they answer from the process.
#pragma once

#include <string>
#include <string_view>

namespace Mirova
{

class NativeSample
{
public:
    // Called when the launch loading finishes; does nothing.
    static void recordIfNotificationIsOn();
    // The device's country code. Desktop: the region of the locale environment (the first set
    // of LC_ALL, LC_MESSAGES, LANG), "US" when it names none.
    static std::string GetCountryCode();
    // The region of one locale name: "de_DE.UTF-8" and "pt_BR@euro" give "DE" and "BR" (upper
    // case); none (empty) for "C", "POSIX", "en" or a region that is not two or three letters
    // or digits.
    static std::string RegionOfLocale(std::string_view locale);
};

}  // namespace Mirova
