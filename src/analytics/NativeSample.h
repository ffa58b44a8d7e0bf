// NativeSample: calls into the phone's host side. On the desktop there is nothing to record.
#pragma once

namespace Mirova
{

class NativeSample
{
public:
    // Called when the launch loading finishes; does nothing.
    static void recordIfNotificationIsOn();
};

}  // namespace Mirova
