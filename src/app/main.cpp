// The mirova program: parses the command line, sets up paths and logging, and runs the game in
// the window (WindowFrontEnd; headless instead when there is no display) or headless: a number
// of frames, a console script, or the autoplay bot.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AdNetworkView.h"
#include "Autoplay.h"
#include "Options.h"
#include "StartScene.h"
#include "StopSignals.h"
#include "WindowFrontEnd.h"
#include "analytics/FileLogHelper.h"
#include "analytics/Tarnel.h"
#include "console/GameConsole.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/World.h"
#include "platform/framework/Language.h"
#include "platform/services/DesktopAdNetwork.h"
#include "platform/services/DesktopPublisherBridge.h"
#include "platform/services/DesktopRemoteConfigClient.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/DesktopWebView.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebViews.h"
#include "shell/BuildInfo.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "state/TimeUtils.h"
#include "web/WebViewController.h"

namespace
{
constexpr double kHeadlessFrameSeconds = 1.0 / 45.0;
constexpr long kDefaultHeadlessFrames = 450;  // ten seconds of game time

std::filesystem::path ProgramFolder(const char* argv0)
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

std::filesystem::path DefaultResourceRoot(const char* argv0)
{
    return ProgramFolder(argv0).parent_path() / "Resources";
}

// One answer line per command on stdout; 1 when an expect failed or the script cannot be read.
// The console is made before the start scene loads, so its log holds the whole start-up.
int RunScript(Engine::World& world, Engine::FakeClock& clock, const std::string& script)
{
    std::ifstream file;
    if (script != "-")
    {
        file.open(script);
        if (!file)
        {
            std::fprintf(stderr, "mirova: cannot read the script '%s'\n", script.c_str());
            return 1;
        }
    }
    std::istream& in = script == "-" ? std::cin : file;
    Mirova::GameConsole console(world,
                                [&]
                                {
                                    clock.Advance(kHeadlessFrameSeconds);
                                    world.Tick(kHeadlessFrameSeconds);
                                });
    if (!MirovaApp::LoadStartScene(world))
        return 1;
    for (std::string line; !console.QuitRequested() && std::getline(in, line);)
    {
        const std::string answer = console.Execute(line);
        if (!answer.empty())
        {
            std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    return console.Failed() ? 1 : 0;
}

// Headless time is a fake clock stepped by whole frames, starting at the wall clock's date, so
// dates shown and stored look real while a run stays independent of how fast it runs. The
// autoplay bot starts from a fixed date instead, so that its lines depend on the seed alone.
int RunHeadless(const MirovaApp::Options& options)
{
    Engine::World world;
    if (options.seedGiven)
        world.GetRandom().Seed(options.seed);
    MirovaApp::AttachAdNetworkView(world, *Services::DesktopAds());
    Engine::FakeClock clock =
        options.autoplay ? Engine::FakeClock() : Engine::FakeClock(Engine::WallClock().UnixTimeMs());
    Mirova::TimeUtils::SetClock(&clock);
    int rc = 0;
    if (options.autoplay)
        rc = MirovaApp::RunAutoplay(world, clock, options, std::cout);
    else if (!options.script.empty())
        rc = RunScript(world, clock, options.script);
    else if (!MirovaApp::LoadStartScene(world))
        rc = 1;
    else
    {
        const long frames = options.frames.value_or(kDefaultHeadlessFrames);
        for (long i = 0; i < frames; ++i)
        {
            clock.Advance(kHeadlessFrameSeconds);
            world.Tick(kHeadlessFrameSeconds);
        }
        std::printf("headless: ran %ld frames, %.3f s of game time\n", frames, world.GetTime().time);
    }
    Mirova::TimeUtils::SetClock(nullptr);
    return rc;
}

// A start-up check failed: its one line on stderr and, where a window would open, in a message
// box the player closes. Nothing has run, so there is nothing to save or clean up.
int RefuseToStart(const MirovaApp::Options& options, const std::string& line)
{
    std::fprintf(stderr, "mirova: %s\n", line.c_str());
    if (!options.headless)
        MirovaApp::ShowStartupError(line);
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = MirovaApp::ParseOptions(args, error);
    if (!options)
    {
        std::fprintf(stderr, "mirova: %s\n%s", error.c_str(), MirovaApp::UsageText());
        return 2;
    }
    if (options->showVersion)
    {
        std::printf("Mirova Runway %s\n", MIROVA_VERSION);
        return 0;
    }
    if (options->showHelp)
    {
        std::printf("%s", MirovaApp::UsageText());
        return 0;
    }

    Engine::Log::SetEchoToStderr(options->verbose);
    int echoWarnings = -1;
    if (!options->verbose)
        echoWarnings = Engine::Log::Subscribe(
            [](const Engine::LogLine& line)
            {
                if (line.level != Engine::LogLevel::Info)
                    std::fprintf(stderr, "[%s] %.*s\n", Engine::LogLevelName(line.level),
                                 static_cast<int>(line.text.size()), line.text.data());
            });

    Engine::DataPaths::SetResourceRoot(options->resourcesDir.empty()
                                           ? DefaultResourceRoot(argv[0])
                                           : std::filesystem::path(options->resourcesDir));
    if (const std::string why = MirovaApp::CheckResourceTree(); !why.empty())
        return RefuseToStart(*options, why);

    // The bot plays on a fresh data folder of its own unless told otherwise, so it never changes
    // a player's saved progress and its lines depend on the seed alone.
    std::filesystem::path autoplayData;
    if (options->autoplay && options->dataDir.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirova-autoplay-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::fprintf(stderr, "mirova: cannot make a data folder for the bot under %s\n",
                         std::filesystem::temp_directory_path().c_str());
            return 1;
        }
        autoplayData = pattern;
        options->dataDir = pattern;
    }
    if (!options->dataDir.empty())
        Engine::DataPaths::SetPersistentDataPath(options->dataDir);
    // Checked once, before anything is read or saved there: a folder the game cannot use would
    // otherwise lose every change of the run.
    if (const std::string why = Engine::DataPaths::CheckPersistentDataPath(); !why.empty())
    {
        std::error_code ec;
        if (!autoplayData.empty())
            std::filesystem::remove_all(autoplayData, ec);
        return RefuseToStart(*options, why);
    }
    // The file copy of the log, from here on: the run before's is kept as previous.log.
    std::optional<Mirova::FileLogHelper> fileLog(std::in_place, Engine::DataPaths::GetPersistentDataPath());
    // A stopped bot ends its run the normal way, so its temporary folder is removed below.
    if (options->autoplay)
        MirovaApp::InstallStopSignals();

    if (options->language)
        Framework::SetDeviceLanguage(*options->language);
    Mirova::RegisterGameComponents();
    // The publisher SDK's desktop stand-in: analytics lines, A/B groups and the user token.
    Services::DesktopPublisherBridge publisher(Engine::DataPaths::GetPersistentDataPath(),
                                               Engine::PreferenceStore::Instance(), options->abParams);
    Tarnel::Tarnel::Install(&publisher);
    // The ad-mediation service's stand-in, one for the run: its draws come from a stream of its
    // own seeded by --seed, and the world's AdNetworkView moves it on every frame.
    Services::DesktopAdNetwork ads(options->ads, options->seed);
    Services::InstallAdNetwork(&ads);
    // The remote-config source: the file, else the address of the flag, else the build setting's
    // (read when the fetch starts, after the launch has loaded the build info).
    Services::DesktopRemoteConfigClient remoteConfig(
        {options->remoteConfigFile, options->remoteConfigUrl,
         []
         {
             const Mirova::BuildInfo* build =
                 Mirova::GameEntry::BuiltinData ? Mirova::GameEntry::BuiltinData->BuildInfo() : nullptr;
             return build ? build->RemoteConfigUrl : std::string();
         }});
    Services::RemoteConfig::Install(&remoteConfig);
    // The in-app web view: headless, the recording one; in the window, the helper program beside
    // this one (the system browser where it was not built). --offline: no network connection.
    Engine::Application::SetInternetReachable(!options->offline);
    Mirova::WebViewController::SetTrustLoopbackHttp(options->webviewTrustLoopbackHttp);
    // Everything but --headless opens the window when it can.
    std::optional<int> rc;
    if (!options->headless)
    {
        Services::DesktopUrlOpener browser;
        Services::DesktopWebViewFactory webViews((ProgramFolder(argv[0]) / "mirova-webview").string());
        Services::UrlOpener::Install(&browser);
        Services::WebViews::Install(&webViews);
        rc = MirovaApp::RunWindow(*options);
        Services::WebViews::Install(nullptr);
        Services::UrlOpener::Install(nullptr);
    }
    if (!rc)
        rc = RunHeadless(*options);
    // The media downloads still running are aborted, not waited for.
    Services::HttpClient::ShutdownShared();
    Services::InstallAdNetwork(nullptr);
    Services::RemoteConfig::Install(nullptr);
    Tarnel::Tarnel::Install(nullptr);
    if (echoWarnings >= 0)
        Engine::Log::Unsubscribe(echoWarnings);
    fileLog.reset();
    if (!autoplayData.empty())
    {
        std::error_code ec;
        std::filesystem::remove_all(autoplayData, ec);
    }
    return *rc;
}
