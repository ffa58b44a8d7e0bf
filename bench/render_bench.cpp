// Painting a level in the window: the autoplay bot (smart, seed 1) plays level 1 on a fresh data
// folder in a 540 x 960 window, and once the walk is on, each frame is ticked, built into a draw
// list (SceneRenderer) and painted and presented (SdlWindow) as the desktop front end does.
// Reported per measured frame: frames per second; the process's CPU milliseconds (the tick, the
// build and the paint together, and the build and paint alone), which include a software GL
// driver's rasterising threads (under Xvfb: Mesa's llvmpipe); the main thread's CPU
// milliseconds (the game and our painter's own work); triangles and text blocks painted. Paced runs aim at
// 45 fps as the game asks; the goal is a steady 45 with CPU under a quarter of the frame
// budget (< 5.5 ms). Unpaced runs show how fast the frames can come.
// The goal is judged on the game's own share (game_budget_share: the main thread, whose painter
// hands the triangles to the driver): filling pixels is a GPU's work, which a software driver
// does on threads of its own and reports in budget_share. Under Xvfb that share stays far above
// the goal whatever the game does: Mesa's llvmpipe pays milliseconds for each screen it fills.
//
// Needs a display; the bench starts none itself:
//   xvfb-run -s '-screen 0 1280x1024x24' build/release/bin/render_bench
// (the X server's own work of showing the frames is not counted; it is another process).
#include <cmath>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "gameplay/PlayerManager.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/World.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "shell/GameComponents.h"
#include "state/TimeUtils.h"
#include "state/UserPrefs.h"

namespace
{
constexpr int kFrameRate = 45;
constexpr long kWarmUpFrames = 45;     // first frames of the walk: atlases and texts load
constexpr long kMeasuredFrames = 450;  // ten seconds at 45 fps
constexpr long kOverdrawEvery = 15;   // measured frames between two overdraw samples

// The whole process (a software GL driver rasterises on threads of its own), or this thread.
// How many times, on average, a pixel of the screen is painted (what a software rasteriser
// pays for), sampled on a grid of cell centres.
double CoveredScreens(const Engine::DrawList& list)
{
    constexpr int kColumns = 54, kRows = 96;
    auto edge = [](Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p)
    { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    long covered = 0;
    for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3)
    {
        const Engine::Vector2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                              c = list.vertices[i + 2].position;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                const Engine::Vector2 p{(column + 0.5f) * list.screenSize.x / kColumns,
                                        (row + 0.5f) * list.screenSize.y / kRows};
                const float e0 = edge(a, b, p), e1 = edge(b, c, p), e2 = edge(c, a, p);
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                    ++covered;
            }
    }
    return static_cast<double>(covered) / (kColumns * kRows);
}

double CpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_PaintLevel(benchmark::State& state)
{
    const bool paced = state.range(0) != 0;
    Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    Mirova::RegisterGameComponents();
    const int quiet = Engine::Log::Subscribe([](const Engine::LogLine&) {});
    Engine::Log::SetEchoToStderr(false);
    MirovaApp::Options options;
    options.autoplay = 1;
    options.strategy = MirovaApp::AutoplayStrategy::Smart;
    options.seed = 1;
    options.seedGiven = true;

    Engine::SpriteCatalog catalog;
    catalog.LoadFolder(MIROVA_RESOURCES_DIR);
    Engine::SdlWindowSettings settings;
    settings.title = "Mirova Runway - render bench";
    settings.audio = false;
    std::string error;
    auto window = Engine::SdlWindow::Open(settings, &catalog, error);
    if (!window)
    {
        state.SkipWithError(("no window: " + error).c_str());
        Engine::Log::Unsubscribe(quiet);
        return;
    }

    long measured = 0;
    double cpuTotal = 0, cpuPaint = 0, cpuMain = 0, wallStart = 0, wallEnd = 0;
    double triangles = 0, texts = 0, overdraw = 0;
    long overdrawSamples = 0;
    for (auto _ : state)
    {
        BenchSupport::FreshRun run("mirova-render");
        {
            auto world = std::make_unique<Engine::World>();
            world->GetRandom().Seed(options.seed);
            world->SetScreenSize(window->GetDrawableSize());
            world->SetInputHook([&] { window->PumpEvents(world->GetInput()); });
            Engine::SceneRenderer renderer(&catalog);
            Engine::DrawList drawList;
            long walkFrames = 0;
            std::ostringstream out;
            MirovaApp::RunAutoplay(*world, run.GetClock(), options, out,
                                   [&](double frameSeconds)
                                   {
                                       const Mirova::PlayerManager* level = Mirova::PlayerManager::Instance();
                                       const bool walking = level && level->isGameStart();
                                       if (!walking)
                                       {
                                           world->Tick(frameSeconds);  // the way to the walk is not measured
                                           return MirovaApp::AutoplayStep::Continue;
                                       }
                                       const bool measuring = walkFrames >= kWarmUpFrames;
                                       if (measuring && measured == 0)
                                           wallStart = WallSeconds();
                                       const double cpu0 = CpuSeconds();
                                       const double main0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                                       world->Tick(frameSeconds);
                                       const double cpu1 = CpuSeconds();
                                       renderer.Build(*world, drawList);
                                       window->Present(drawList);
                                       const double cpu2 = CpuSeconds();
                                       const double main2 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                                       if (measuring)
                                       {
                                           cpuTotal += cpu2 - cpu0;
                                           cpuPaint += cpu2 - cpu1;
                                           cpuMain += main2 - main0;
                                           triangles += static_cast<double>(drawList.vertices.size() / 3);
                                           texts += static_cast<double>(drawList.texts.size());
                                           // Sampled now and then: it costs more than a frame's
                                           // own work and would skew the unpaced rate.
                                           if (measured % kOverdrawEvery == 0)
                                           {
                                               overdraw += CoveredScreens(drawList);
                                               ++overdrawSamples;
                                           }
                                           ++measured;
                                       }
                                       if (paced)
                                           window->WaitForNextFrame(kFrameRate);
                                       wallEnd = WallSeconds();
                                       ++walkFrames;
                                       if (window->QuitRequested())
                                           return MirovaApp::AutoplayStep::WindowClosed;
                                       return measured < kMeasuredFrames ? MirovaApp::AutoplayStep::Continue
                                                                         : MirovaApp::AutoplayStep::Enough;
                                   });
            world->SetInputHook({});
        }
    }
    if (measured == 0)
        state.SkipWithError("the level's walk was not reached (see the log)");
    else
    {
        const double frames = static_cast<double>(measured);
        state.counters["frames"] = frames;
        state.counters["fps"] = wallEnd > wallStart ? frames / (wallEnd - wallStart) : 0;
        state.counters["cpu_ms_per_frame"] = cpuTotal * 1000 / frames;
        state.counters["paint_cpu_ms_per_frame"] = cpuPaint * 1000 / frames;
        state.counters["main_thread_cpu_ms_per_frame"] = cpuMain * 1000 / frames;
        state.counters["triangles"] = triangles / frames;
        state.counters["texts"] = texts / frames;
        state.counters["overdraw"] = overdrawSamples > 0 ? overdraw / static_cast<double>(overdrawSamples) : 0;
        state.counters["budget_share"] = cpuTotal / frames * kFrameRate;
        state.counters["game_budget_share"] = cpuMain / frames * kFrameRate;
    }
    state.SetLabel(window->GetRendererName());
    Engine::Log::Unsubscribe(quiet);
}
BENCHMARK(BM_PaintLevel)->ArgName("paced")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        std::fprintf(
            stderr,
            "render_bench: no display (DISPLAY and WAYLAND_DISPLAY are unset). It paints in a window; "
            "run it under a display, e.g.\n  xvfb-run -s '-screen 0 1280x1024x24' %s\n",
            argv[0]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
