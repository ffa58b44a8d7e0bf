// What the game asks of the running application as a whole: the frame rate the front end aims
// for, whether the device has a network connection and its unique identifier. Process-wide,
// main thread only. The window front end paces its frames by it; the
// headless runner keeps its fixed step.
#pragma once

#include <string>
#include <utility>

namespace Engine
{

class Application
{
public:
    // -1: no target (the platform's default pace).
    static int GetTargetFrameRate() { return s_TargetFrameRate; }
    // Zero or below means no target (stored as -1).
    static void SetTargetFrameRate(int framesPerSecond)
    {
        s_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    }

    // Whether the device has a network connection. The desktop has one unless the program is
    // told it has none (--offline, the console's `webview offline on`).
    static bool IsInternetReachable() { return s_InternetReachable; }
    static void SetInternetReachable(bool reachable) { s_InternetReachable = reachable; }

    // The device's unique identifier; empty where the platform offers none (the desktop).
    static const std::string& GetDeviceUniqueIdentifier() { return DeviceId(); }
    static void SetDeviceUniqueIdentifier(std::string id) { DeviceId() = std::move(id); }

private:
    static std::string& DeviceId()
    {
        static std::string id;
        return id;
    }

    inline static int s_TargetFrameRate = -1;
    inline static bool s_InternetReachable = true;
};

}  // namespace Engine
