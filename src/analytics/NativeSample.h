// NativeSample: calls into the phone's host side. On the desktop they answer from the process,
// and the loading indicator and the toast are the game's own forms: the spinner LoadingUI
// (10010, above every form) and the toast GlobalToast (10004, several may show at once).
// Depends on the UI service (GameEntry's, else the running world's) and UIExtension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // The loading indicator: shown once however often it is asked for (it loads in a later
    // frame, like every form); dismissed at once, also while it is still loading. Without a UI
    // service both log one line and do nothing.
    static void showNativeLoading();
    static void dismissNativeLoading();
    // A short toast of `msg` (its own form; it closes itself after GlobalToast::ShowSeconds). An
    // empty message shows nothing.
    static void showNativeToast(std::string_view msg);

    // The app's store page (the rating prompt's five stars): the build's AndroidAppUrl through
    // the platform's browser opener. JumpToStorePage is the same for a given address; an empty
    // one opens nothing and logs one line, one that is no web address is refused by the opener.
    static void JumpToGPStore();
    static void JumpToStorePage(const std::string& url);

    // Read-backs for tests and the console: the indicator is open or loading; the texts of the
    // toasts on screen now (loaded ones, in the order they were opened).
    static bool IsNativeLoadingShown();
    static std::vector<std::string> GetShownNativeToasts();
};

}  // namespace Mirova
