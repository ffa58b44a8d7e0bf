// The desktop window: an SDL2 window and renderer, the device events turned into the engine's
// injected input, frame pacing on the wall clock, the painter of the frame's draw list, the
// debug overlay (F1), screenshots (every few seconds, and F12) and, while it is open, the
// SDL2_mixer sound backend. This header includes no SDL header, so the program's entry can use
// it without SDL's include paths.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine
{

class Input;
class IAudioBackend;
class SdlPainter;
class SpriteCatalog;
struct DrawList;

struct SdlWindowSettings
{
    std::string title = "Mirova Runway";
    int width = 540;  // window size in screen points; portrait
    int height = 960;
    // Where the shots go (made when missing); empty: F12 shots go to the working folder.
    std::filesystem::path screenshotDir;
    double screenshotEvery = 0;  // seconds of real time between shots; 0: none
    double quitAfter = 0;        // seconds of real time after which the window asks to quit; 0: never
    bool audio = true;           // install the mixer as the sound backend
};

class SdlWindow
{
public:
    // The frame rate the pacing aims for when the application sets none.
    static constexpr int kDefaultFrameRate = 60;

    // Opens the window; null and `error` filled when it cannot. `noDisplay` (when given) is set
    // when the reason is that SDL's video cannot start (no display). `catalog` (may be null)
    // must outlive the window.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, const SpriteCatalog* catalog,
                                           std::string& error, bool* noDisplay = nullptr);
    // A modal error box with one OK button, shown before any window is open (a start-up
    // refusal); answers once it is closed. False, showing nothing, without a display.
    static bool ShowErrorBox(const std::string& title, const std::string& message);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Takes the device events: mouse and the first finger as the pointer, wheel as scroll,
    // typed text, keys (Escape and the Android back key as Escape); F1 toggles the overlay and
    // F12 takes a screenshot (neither reaches the game). Injects into `input`; positions in
    // the engine's screen pixels (bottom-left origin). Window and app events decide whether
    // the game is in the background (see IsInBackground); a change, seen once the events of
    // the call are all taken, goes to the pause handler.
    void PumpEvents(Input& input);
    // The window lost the keyboard focus, is minimised or hidden, or the system sent the app to
    // the background; false again once it is shown, restored, focused and in the foreground.
    bool IsInBackground() const { return m_InBackground; }
    // Called from PumpEvents with the new IsInBackground() on each change (never twice in a row
    // with one value).
    void SetPauseHandler(std::function<void(bool paused)> handler) { m_PauseHandler = std::move(handler); }
    // The window was closed (or quitAfter has passed).
    bool QuitRequested() const;
    // Drawable size in pixels (what World::SetScreenSize takes); the last non-empty one while
    // the window is minimised.
    Vector2 GetDrawableSize() const;

    // Paints the list, the overlay when shown, takes the screenshots that are due and presents.
    void Present(const DrawList& list);
    // Sleeps until the next frame of `framesPerSecond` (<= 0: kDefaultFrameRate) is due and
    // answers the real seconds since the previous call (at most 0.25 s, so a stall does not
    // become one giant step).
    double WaitForNextFrame(int framesPerSecond);

    // Writes the frame being painted (call between painting and presenting; Present does) as PNG.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The next Present saves its frame into the screenshot folder, as `name` (a plain file name
    // the caller has checked) or, when empty, numbered like the others.
    void RequestScreenshot(const std::string& name = {});
    // The file of the last screenshot taken; empty when it could not be written.
    const std::filesystem::path& GetLastScreenshot() const { return m_LastShot; }
    // Lines the overlay shows below its frame-rate line (open forms, the procedure, ...).
    void SetOverlaySource(std::function<void(std::vector<std::string>&)> source)
    {
        m_OverlaySource = std::move(source);
    }
    void SetOverlayVisible(bool visible) { m_OverlayVisible = visible; }
    bool IsOverlayVisible() const { return m_OverlayVisible; }
    int GetScreenshotCount() const { return m_ShotCounter; }
    // Frames per second and CPU milliseconds per frame, averaged over the last half second.
    double GetFramesPerSecond() const { return m_Fps; }
    double GetCpuMsPerFrame() const { return m_CpuMs; }
    // The renderer SDL chose ("opengl", "software", ...).
    const std::string& GetRendererName() const { return m_RendererName; }

private:
    SdlWindow() = default;
    void DrawOverlay();
    void TakeShot(const std::string& name = {});
    void UpdateDrawableSize();
    // One SDL_WINDOWEVENT's effect on the background state.
    void TakeWindowEvent(std::uint8_t windowEvent);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlPainter> m_Painter;
    std::unique_ptr<IAudioBackend> m_ReplacedAudio;
    bool m_AudioInstalled = false;
    SdlWindowSettings m_Settings;
    std::string m_RendererName;
    Vector2 m_Drawable{540, 960};
    bool m_Quit = false;
    bool m_OverlayVisible = false;
    bool m_ShotRequested = false;
    int m_ShotCounter = 0;
    std::string m_RequestedShotName;
    std::filesystem::path m_LastShot;
    std::function<void(std::vector<std::string>&)> m_OverlaySource;
    std::function<void(bool)> m_PauseHandler;

    // What puts the game in the background; it starts in the foreground.
    bool m_Unfocused = false;
    bool m_Minimised = false;
    bool m_Hidden = false;
    bool m_AppInBackground = false;
    bool m_InBackground = false;
    std::vector<std::string> m_OverlayLines;

    // Pointer state between events.
    bool m_PendingMove = false;
    Vector2 m_MovePosition;
    std::int64_t m_Finger = -1;  // the touch standing for the pointer; -1 none

    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point m_Opened;
    SteadyClock::time_point m_NextFrame;
    SteadyClock::time_point m_LastFrame;
    double m_NextShot = 0;
    // Statistics of the current half second.
    SteadyClock::time_point m_StatsStart;
    double m_StatsCpuStart = 0;
    int m_StatsFrames = 0;
    double m_Fps = 0;
    double m_CpuMs = 0;
};

}  // namespace Engine
