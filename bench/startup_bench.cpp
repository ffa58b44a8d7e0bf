// A cold start to the catwalk procedure on the fake clock: the start scene, the launch and
// preload procedures with every table, the configuration, the dictionary and the asset table,
// the player's state registered, and the scene change. The launch page's 4 s bar is skipped
// (its LoadingFinish is called as soon as every load is in), so what is measured is the work of
// loading and registering, not the frames spent waiting. Each run starts on a fresh data folder.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/ProcedureComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedurePreload.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserLayerManager.h"
#include "state/UserPrefs.h"
#include "ui/UIFormRegistry.h"

namespace
{
constexpr int kMaxFrames = 600;

// One cold start; answers the frames it took (0 when it did not reach the catwalk).
int ColdStart(Engine::FakeClock& clock)
{
    Engine::World world;
    return BenchSupport::RunToCatwalk(world, clock, kMaxFrames);
}

void BM_ColdStartToCatwalk(benchmark::State& state)
{
    Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    Mirova::RegisterGameComponents();
    const int quiet = Engine::Log::Subscribe([](const Engine::LogLine&) {});
    Engine::Log::SetEchoToStderr(false);
    int frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            BenchSupport::FreshRun run("mirova-startup");
            state.ResumeTiming();

            frames = ColdStart(run.GetClock());

            state.PauseTiming();
        }
        if (frames == 0)
        {
            state.SkipWithError("the start-up never reached the catwalk procedure");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    Engine::Log::Unsubscribe(quiet);
}
BENCHMARK(BM_ColdStartToCatwalk)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}  // namespace

BENCHMARK_MAIN();
