// The mirova program: parses the command line, sets up paths and logging, and runs the game
// headless (the window front end arrives later).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Options.h"
#include "StartScene.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "shell/GameComponents.h"

namespace
{
constexpr double kHeadlessFrameSeconds = 1.0 / 45.0;
constexpr long kDefaultHeadlessFrames = 450;  // ten seconds of game time

std::filesystem::path DefaultResourceRoot(const char* argv0)
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path().parent_path() / "Resources";
}

int RunHeadless(const MirovaApp::Options& options)
{
    Engine::World world;
    if (options.seedGiven)
        world.GetRandom().Seed(options.seed);
    if (MirovaApp::LoadStartScene(world))
        MirovaApp::RequestAssetTable();
    Engine::FakeClock clock;
    const long frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (long i = 0; i < frames; ++i)
    {
        clock.Advance(kHeadlessFrameSeconds);
        world.Tick(kHeadlessFrameSeconds);
    }
    std::printf("headless: ran %ld frames, %.3f s of game time\n", frames, world.GetTime().time);
    return 0;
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
        echoWarnings = Engine::Log::Subscribe([](const Engine::LogLine& line) {
            if (line.level != Engine::LogLevel::Info)
                std::fprintf(stderr, "[%s] %.*s\n", Engine::LogLevelName(line.level),
                             static_cast<int>(line.text.size()), line.text.data());
        });

    if (!options->dataDir.empty())
        Engine::DataPaths::SetPersistentDataPath(options->dataDir);
    Engine::DataPaths::SetResourceRoot(options->resourcesDir.empty() ? DefaultResourceRoot(argv[0])
                                                                     : std::filesystem::path(options->resourcesDir));

    Mirova::RegisterGameComponents();
    if (!options->headless)
        std::printf("mirova: the window front end is not built yet; running headless.\n");
    int rc = RunHeadless(*options);
    if (echoWarnings >= 0)
        Engine::Log::Unsubscribe(echoWarnings);
    return rc;
}
