#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/StartScene.h"
#include "console/GameConsole.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIFormLogic.h"
#include "shell/GameEntry.h"
#include "state/TimeUtils.h"

namespace MirovaApp
{
namespace
{
// The procedure's class name, or a word for its absence.
std::string ProcedureName()
{
    if (!Mirova::GameEntry::Procedure)
        return "(no procedure service)";
    const std::string name = Mirova::CurrentProcedureName();
    return name.empty() ? "(none)" : name;
}

// The debug overlay's game lines: the current procedure and the open forms (asset name without
// its folder and extension, then the serial id).
void OverlayLines(std::vector<std::string>& lines)
{
    lines.push_back("procedure: " + ProcedureName());
    std::string forms = "forms:";
    if (Mirova::GameEntry::UI)
        for (const Framework::UIFormLogic* form : Mirova::GameEntry::UI->GetAllLoadedUIForms())
            forms += " " + std::filesystem::path(form->GetUIFormAssetName()).stem().string() + "(" +
                     std::to_string(form->GetSerialId()) + ")";
    lines.push_back(forms);
}
}  // namespace
}  // namespace MirovaApp

// Read by LeakSanitizer in sanitised builds (unused otherwise): the D-Bus connection SDL opens
// for the desktop session stays allocated at exit by design of that library, not by a fault of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

namespace MirovaApp
{

std::optional<int> RunWindow(const Options& options)
{
    Engine::SpriteCatalog catalog;
    catalog.LoadFolder(Engine::DataPaths::GetResourceRoot());
    Engine::SdlWindowSettings settings;
    settings.screenshotDir = options.screenshotDir.empty()
                                 ? Engine::DataPaths::GetPersistentDataPath() / "screenshots"
                                 : std::filesystem::path(options.screenshotDir);
    settings.screenshotEvery = options.screenshotEvery;
    settings.quitAfter = options.quitAfter;
    std::string error;
    bool noDisplay = false;
    std::unique_ptr<Engine::SdlWindow> window =
        Engine::SdlWindow::Open(settings, &catalog, error, &noDisplay);
    if (!window)
    {
        if (noDisplay)
            std::fprintf(stderr, "mirova: no display found; running headless instead.\n");
        else
            std::fprintf(stderr, "mirova: %s; running headless instead.\n", error.c_str());
        Engine::Log::Info("Window: " + error);
        return std::nullopt;
    }
    window->SetOverlaySource(OverlayLines);

    // Declared after the window, so the world (and its sounds) goes first.
    Engine::World world;
    if (options.seedGiven)
        world.GetRandom().Seed(options.seed);
    // The game runs on the wall clock; the bot keeps its fake clock from a fixed date, so its
    // lines are the ones it prints headless.
    Engine::WallClock wallClock;
    Engine::FakeClock botClock;
    Mirova::TimeUtils::SetClock(options.autoplay ? static_cast<Engine::Clock*>(&botClock) : &wallClock);

    Engine::SceneRenderer renderer(&catalog);
    Engine::DrawList drawList;
    world.SetScreenSize(window->GetDrawableSize());
    world.SetInputHook(
        [&]
        {
            window->PumpEvents(world.GetInput());
            world.SetScreenSize(window->GetDrawableSize());
        });
    auto frame = [&](double delta)
    {
        world.Tick(delta);
        renderer.Build(world, drawList);
        window->Present(drawList);
    };

    int rc = 0;
    if (options.autoplay)
        rc = RunAutoplay(world, botClock, options, std::cout,
                         [&](double frameSeconds)
                         {
                             frame(frameSeconds);
                             window->WaitForNextFrame(Engine::Application::GetTargetFrameRate());
                             return !window->QuitRequested();
                         });
    else
    {
        LoadStartScene(world);
        double delta = 1.0 / Engine::SdlWindow::kDefaultFrameRate;
        window->WaitForNextFrame(Engine::Application::GetTargetFrameRate());
        for (long frames = 0; !window->QuitRequested() && (!options.frames || frames < *options.frames);
             ++frames)
        {
            frame(delta);
            delta = window->WaitForNextFrame(Engine::Application::GetTargetFrameRate());
        }
    }
    world.SetInputHook({});
    Mirova::TimeUtils::SetClock(nullptr);
    return rc;
}

}  // namespace MirovaApp
