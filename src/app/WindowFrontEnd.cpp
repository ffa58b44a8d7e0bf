#include "app/WindowFrontEnd.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AdNetworkView.h"
#include "app/Autoplay.h"
#include "app/ScriptInput.h"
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
#include "platform/services/DesktopAdNetwork.h"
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

// A screenshot's name as the console takes it: letters, digits, '-' and '_', with or without
// ".png" (never a path).
std::optional<std::string> ShotName(const std::string& word)
{
    std::string name = word;
    if (name.size() > 4 && name.ends_with(".png"))
        name.resize(name.size() - 4);
    if (name.empty() || name.size() > 64)
        return std::nullopt;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return std::nullopt;
    return name + ".png";
}

// Console commands in the window. Each console frame is a painted, paced frame on a fake clock
// of whole frames (a script runs as it does headless, and is seen); between commands the game
// runs on, on real time. After the last line (unless it quits) the window stays open to play
// on. `screenshot [NAME]` saves the next frame. Answers go to stdout, one line each.
int RunScript(Engine::World& world, Engine::SdlWindow& window, Engine::FakeClock& clock,
              const std::string& script, const std::function<void(double)>& frame)
{
    ScriptInput input;
    std::string error;
    if (!input.Open(script, error))
    {
        std::fprintf(stderr, "mirova: %s\n", error.c_str());
        return 1;
    }
    const int rate = Engine::Application::GetTargetFrameRate();
    Mirova::GameConsole* running = nullptr;
    Mirova::GameConsole console(world,
                                [&]
                                {
                                    if (window.QuitRequested())
                                    {
                                        running->RequestQuit();
                                        return;
                                    }
                                    clock.Advance(Mirova::GameConsole::kFrameSeconds);
                                    frame(Mirova::GameConsole::kFrameSeconds);
                                    window.WaitForNextFrame(rate);
                                });
    running = &console;
    console.AddCommand("screenshot",
                       [&](const Mirova::GameConsole::Args& args)
                       {
                           std::optional<std::string> name;
                           if (args.size() == 1)
                               name = ShotName(args[0]);
                           else if (args.empty())
                               name = std::string();  // numbered
                           if (!name)
                               return std::string("error screenshot takes: screenshot [NAME] (letters, digits, "
                                                  "'-', '_'; saved as NAME.png in the screenshot folder)");
                           window.RequestScreenshot(*name);
                           console.RunFrames(1);
                           const std::filesystem::path& file = window.GetLastScreenshot();
                           if (file.empty())
                               return std::string("error the screenshot could not be written (see the log)");
                           return "ok " + nlohmann::json{{"file", file.string()}}.dump();
                       });
    if (!LoadStartScene(world))
        return 1;
    std::vector<std::string> lines;
    double delta = 1.0 / (rate > 0 ? rate : Engine::SdlWindow::kDefaultFrameRate);
    while (!console.QuitRequested() && !window.QuitRequested())
    {
        lines.clear();
        input.Poll(lines);
        for (const std::string& line : lines)
        {
            if (console.QuitRequested())
                break;
            const std::string answer = console.Execute(line);
            if (!answer.empty())
            {
                std::printf("%s\n", answer.c_str());
                std::fflush(stdout);
            }
        }
        if (console.QuitRequested())
            break;
        clock.Advance(delta);
        frame(delta);
        delta = window.WaitForNextFrame(rate);
    }
    return console.Failed() ? 1 : 0;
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

bool ShowStartupError(const std::string& line)
{
    return Engine::SdlWindow::ShowErrorBox("Mirova Runway", line);
}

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
    AttachAdNetworkView(world, *Services::DesktopAds());
    // The game runs on the wall clock; the bot keeps its fake clock from a fixed date, so its
    // lines are the ones it prints headless.
    // A script runs on a fake clock of its own, from today's date, as it does headless.
    Engine::WallClock wallClock;
    Engine::FakeClock botClock;
    Engine::FakeClock scriptClock(wallClock.UnixTimeMs());
    Mirova::TimeUtils::SetClock(options.autoplay          ? static_cast<Engine::Clock*>(&botClock)
                                : options.script.empty() ? static_cast<Engine::Clock*>(&wallClock)
                                                         : &scriptClock);

    Engine::SceneRenderer renderer(&catalog);
    Engine::DrawList drawList;
    world.SetScreenSize(window->GetDrawableSize());
    // Focus lost, minimised, hidden or sent to the background: the game hears of a pause (and of
    // the resume) in the frame whose events showed it.
    window->SetPauseHandler([&](bool paused) { world.SetApplicationPaused(paused); });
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
                             return window->QuitRequested() ? AutoplayStep::WindowClosed
                                                            : AutoplayStep::Continue;
                         });
    else if (!options.script.empty())
        rc = RunScript(world, *window, scriptClock, options.script, frame);
    else if (!LoadStartScene(world))
        rc = 1;
    else
    {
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
    window->SetPauseHandler({});
    Mirova::TimeUtils::SetClock(nullptr);
    return rc;
}

}  // namespace MirovaApp
