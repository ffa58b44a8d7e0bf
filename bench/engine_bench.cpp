// Per-frame cost of the engine: one World::Tick with 1,000 objects, 200 running tweens and
// 50 routines, on the fake 1/45 s frame. Reported as time per tick.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"

namespace
{
constexpr double kFrame = 1.0 / 45.0;

// A small per-frame behaviour, like most of the game's components.
class Spinner final : public Engine::Component
{
    MIROVA_COMPONENT(Spinner)

protected:
    void Update() override { GetTransform().Rotate({0, 30.0f * GetWorld().GetTime().deltaTime, 0}); }
};

// Waits a frame or a short while, forever.
class Blinker final : public Engine::Component
{
    MIROVA_COMPONENT(Blinker)

public:
    int blinks = 0;
    Engine::Routine Run()
    {
        for (;;)
        {
            ++blinks;
            co_await Engine::NextFrame();
            co_await Engine::WaitForSeconds(0.05f);
        }
    }
};

void BM_WorldTick(benchmark::State& state)
{
    Engine::World world;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < 1000; ++i)
    {
        Engine::SceneObject* parent = i % 10 == 0 || objects.empty() ? nullptr : objects[i - i % 10];
        Engine::SceneObject* o = world.CreateObject("Object" + std::to_string(i), parent);
        o->GetTransform().SetLocalPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        if (i % 4 == 0)
            o->AddComponent<Spinner>();
        objects.push_back(o);
    }
    for (int i = 0; i < 200; ++i)
    {
        Engine::Transform& t = objects[i * 5]->GetTransform();
        Engine::Tweens::Move(t, t.GetPosition() + Engine::Vector3{0, 2, 0}, 1.0f + (i % 7) * 0.1f)
            ->SetLoops(-1, Engine::LoopType::Yoyo)
            ->SetEase(Engine::Ease::InOutSine);
    }
    for (int i = 0; i < 50; ++i)
    {
        auto* blinker = objects[i * 20 + 1]->AddComponent<Blinker>();
        world.GetRoutines().StartRoutine(*blinker, blinker->Run());
    }
    world.Tick(kFrame);  // starts everything

    for (auto _ : state)
        world.Tick(kFrame);
    state.counters["objects"] = 1000;
    state.counters["components"] = static_cast<double>(world.GetComponentCount());
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
