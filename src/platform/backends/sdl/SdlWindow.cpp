/*
 * Runs the desktop window over SDL2: opens it with a renderer and, if asked, an audio backend,
 * turns SDL events into engine input, shows painted draw lists and paces the frames. Open builds
 * the whole object or returns null with an error text, and the destructor undoes whatever part was
 * built. A frame is meant to go through PumpEvents, which refreshes the drawable size and input,
 * then Present, then WaitForNextFrame, whose result is the time step. Key presses and
 * RequestScreenshot only set flags, which Present acts on once the frame is painted. Pointer
 * positions reach the engine in drawable pixels with the origin at the bottom left.
 */
#include "platform/backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/backends/sdl/SdlAudioBackend.h"
#include "platform/backends/sdl/SdlPainter.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/DrawList.h"

namespace Engine
{
namespace
{
// Longest step in seconds that WaitForNextFrame reports, so a stall doesn't reach its caller as
// one huge jump.
constexpr double kMaxFrameDelta = 0.25;
// The overlay's frame rate and CPU figures are averages over at least this many seconds, which
// keeps them readable.
constexpr double kStatsSeconds = 0.5;
constexpr float kOverlayTextSize = 15;

// CPU time used by all threads of the process together, in seconds. It can therefore grow faster
// than the wall clock, and time spent asleep adds nothing.
double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Translates by the layout's key symbol, not the physical key position. The range cases rely on
// letters, digits and F1 to F12 being consecutive in both enumerations: SDLK_0 + 3 becomes Alpha0
// + 3. Keys without a counterpart give None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key)
    {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the Android back key
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, while the engine's indices are 0 left, 1
// right, 2 middle. Any further button gives -1, and PumpEvents ignores it.
int MapButton(Uint8 button)
{
    switch (button)
    {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Uses no window state, so it also works when Open has failed. False means that nobody has seen
// the message, and the caller has to report it some other way.
bool SdlWindow::ShowErrorBox(const std::string& title, const std::string& message)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    // SDL opens (and closes) a display connection of its own for the box; no SDL_Init needed.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    Log::Info(std::string("Window: no message box could be shown: ") + SDL_GetError());
    return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, const SpriteCatalog* catalog,
                                           std::string& error, bool* noDisplay)
{
    // Cleared first, so that it's true only on the paths that find no usable display. A failure to
    // create the window or renderer leaves it false.
    if (noDisplay)
        *noDisplay = false;
    // No desktop session to show a window in: say so before SDL's probing of the display
    // servers prints its own complaints.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    {
        error = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        if (noDisplay)
            *noDisplay = true;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        if (noDisplay)
            *noDisplay = true;
        return nullptr;
    }
    // Without a display SDL may settle for a driver that draws nowhere (offscreen, dummy):
    // that is no display to us, unless SDL_VIDEODRIVER asked for it (tests of the painter).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER may hold a comma-separated list, hence the substring search: with
    // "x11,dummy" a dummy driver counts as asked for.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strstr(asked, driver)))
    {
        error = std::string("no display (SDL found only its '") + driver + "' video driver)";
        if (noDisplay)
            *noDisplay = true;
        // No SdlWindow exists yet whose destructor would do this, so the subsystems started above
        // are released by hand. The message is composed beforehand, while the driver is still
        // loaded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the painter makes
    // any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->m_Settings = settings;
    // A size of zero or less is raised to 1. With high DPI allowed, the drawable may have more
    // pixels than the window has points, which is why PumpEvents scales the mouse positions.
    window->m_Window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(settings.width, 1),
        std::max(settings.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_Window)
    {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor quits the video subsystem
    }
    window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable GPU driver the software renderer still gives a working, slower window.
    if (!window->m_Renderer)
        window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->m_Renderer)
    {
        error = std::string("SDL cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->m_Renderer, &info) == 0 && info.name)
        window->m_RendererName = info.name;
    Log::Info("Window: " + std::to_string(settings.width) + " x " + std::to_string(settings.height) +
              ", renderer '" + window->m_RendererName + "'.");
    window->m_Painter = std::make_unique<SdlPainter>(window->m_Renderer, catalog);
    window->UpdateDrawableSize();
    SDL_StartTextInput();

    // Sound is optional: if the backend can't open, the window carries on with the one already
    // installed. The replaced backend is kept so that the destructor can put it back.
    if (settings.audio)
        if (auto audio = SdlAudioBackend::Open())
        {
            window->m_ReplacedAudio = Audio::SetBackend(std::move(audio));
            window->m_AudioInstalled = true;
        }

    const auto now = SteadyClock::now();
    // All clocks start together, so the first frame's delta counts from here and not from some
    // earlier moment of start-up.
    window->m_Opened = window->m_NextFrame = window->m_LastFrame = window->m_StatsStart = now;
    window->m_StatsCpuStart = ProcessCpuSeconds();
    // The first periodic screenshot comes after one full interval, not on the first frame.
    window->m_NextShot = settings.screenshotEvery;
    return window;
}

// Also runs for a window that Open gave up half way, hence the null checks. The order matters: the
// painter goes before the renderer that its textures belong to, the renderer before its window,
// and SDL itself last.
SdlWindow::~SdlWindow()
{
    if (m_AudioInstalled)
        Audio::SetBackend(std::move(m_ReplacedAudio));  // the mixer backend goes with the window
    m_Painter.reset();
    if (m_Renderer)
        SDL_DestroyRenderer(m_Renderer);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

// Keeps the previous size when SDL reports none, so that the coordinate conversions never work
// with an empty drawable once a size is known.
void SdlWindow::UpdateDrawableSize()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    if (w > 0 && h > 0)
        m_Drawable = {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::GetDrawableSize() const
{
    return m_Drawable;
}

// True after a quit event, or once the window has been open for quitAfter seconds. A quitAfter of
// zero or less sets no time limit.
bool SdlWindow::QuitRequested() const
{
    if (m_Quit)
        return true;
    return m_Settings.quitAfter > 0 &&
           std::chrono::duration<double>(SteadyClock::now() - m_Opened).count() >= m_Settings.quitAfter;
}

// Drains the whole SDL queue into the input. Successive moves are merged into the last position,
// while presses and releases are passed on one by one in their order.
void SdlWindow::PumpEvents(Input& input)
{
    UpdateDrawableSize();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(m_Window, &windowW, &windowH);
    // Window points to drawable pixels, flipped to the engine's bottom-left origin.
    const float scaleX = m_Drawable.x / static_cast<float>(std::max(windowW, 1));
    const float scaleY = m_Drawable.y / static_cast<float>(std::max(windowH, 1));
    // Example: an 800 x 600 window with a 1600 x 1200 drawable has a scale of 2, so the window
    // point (100, 50) becomes (200, 1100). Touch positions come as fractions from 0 to 1 and are
    // multiplied by the drawable size directly.
    auto fromWindow = [&](float x, float y) { return Vector2{x * scaleX, m_Drawable.y - y * scaleY}; };
    auto fromTouch = [&](float x, float y) {
        return Vector2{x * m_Drawable.x, m_Drawable.y - y * m_Drawable.y};
    };
    // Has to run before each press or release is injected. Otherwise a move made before the click
    // would arrive after it, and a drag would seem to start or end in the wrong place.
    auto flushMove = [&]
    {
        if (m_PendingMove)
            input.InjectPointerMove(m_MovePosition);
        m_PendingMove = false;
    };

    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        switch (event.type)
        {
            case SDL_QUIT:
                m_Quit = true;
                break;
            case SDL_WINDOWEVENT:
                TakeWindowEvent(event.window.event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                m_AppInBackground = true;
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                m_AppInBackground = false;
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID)
                    break;  // the finger events carry it
                m_PendingMove = true;
                m_MovePosition =
                    fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            {
                const int button = MapButton(event.button.button);
                // SDL also makes mouse events out of touches. Taking them here as well would press
                // twice for one tap.
                if (event.button.which == SDL_TOUCH_MOUSEID || button < 0)
                    break;
                flushMove();
                const Vector2 at =
                    fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    input.InjectPointerDown(at, button);
                else
                    input.InjectPointerUp(at, button);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (event.wheel.which == SDL_TOUCH_MOUSEID)
                    break;
                input.InjectScroll(static_cast<float>(
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
                break;
            case SDL_FINGERDOWN:
                // One finger acts as the pointer: the first to touch is remembered, and others are
                // ignored until it lifts. A negative m_Finger means that none is down.
                if (m_Finger < 0)
                {
                    flushMove();
                    m_Finger = static_cast<std::int64_t>(event.tfinger.fingerId);
                    input.InjectPointerDown(fromTouch(event.tfinger.x, event.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (static_cast<std::int64_t>(event.tfinger.fingerId) == m_Finger)
                {
                    m_PendingMove = true;
                    m_MovePosition = fromTouch(event.tfinger.x, event.tfinger.y);
                }
                break;
            case SDL_FINGERUP:
                if (static_cast<std::int64_t>(event.tfinger.fingerId) == m_Finger)
                {
                    flushMove();
                    input.InjectPointerUp(fromTouch(event.tfinger.x, event.tfinger.y));
                    m_Finger = -1;
                }
                break;
            case SDL_TEXTINPUT:
                input.InjectText(event.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            {
                const bool down = event.type == SDL_KEYDOWN;
                const SDL_Keycode key = event.key.keysym.sym;
                // These two keys belong to the window and never reach the game. The conditional
                // picks which flag to flip: F1 toggles the overlay, F12 the screenshot request.
                // Auto-repeat is excluded, or holding F1 would make the overlay flicker.
                if (key == SDLK_F1 || key == SDLK_F12)
                {
                    if (down && !event.key.repeat)
                        (key == SDLK_F1 ? m_OverlayVisible : m_ShotRequested) ^= true;
                    break;
                }
                const KeyCode code = MapKey(key);
                // Repeats are dropped so that a held key gives one down and one up. Repeated
                // characters still arrive through the text events.
                if (code == KeyCode::None || event.key.repeat)
                    break;
                if (down)
                    input.InjectKeyDown(code);
                else
                    input.InjectKeyUp(code);
                break;
            }
            default:
                break;
        }
    }
    flushMove();

    // Compared only after the queue is empty, so focus lost and regained within one pump causes no
    // call. The handler hears of changes only, with true when entering the background.
    const bool background = m_Unfocused || m_Minimised || m_Hidden || m_AppInBackground;
    if (background != m_InBackground)
    {
        m_InBackground = background;
        if (m_PauseHandler)
            m_PauseHandler(background);
    }
}

// Each cause has its own flag because they overlap: a minimised window usually loses focus too,
// and clearing one cause must not hide another that still holds.
void SdlWindow::TakeWindowEvent(std::uint8_t windowEvent)
{
    switch (windowEvent)
    {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_Unfocused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_Minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_Minimised = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            m_Hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            m_Hidden = false;
            break;
        default:
            break;
    }
}

// Screenshots are taken after painting but before the overlay, so the overlay isn't in them. They
// also have to come before SDL_RenderPresent, after which the back buffer's content is undefined.
void SdlWindow::Present(const DrawList& list)
{
    m_Painter->Paint(list);
    const double elapsed = std::chrono::duration<double>(SteadyClock::now() - m_Opened).count();
    if (m_Settings.screenshotEvery > 0 && elapsed >= m_NextShot)
    {
        TakeShot();
        m_NextShot += m_Settings.screenshotEvery;
        // After a long gap the missed shots are skipped, not taken in a burst. With an interval of
        // 2, a shot due at 2 but taken at 7 would next be due at 4, so it moves to 9.
        if (m_NextShot <= elapsed)
            m_NextShot = elapsed + m_Settings.screenshotEvery;
    }
    if (m_ShotRequested)
    {
        m_ShotRequested = false;
        TakeShot(m_RequestedShotName);
        m_RequestedShotName.clear();
    }
    if (m_OverlayVisible)
        DrawOverlay();
    SDL_RenderPresent(m_Renderer);

    ++m_StatsFrames;
    const auto now = SteadyClock::now();
    const double span = std::chrono::duration<double>(now - m_StatsStart).count();
    if (span >= kStatsSeconds)
    {
        const double cpu = ProcessCpuSeconds();
        // Example: 30 frames in 0.5 s give 60 fps, and 0.15 s of CPU time over them gives 5 ms a
        // frame. The frame count is at least 1 here, as it was just incremented.
        m_Fps = m_StatsFrames / span;
        m_CpuMs = (cpu - m_StatsCpuStart) * 1000.0 / m_StatsFrames;
        m_StatsStart = now;
        m_StatsCpuStart = cpu;
        m_StatsFrames = 0;
    }
}

// Sleeps until the next slot of a fixed schedule and returns the seconds since the previous call
// returned, capped at kMaxFrameDelta. Zero or a negative rate means the default.
double SdlWindow::WaitForNextFrame(int framesPerSecond)
{
    const int fps = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
    const auto period =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Advancing from the planned time and not from now keeps small oversleeps from adding up. A
    // frame late by less than one period isn't delayed, and the next wait is shorter to make up
    // for it.
    m_NextFrame += period;
    auto now = SteadyClock::now();
    if (m_NextFrame + period < now)
        m_NextFrame = now;  // far behind: start over rather than rush to catch up
    else if (m_NextFrame > now)
        std::this_thread::sleep_until(m_NextFrame);
    now = SteadyClock::now();
    const double delta = std::chrono::duration<double>(now - m_LastFrame).count();
    m_LastFrame = now;
    return std::min(delta, kMaxFrameDelta);
}

// Only notes the wish; the next Present takes the picture. A second request before then replaces
// the name, and an empty name selects a numbered one.
void SdlWindow::RequestScreenshot(const std::string& name)
{
    m_ShotRequested = true;
    m_RequestedShotName = name;
}

void SdlWindow::TakeShot(const std::string& given)
{
    std::filesystem::path dir = m_Settings.screenshotDir;
    std::error_code ec;
    // A failure here is not reported by itself: it shows when the file can't be written. With no
    // directory set, the file name is used as it is, relative to the working directory.
    if (!dir.empty())
        std::filesystem::create_directories(dir, ec);
    std::string name = given;
    if (name.empty())
    {
        char numbered[32];
        std::snprintf(numbered, sizeof numbered, "shot-%04d.png", m_ShotCounter + 1);
        name = numbered;
    }
    // Named and failed shots use up a number too, so the numbered files may have gaps. With the
    // counter at 4, an unnamed shot is shot-0005.png.
    ++m_ShotCounter;
    const std::filesystem::path file = dir / name;
    // Cleared before saving, so after a failed attempt it's empty and doesn't point at an older
    // picture.
    m_LastShot.clear();
    if (SaveScreenshot(file))
    {
        m_LastShot = file;
        Log::Info("Window: screenshot " + file.string());
    }
}

// Reads back the current render target in full, so it has to run between painting and presenting.
// Failures are logged here, and the surface is freed on each path that created it.
bool SdlWindow::SaveScreenshot(const std::filesystem::path& file)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    // The same pixel format is named for the surface and for the read below, because SDL writes
    // straight into the surface's memory, row by row at its pitch.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Error(std::string("Window: no memory for a screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok)
        Log::Error(std::string("Window: cannot read the frame for a screenshot: ") + SDL_GetError());
    else if (IMG_SavePNG(surface, file.c_str()) != 0)
    {
        Log::Error("Window: cannot write the screenshot '" + file.string() + "': " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

// Drawn over the finished frame straight through the renderer. The rate and CPU figures are those
// of the last completed averaging span, the draw counts those of the list just painted.
void SdlWindow::DrawOverlay()
{
    m_OverlayLines.clear();
    char line[160];
    const auto& stats = m_Painter->GetLastStats();
    std::snprintf(line, sizeof line, "%.1f fps  %.2f ms CPU/frame  %d draws  %d triangles  (%s)", m_Fps,
                  m_CpuMs, stats.drawCalls, stats.triangles, m_RendererName.c_str());
    m_OverlayLines.emplace_back(line);
    // The source is handed the list to add lines of its own, below the statistics.
    if (m_OverlaySource)
        m_OverlaySource(m_OverlayLines);
    std::string text;
    for (const std::string& l : m_OverlayLines)
        (text += l) += '\n';
    const float width = std::min(m_Drawable.x - 16, 520.0f);
    const float lineHeight = kOverlayTextSize * 1.2f;
    // A rough height: the lines, plus room for the ones that wrap.
    float height = 12;
    // Assumes a character about half the text size wide. At width 520, a line of 60 characters
    // takes 60 * 7.5 / 520 = 0.87 extra lines, about 34 pixels in all. The lower bound of 1 avoids
    // dividing by zero in a tiny window.
    for (const std::string& l : m_OverlayLines)
        height +=
            lineHeight * (1 + static_cast<float>(l.size()) * kOverlayTextSize * 0.5f / std::max(width, 1.0f));
    // Without blending, the alpha of 170 would have no effect and the box would hide the scene
    // behind it.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 170);
    const SDL_FRect back{4, 4, width + 8, height};
    SDL_RenderFillRectF(m_Renderer, &back);
    m_Painter->GetText().DrawPlain(text, {8, 8, width, height - 8}, kOverlayTextSize, {1, 1, 0.6f, 1});
}

}  // namespace Engine
