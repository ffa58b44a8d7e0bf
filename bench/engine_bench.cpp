// Per-frame cost of the engine: one World::Tick with 1,000 objects, 200 running tweens and
// 50 routines, on the fake 1/45 s frame. Reported as time per tick. And the CPU side of
// drawing: one SceneRenderer::Build of a level-sized world and a form-sized canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/UI.h"

namespace
{
constexpr double kFrame = 1.0 / 45.0;

// A small per-frame behaviour, like most of the game's components.
class Spinner final : public Engine::Component
{
    MIROVA_COMPONENT(Spinner)

protected:
    // Scaling by deltaTime makes the turn depend on elapsed time, not on the number of ticks: a
    // deltaTime of 1/45 turns the object by about 0.67 around y.
    void Update() override { GetTransform().Rotate({0, 30.0f * GetWorld().GetTime().deltaTime, 0}); }
};

// Waits a frame or a short while, forever.
class Blinker final : public Engine::Component
{
    MIROVA_COMPONENT(Blinker)

public:
    int blinks = 0;
    // The coroutine has no way out of its loop, so it stays alive for the whole measurement. The
    // 0.05 s wait is longer than two frames of 1/45 s, so the scheduler has both kinds of wait to
    // serve, and ticks in which a routine only waits.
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
        // Builds 100 groups of ten: each multiple of 10 is a root and the nine objects after it
        // are its children. For i = 37, i - i % 10 is 30, so the parent is objects[30], which
        // already exists because parents are created first.
        Engine::SceneObject* parent = i % 10 == 0 || objects.empty() ? nullptr : objects[i - i % 10];
        Engine::SceneObject* o = world.CreateObject("Object" + std::to_string(i), parent);
        o->GetTransform().SetLocalPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        // Gives 250 objects a Spinner. Among them are the roots whose index is a multiple of 20,
        // so 50 of the parents turn while they have children under them.
        if (i % 4 == 0)
            o->AddComponent<Spinner>();
        objects.push_back(o);
    }
    for (int i = 0; i < 200; ++i)
    {
        // Takes every fifth object, 0 to 995. An even i lands on a root and an odd i on the sixth
        // object of a group, so half of the tweens move a parent and half move a child.
        Engine::Transform& t = objects[i * 5]->GetTransform();
        // The loop count of -1 with Yoyo keeps the tweens going back and forth without end, so
        // their number does not drop while ticks are measured. The durations run from 1.0 to 1.6 s
        // in steps of 0.1, so the tweens do not all turn round in the same tick.
        Engine::Tweens::Move(t, t.GetPosition() + Engine::Vector3{0, 2, 0}, 1.0f + (i % 7) * 0.1f)
            ->SetLoops(-1, Engine::LoopType::Yoyo)
            ->SetEase(Engine::Ease::InOutSine);
    }
    for (int i = 0; i < 50; ++i)
    {
        // Picks objects 1, 21, 41 up to 981. None of these indices divides by 4 or 5, so a Blinker
        // never shares its object with a Spinner or a tween.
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

// A level as the renderer sees it: 200 road boxes, two walking characters of 12 pieces and 60
// props (all sprites), a looping effect, 300 pooled objects switched off, and a form of 40 images
// and 10 texts (some under a mask, some faded). Reported as time per built frame.
void BM_SceneRendererBuild(benchmark::State& state)
{
    Engine::World world;
    Engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->GetTransform().SetLocalPosition({0.5f, 2.2f, -3.5f});
    cameraObject->GetTransform().SetLocalEulerAngles({18, 0, 0});

    // Four materials serve the whole level, and the renderers share them by pointer. Red rises
    // from 0 to 0.6 across them, so each has its own colour.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (int i = 0; i < 4; ++i)
        materials.push_back(std::make_shared<Engine::Material>("m" + std::to_string(i),
                                                               Engine::Color{0.2f * i, 0.5f, 0.8f, 1}));
    Engine::SceneObject* road = world.CreateObject("Road");
    for (int i = 0; i < 200; ++i)
    {
        Engine::SceneObject* tile = world.CreateObject("Tile" + std::to_string(i), road);
        // Lays the tiles in rows of four, 50 rows deep: x runs from -1.5 to 1.5 and z from 0 to
        // 49. Tile 7 sits at x = 1.5, z = 1, since i / 4 is an integer division.
        tile->GetTransform().SetLocalPosition(
            {static_cast<float>(i % 4) - 1.5f, -0.05f, static_cast<float>(i / 4)});
        tile->GetTransform().SetLocalScale({1, 0.1f, 1});
        tile->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(materials[i % 4]);
    }
    for (int c = 0; c < 2; ++c)
    {
        Engine::SceneObject* figure = world.CreateObject("Character" + std::to_string(c));
        figure->GetTransform().SetLocalPosition({static_cast<float>(c), 0, 2});
        figure->AddComponent<Engine::Animator>()->CrossFade("walk", 0);
        for (int piece = 0; piece < 12; ++piece)
        {
            Engine::SceneObject* part = world.CreateObject("Piece" + std::to_string(piece), figure);
            auto* sprite = part->AddComponent<Engine::SpriteRenderer>();
            sprite->atlas = "Clothes";
            sprite->sprite = "piece_" + std::to_string(piece);
            sprite->size = {1, 1.7f};
            // Each piece of a figure gets an order of its own, 0 to 11, so no two pieces of one
            // figure tie.
            sprite->order = piece;
            // The first three pieces carry a MeshRenderer beside their sprite, which holds the
            // material that tintFromMaterial refers to. The index stays within the four materials
            // because piece is at most 2 here.
            if (piece < 3)
            {
                sprite->tintFromMaterial = true;
                part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(materials[piece]);
            }
        }
    }
    for (int i = 0; i < 60; ++i)
    {
        Engine::SceneObject* prop = world.CreateObject("Prop" + std::to_string(i), road);
        // Even props stand on the left at x = -2.5 and odd ones on the right at 2.5, one per unit
        // of z. They reach z = 59, ten units past the last row of tiles.
        prop->GetTransform().SetLocalPosition({i % 2 ? 2.5f : -2.5f, 0, static_cast<float>(i)});
        auto* sprite = prop->AddComponent<Engine::SpriteRenderer>();
        sprite->atlas = "World";
        sprite->sprite = "prop_" + std::to_string(i % 5);
    }
    Engine::SceneObject* effect = world.CreateObject("fx_star");
    effect->GetTransform().SetLocalPosition({0.5f, 1, 3});
    auto* particles = effect->AddComponent<Engine::ParticleSystem>();
    // Looping keeps the effect from being a single burst that is over after its first round.
    particles->loop = true;
    particles->burstCount = 12;
    particles->startSize = 0.2f;
    Engine::SceneObject* pool = world.CreateObject("Pool");
    for (int i = 0; i < 300; ++i)
    {
        Engine::SceneObject* pooled = world.CreateObject("Pooled" + std::to_string(i), pool);
        pooled->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(materials[0]);
    }
    // Switching off the parent takes all 300 children out at once. It happens before the first
    // Tick, so the pooled objects are already inactive when the world first runs.
    pool->SetActive(false);

    Engine::SceneObject* canvasObject = world.CreateObject("UIRoot");
    canvasObject->AddComponent<Engine::Canvas>();
    // Both anchors lie on the same point, so the size delta is the element's full size and does
    // not stretch with the parent. The position is then an offset from that one corner of the
    // parent, which is why the numbers below are plain layout units.
    auto element =
        [&](Engine::SceneObject* parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size)
    {
        Engine::SceneObject* o = world.CreateObject(name, parent);
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return o;
    };
    // A 720 x 1280 form at (360, 640) spans 0 to 720 and 0 to 1280 when its pivot is in the
    // middle.
    Engine::SceneObject* form = element(canvasObject, "Form", {360, 640}, {720, 1280});
    form->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.9f);
    Engine::SceneObject* list = element(form, "List", {360, 500}, {600, 400});
    list->AddComponent<Engine::RectMask2D>();
    for (int i = 0; i < 40; ++i)
    {
        // The first 20 images go under the masked list and the other 20 straight into the form.
        // Both halves use the same grid formula: image 19 lands at (280, 340) in the list, and
        // image 39 at (600, 580) in the form.
        Engine::SceneObject* parent = i < 20 ? list : form;
        auto* image =
            element(parent, "Image" + std::to_string(i),
                    {static_cast<float>(40 + (i % 8) * 80), static_cast<float>(100 + (i / 8) * 120)},
                    {70, 70})
                ->AddComponent<Engine::Image>();
        image->SetSprite("40001", "icon_" + std::to_string(i % 6));
        // Images 0, 10, 20 and 30 are the partly filled ones, two under the mask and two outside
        // it.
        if (i % 10 == 0)
        {
            image->SetType(Engine::Image::Type::Filled);
            image->SetFillAmount(0.6f);
        }
    }
    for (int i = 0; i < 10; ++i)
    {
        Engine::SceneObject* label =
            element(form, "Label" + std::to_string(i), {360, 900 + 30.0f * i}, {500, 28});
        auto* text = label->AddComponent<Engine::Text>();
        // The colour tag surrounds only the number, so each label mixes plain and tagged text: for
        // i = 4 the visible words are "Level 5 reward".
        text->SetText("Level <color=#FFD700>" + std::to_string(i + 1) + "</color> reward");
        // Labels 0, 3, 6 and 9 get an outline, so outlined and plain texts are both built.
        if (i % 3 == 0)
            label->AddComponent<Engine::Outline>();
    }
    world.Tick(kFrame);  // wakes everything and lays the form out

    Engine::SceneRenderer renderer;
    Engine::DrawList drawList;
    renderer.Build(world, drawList);  // grows the lists once
    for (auto _ : state)
    {
        // The world is not ticked inside the loop, so each pass builds the same scene into the
        // same list, whose storage was grown by the untimed Build before the loop.
        renderer.Build(world, drawList);
        benchmark::DoNotOptimize(drawList.vertices.data());
    }
    // These counters are read once, from the list as the last Build left it. They describe the
    // scene's size and are not averages over the iterations.
    state.counters["vertices"] = static_cast<double>(drawList.vertices.size());
    state.counters["commands"] = static_cast<double>(drawList.commands.size());
    state.counters["boxes"] = drawList.worldBoxes;
    state.counters["sprites"] = drawList.worldSprites;
    state.counters["ui"] = drawList.uiElements;
}
BENCHMARK(BM_SceneRendererBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
