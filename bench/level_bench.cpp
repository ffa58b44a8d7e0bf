// Levels simulated headless: the autoplay bot (smart strategy, seed 1) plays 100 levels from
// the start scene on the fake clock and a fresh data folder, as `mirova --headless --autoplay`
// does. Reported: the CPU microseconds one frame (1/45 s of game time) costs and how many times
// faster than real time the game runs (game seconds / CPU seconds), start-up included.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/World.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "shell/MainController.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserLayerManager.h"
#include "state/UserPrefs.h"
#include "ui/UIFormRegistry.h"

namespace
{
constexpr double kFrame = 1.0 / 45;

void BM_AutoplayLevels(benchmark::State& state)
{
    Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    Mirova::RegisterGameComponents();
    // The handler ignores its lines. The token must be kept, as the Unsubscribe at the end needs
    // it.
    const int quiet = Engine::Log::Subscribe([](const Engine::LogLine&) {});
    Engine::Log::SetEchoToStderr(false);
    MirovaApp::Options options;
    options.headless = true;
    options.autoplay = static_cast<int>(state.range(0));
    options.strategy = MirovaApp::AutoplayStrategy::Smart;
    options.seed = 1;
    options.seedGiven = true;
    // Declared outside the loop because the counters are worked out from it after the last run.
    nlohmann::json summary;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::ostringstream out;
        int rc = 0;
        {
            // The inner block sets the order of teardown: the world, declared later, is destroyed
            // before the run that owns its clock and preference store. Timing is paused again
            // before the block closes, so neither set-up nor teardown is measured.
            BenchSupport::FreshRun run("mirova-levels");
            auto world = std::make_unique<Engine::World>();
            world->GetRandom().Seed(options.seed);
            state.ResumeTiming();

            rc = MirovaApp::RunAutoplay(*world, run.GetClock(), options, out);

            state.PauseTiming();
        }
        const std::string text = out.str();
        // The search starts at the second to last character to step over a newline that ends the
        // text. For "x\n{}\n" it finds the newline at index 1, and the summary starts at index 2.
        const auto lastLine = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
        // With exceptions switched off, malformed text gives a discarded value, which is not an
        // object and so takes the error branch below.
        summary = nlohmann::json::parse(text.substr(lastLine == std::string::npos ? 0 : lastLine + 1),
                                        nullptr, false);
        if (rc != 0 || !summary.is_object())
        {
            state.SkipWithError("the bot did not play its levels through (see the log)");
            break;
        }
        // The loop must go round with the timer running, because the next pass begins by pausing
        // it.
        state.ResumeTiming();
    }
    if (summary.is_object() && summary.contains("gameSeconds"))
    {
        const double game = summary["gameSeconds"].get<double>();
        const double cpu = summary["cpuSeconds"].get<double>();
        // The frame count is derived from game time: 90 game seconds make 4050 frames. If they
        // cost 9 CPU seconds, that is about 2222 us per frame and a speedup of 10.
        const double frames = game / kFrame;
        state.counters["levels"] = summary["levels"].get<double>();
        state.counters["wins"] = summary["wins"].get<double>();
        state.counters["frames"] = frames;
        state.counters["cpu_us_per_frame"] = frames > 0 ? cpu * 1e6 / frames : 0;
        state.counters["speedup"] = cpu > 0 ? game / cpu : 0;
    }
    Engine::Log::Unsubscribe(quiet);
}
// One iteration already plays all 100 levels, so the count is fixed at 1 instead of being left to
// the library.
BENCHMARK(BM_AutoplayLevels)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime();
}  // namespace

BENCHMARK_MAIN();
