/*
 * Checks how injected pointer, key, scroll and text events become the state that a game reads from
 * Input. Inject calls only queue events, World::Tick samples them, and the getters are read after
 * the tick. A press and a release of the same button or key queued together are spread over two
 * ticks, so events can still be waiting after a tick. The last test sends events through a UI
 * scene and watches what an input field submits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
// No expected value in these tests is computed from this length; a tick serves only to sample the
// input once.
constexpr double kFrame = 1.0 / 45;

// What the game sees of the primary pointer in one frame, as "down held up touches:phase@x,y".
std::string PointerState(const Input& input)
{
    // On the frame of a press both "down" and "held" show, because the button already counts as
    // held; on the frame of a release only "up" shows.
    std::string s = std::string(input.GetMouseButtonDown(0) ? "down " : "") +
                    (input.GetMouseButton(0) ? "held " : "") + (input.GetMouseButtonUp(0) ? "up " : "");
    // The phase's numeric value is the index here, so the order must match the enumerators of the
    // touch phase, and a new phase needs an entry of its own.
    const char* phases[] = {"began", "moved", "stationary", "ended"};
    // Positions and deltas are cut to whole numbers, so the steps below use whole coordinates.
    // Touches are joined without a separator, which reads well for the single touch expected here.
    for (const Touch& t : input.GetTouches())
        s += std::string(phases[static_cast<int>(t.phase)]) + "@" + std::to_string(int(t.position.x)) + "," +
             std::to_string(int(t.position.y)) + " d" + std::to_string(int(t.deltaPosition.x)) + "," +
             std::to_string(int(t.deltaPosition.y));
    return s.empty() ? "-" : s;
}
}  // namespace

TEST(EngineInput, PointerInjectionShowsInTheNextSamplingAsButtonAndFirstTouch)
{
    struct Step
    {
        const char* what;
        std::function<void(Input&)> inject;
        const char* seen;
    };
    // The rows run in order on one world, and each starts from the state the row before it left.
    // Moving or removing a row changes the deltas and phases expected further down.
    const Step steps[] = {
        {"hover",
         [](Input& i) {
             i.InjectPointerMove({50, 60});
         },
         "-"},
        {"press",
         [](Input& i) {
             // The pointer jumps here from the hover at 50,60, yet a touch that begins reports no
             // delta.
             i.InjectPointerDown({100, 200});
         },
         "down held began@100,200 d0,0"},
        {"still", [](Input&) {}, "held stationary@100,200 d0,0"},
        {"move twice",
         [](Input& i)
         {
             // Both moves fall into one sampling: the position is the last one and the delta
             // covers the whole way, 130 - 100 = 30 and 180 - 200 = -20.
             i.InjectPointerMove({110, 190});
             i.InjectPointerMove({130, 180});
         },
         "held moved@130,180 d30,-20"},
        {"second press of a held button only moves",
         [](Input& i) {
             // The touch goes on instead of beginning again, so the delta counts from the last
             // position: 131 - 130 = 1.
             i.InjectPointerDown({131, 180});
         },
         "held moved@131,180 d1,0"},
        {"release",
         [](Input& i) {
             // The touch is still listed in the frame it ends and carries its last stretch, 140 -
             // 131 = 9.
             i.InjectPointerUp({140, 180});
         },
         "up ended@140,180 d9,0"},
        {"after", [](Input&) {}, "-"},
        {"press and release between two frames: the press",
         [](Input& i)
         {
             // The press and the move are sampled together, so the touch begins at 12,10 with no
             // delta. The release has to wait for the next tick, or the game would miss the click
             // altogether.
             i.InjectPointerDown({10, 10});
             i.InjectPointerMove({12, 10});
             i.InjectPointerUp({12, 10});
         },
         "down held began@12,10 d0,0"},
        {"... and the release a frame later", [](Input&) {}, "up ended@12,10 d0,0"},
        {"release of a button that is up",
         [](Input& i) {
             // No "up" is reported, but the position is still taken over; the check after the loop
             // relies on that.
             i.InjectPointerUp({20, 20});
         },
         "-"},
    };
    World world;
    Input& input = world.GetInput();
    for (const Step& step : steps)
    {
        // Comparing the state around the injection, before the tick, shows that injecting alone
        // leaves what the game sees unchanged.
        const std::string before = PointerState(input);
        step.inject(input);
        EXPECT_EQ(PointerState(input), before) << step.what << ": nothing changes before the frame samples";
        world.Tick(kFrame);
        EXPECT_EQ(PointerState(input), step.seen) << step.what;
    }
    // 20,20 comes from the ignored release in the last row, and the empty queue shows that no
    // event was left behind.
    EXPECT_EQ(input.GetMousePosition(), (Vector2{20, 20}));
    EXPECT_FALSE(input.HasPendingInput());
}

TEST(EngineInput, ASecondaryButtonIsNoTouch)
{
    World world;
    Input& input = world.GetInput();
    input.InjectPointerDown({5, 5}, 1);
    world.Tick(kFrame);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.GetTouchCount(), 0);
    // An index out of range is dropped on injection and reads as not pressed, while button 1 stays
    // held from the tick before.
    input.InjectPointerDown({5, 5}, 7);  // no such button
    world.Tick(kFrame);
    EXPECT_FALSE(input.GetMouseButtonDown(7));
    EXPECT_TRUE(input.GetMouseButton(1));
}

TEST(EngineInput, KeysGoDownHeldAndUpOneChangeAFrame)
{
    World world;
    Input& input = world.GetInput();
    auto state = [&](KeyCode k)
    {
        return std::string(input.GetKeyDown(k) ? "down " : "") + (input.GetKey(k) ? "held " : "") +
               (input.GetKeyUp(k) ? "up" : "");
    };
    // Three events go in before one tick. The Escape release cannot share a frame with its press,
    // and F1 may not overtake it.
    input.InjectKeyDown(KeyCode::Escape);
    input.InjectKeyUp(KeyCode::Escape);
    input.InjectKeyDown(KeyCode::F1);
    EXPECT_EQ(state(KeyCode::Escape), "");
    world.Tick(kFrame);
    EXPECT_EQ(state(KeyCode::Escape), "down held ");
    EXPECT_EQ(state(KeyCode::F1), "") << "events keep their order: F1 waits behind the Escape release";
    // The release of Escape and the press of F1 concern different keys, so one tick takes both.
    world.Tick(kFrame);
    EXPECT_EQ(state(KeyCode::Escape), "up");
    EXPECT_EQ(state(KeyCode::F1), "down held ");
    world.Tick(kFrame);
    EXPECT_EQ(state(KeyCode::Escape), "");
    EXPECT_EQ(state(KeyCode::F1), "held ");
    // None reads as not held even while a real key, F1, is down.
    EXPECT_FALSE(input.GetKey(KeyCode::None));
}

TEST(EngineInput, ScrollIsTheSumInjectedBeforeTheFrame)
{
    World world;
    Input& input = world.GetInput();
    // Scroll adds up within a frame, 0.1 + 0.2 = 0.3, and falls back to zero at the next tick when
    // nothing new arrives.
    input.InjectScroll(0.1f);
    input.InjectScroll(0.2f);
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(input.GetScrollAxis(), 0.3f);
    world.Tick(kFrame);
    EXPECT_EQ(input.GetScrollAxis(), 0.0f);
}

TEST(EngineInput, KeyNamesReadBackAndTheBackKeyIsEscape)
{
    // Names match in any case and "back" is an alias of Escape. The whole name has to match, so
    // "Escapes" and "F13" give None, as does an empty name.
    const std::pair<const char*, KeyCode> cases[] = {
        {"Escape", KeyCode::Escape}, {"back", KeyCode::Escape},   {"BACK", KeyCode::Escape},
        {"f1", KeyCode::F1},         {"F12", KeyCode::F12},       {"a", KeyCode::A},
        {"Z", KeyCode::Z},           {"Alpha7", KeyCode::Alpha7}, {"Return", KeyCode::Return},
        {"", KeyCode::None},         {"F13", KeyCode::None},      {"Escapes", KeyCode::None},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    // A round trip through name and code for the values from 1 up to Count; a key whose name does
    // not read back to the same code fails here with its number.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodeFromName(GetKeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k)) << k;
}

TEST(EngineInput, WhatTheInputHookInjectsIsSampledInTheSameFrame)
{
    World world;
    // The hook has to run inside Tick ahead of the sampling; otherwise the key would show up only
    // after a second tick.
    world.SetInputHook([&] { world.GetInput().InjectKeyDown(KeyCode::Space); });
    world.Tick(kFrame);
    EXPECT_TRUE(world.GetInput().GetKeyDown(KeyCode::Space));
}

// One injection reaches both the game and the UI: the pointer, typed text and editing keys.
TEST(EngineInput, TheWorldsEventSystemGetsThePointerTextAndEditingKeys)
{
    // Declared before the scene so that it outlives the listener below, which holds a reference to
    // it.
    std::vector<std::string> log;
    UITest::Scene scene;
    // The box is placed at 300,300, where the pointer is pressed below, so the click lands on the
    // field and the text goes to it.
    auto* field = scene.Box(nullptr, "Name", {300, 300}, {300, 60})->AddComponent<InputField>();
    field->SetTextComponent(scene.Element(&field->GetSceneObject(), "Text")->AddComponent<Text>());
    field->onSubmit.AddListener([&](const std::string& t) { log.push_back("submit:" + t); });
    Input& input = scene.world.GetInput();

    // The first frame stops at the release, which may not share a frame with its press. The second
    // frame takes the release, the text and the Return press in that order, so the field submits
    // "Ann" then.
    input.InjectPointerDown({300, 300});
    input.InjectPointerUp({300, 300});
    input.InjectText("Ann");
    input.InjectKeyDown(KeyCode::Return);
    input.InjectKeyUp(KeyCode::Return);
    scene.Frame();
    EXPECT_TRUE(log.empty()) << "the UI gets the events as the frames sample them";
    scene.Frame();
    EXPECT_EQ(log, std::vector<std::string>{"submit:Ann"});
}
