// SdlWindow on SDL's offscreen video driver: window and app events pushed into SDL's queue and
// taken by PumpEvents decide whether the game is in the background, and each change reaches the
// pause handler once. Skipped when the offscreen driver cannot open a window.
#include "platform/backends/sdl/SdlWindow.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends_sdl/SdlTestSupport.h"
#include "platform/engine/World.h"

namespace
{

SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event AppEvent(SDL_EventType type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

class SdlWindowPause : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseHeadlessSdlDrivers();
        // No GL: the offscreen driver's EGL context keeps allocations past exit that the leak
        // checker reports. Nothing here is painted.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        Engine::SdlWindowSettings settings;
        settings.width = 90;
        settings.height = 160;
        settings.audio = false;
        std::string error;
        window = Engine::SdlWindow::Open(settings, nullptr, error);
        if (!window)
            GTEST_SKIP() << "no offscreen window: " << error;
        window->PumpEvents(world.GetInput());  // whatever opening the window queued
        window->SetPauseHandler([this](bool paused) { heard.push_back(paused); });
    }

    void Pump(const std::vector<SDL_Event>& events)
    {
        for (SDL_Event event : events)
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window->PumpEvents(world.GetInput());
    }

    Engine::World world;
    std::unique_ptr<Engine::SdlWindow> window;
    std::vector<bool> heard;
};

}  // namespace

TEST_F(SdlWindowPause, FocusMinimiseHideAndBackgroundPauseAndTheirEndsResumeOncePerChange)
{
    EXPECT_FALSE(window->IsInBackground());
    struct Step
    {
        const char* what;
        std::vector<SDL_Event> events;  // taken in one PumpEvents
        bool background;
        std::vector<bool> heard;  // by the handler so far
    };
    const Step steps[] = {
        {"focus lost", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, true, {true}},
        {"then minimised", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, true, {true}},
        {"restored, still unfocused", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, true, {true}},
        {"focus back", {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, {true, false}},
        {"focus back again", {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, {true, false}},
        {"minimised", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, true, {true, false, true}},
        {"restored", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, false, {true, false, true, false}},
        {"hidden and shown in one go",
         {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
         false,
         {true, false, true, false}},
        {"hidden", {WindowEvent(SDL_WINDOWEVENT_HIDDEN)}, true, {true, false, true, false, true}},
        {"shown", {WindowEvent(SDL_WINDOWEVENT_SHOWN)}, false, {true, false, true, false, true, false}},
        {"sent to the background",
         {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND)},
         true,
         {true, false, true, false, true, false, true}},
        {"back in the foreground",
         {AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)},
         false,
         {true, false, true, false, true, false, true, false}},
    };
    for (const Step& step : steps)
    {
        Pump(step.events);
        EXPECT_EQ(window->IsInBackground(), step.background) << step.what;
        EXPECT_EQ(heard, step.heard) << step.what;
    }
}
