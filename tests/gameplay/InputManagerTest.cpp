/*
 * Checks which events InputManager raises for taps, drags, the Escape key and console commands,
 * and what it answers while disabled. The fixture subscribes to the manager's events and notes
 * each as a word; a test injects input, runs frames and compares the words that Take returns.
 * Timing is part of the input, since gaps between presses and the wait before a move decide which
 * event comes. Tests therefore idle a second between cases, so that one case's last tap does not
 * pair with the next one's first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "console/GameConsole.h"
#include "gameplay/InputManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/UITestScene.h"

using Engine::KeyCode;
using Engine::Vector2;
using Mirova::InputManager;

namespace
{
// A tap takes two of these frames, 0.04 s, which the gaps in the tests have to allow for.
constexpr double kFrame = 1.0 / 50;

class InputManagerTest : public ::testing::Test
{
protected:
    InputManagerTest()
    {
        manager = InputManager::Instance();
        // Builds a listener that writes a fixed word. The pointer is captured by value and stays
        // valid because the names are string literals.
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        auto noteVector = [this](const char* name) {
            return [this, name](Vector2 v)
            { events.push_back(fmt::format("{}({:g},{:g})", name, v.x, v.y)); };
        };
        manager->doubleClick.AddListener(note("double"));
        manager->mouseDown.AddListener(note("down"));
        manager->mouseUp.AddListener(note("up"));
        manager->mouseHover.AddListener(note("hover"));
        manager->mouseDragStart.AddListener(note("dragStart"));
        manager->escapeClick.AddListener(note("escape"));
        manager->mouseDrag.AddListener(noteVector("drag"));
        manager->mouseSlide.AddListener(noteVector("slide"));
        Idle(1);  // away from the start, where a first press near the origin would count as a double click
    }

    Engine::Input& Input() { return scene.world.GetInput(); }
    void Frame(double seconds = kFrame) { scene.world.Tick(seconds); }
    // One long frame instead of many short ones, so a held button raises a single hover for the
    // whole wait. The expected strings of the drag test rely on this.
    void Idle(double seconds) { Frame(seconds); }
    void Press(Vector2 at)
    {
        Input().InjectPointerDown(at);
        Frame();
    }
    void MoveTo(Vector2 at)
    {
        Input().InjectPointerMove(at);
        Frame();
    }
    void Release(Vector2 at)
    {
        Input().InjectPointerUp(at);
        Frame();
    }
    void Tap(Vector2 at)
    {
        Press(at);
        Release(at);
    }
    // The events since the last call, joined by spaces.
    std::string Take()
    {
        std::string joined;
        for (const std::string& e : events)
            joined += (joined.empty() ? "" : " ") + e;
        // Emptied on each call, so a check sees only what happened since the previous one.
        events.clear();
        return joined;
    }

    // Members are built before the constructor body, so the world exists by the time the body asks
    // for the manager.
    UITest::Scene scene;
    InputManager* manager = nullptr;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(InputManagerTest, ASecondQuickCloseTapIsADoubleClickAndThatResetsTheTimer)
{
    struct Case
    {
        double gap;      // from the first press to the second
        float distance;  // pixels between them
        const char* second;
    };
    // 0.3 s and 10 px still count as a double click, while a longer gap or a wider distance alone
    // is enough for a plain press.
    const Case cases[] = {
        {0.3, 10, "double up"},
        {0.4, 10, "down up"},
        {0.3, 25, "down up"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} s, {} px", c.gap, c.distance));
        Tap({200, 200});
        EXPECT_EQ(Take(), "down up");
        // The release frame of the first tap and the press frame of the second are part of the
        // gap. For 0.3 s the idle is 0.26 s, and 0.02 + 0.26 + 0.02 = 0.3.
        Idle(c.gap - 2 * kFrame);
        Tap({200 + c.distance, 200});
        EXPECT_EQ(Take(), c.second);
        Idle(1);
        Take();
    }

    Tap({200, 200});
    Idle(0.1);
    Tap({205, 200});
    // Comes only 0.04 s after the second press and on the same spot, so without the reset it would
    // be a second double click.
    Tap({205, 200});
    EXPECT_EQ(Take(), "down up double up down up") << "the third tap right after the double click";
}

TEST_F(InputManagerTest, APressOverTheUIRaisesNoMouseDownButStillCountsForADoubleClick)
{
    // The panel lies under the tap, which suppresses the down but not the up. The second tap still
    // raises the double click, so the first press was recorded.
    scene.Box(nullptr, "Panel", {100, 100});
    Tap({100, 100});
    EXPECT_EQ(Take(), "up");
    Tap({100, 100});
    EXPECT_EQ(Take(), "double up");
}

TEST_F(InputManagerTest, AFarMoveSoonAfterThePressStartsADragAndItsReleaseSlides)
{
    struct Case
    {
        double wait;  // held still after the press, before the move
        const char* events;
    };
    // With the short wait the far move starts the drag in its own frame, and only the following
    // step of (10, 0) is reported as a drag. After the long wait the same path gives nothing but
    // hovers.
    const Case cases[] = {
        {0.1, "down hover dragStart hover drag(10,0) hover slide(0.6,0.8) up"},
        {0.5, "down hover hover hover up"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wait);
        Press({100, 100});
        Idle(c.wait);
        // The offset is (36, 48), and the root of 36² + 48² is 60.
        MoveTo({136, 148});  // 60 px away
        MoveTo({146, 148});
        // (160, 180) is (60, 80) from the press: 100 px, direction (0.6, 0.8)
        Input().InjectPointerMove({160, 180});
        // The move above gets no frame of its own, so the new position and the release arrive
        // together. That frame raises the slide and the up, but no further drag.
        Release({160, 180});
        EXPECT_EQ(Take(), c.events);
        EXPECT_FALSE(manager->IsDraging());
        Idle(1);
    }
}

TEST_F(InputManagerTest, EscapeIsRaisedOnlyInFramesWithoutPrimaryButtonActivity)
{
    // Down and up fall into one frame and still count once; the second frame shows that nothing is
    // repeated.
    Input().InjectKeyDown(KeyCode::Escape);
    Input().InjectKeyUp(KeyCode::Escape);
    Frame();
    Frame();
    EXPECT_EQ(Take(), "escape");

    Input().InjectKeyDown(KeyCode::Escape);  // with the press
    Input().InjectPointerDown({300, 300});
    Frame();
    Input().InjectKeyUp(KeyCode::Escape);
    Frame();
    Input().InjectKeyDown(KeyCode::Escape);  // while held
    Frame();
    Input().InjectKeyUp(KeyCode::Escape);
    Input().InjectPointerUp({300, 300});
    Frame();
    Input().InjectKeyDown(KeyCode::Escape);  // with a press elsewhere, released a frame later
    Input().InjectPointerDown({400, 300});
    Input().InjectPointerUp({400, 300});
    Frame();
    Frame();
    // Frame by frame: the press, two held frames, the release, then the second press and its
    // release. The second press is 100 px away, so it is no double click, and none of the three
    // Escape presses is raised.
    EXPECT_EQ(Take(), "down hover hover up down up");
    Input().InjectKeyUp(KeyCode::Escape);
    Frame();
}

TEST_F(InputManagerTest, ADisabledManagerRaisesAndAnswersNothingAndForgetsThePressPosition)
{
    Press({100, 100});
    MoveTo({110, 95});
    EXPECT_EQ(manager->GetMoveDelta(), (Vector2{10, -5}));
    ASSERT_EQ(manager->touchs().size(), 1u);
    Input().InjectScroll(0.5f);
    Input().InjectKeyDown(KeyCode::A);
    Frame();
    EXPECT_EQ(manager->mouseScrollWheelAxis(), 0.5f);
    EXPECT_TRUE(manager->GetKey(KeyCode::A));
    // One hover comes from the move's frame and one from the frame that brought the scroll and the
    // key.
    EXPECT_EQ(Take(), "down hover hover");

    // Disabled while the button is still held, so the answers must drop to empty values at once,
    // without a frame in between.
    manager->SetEnable(false);
    EXPECT_TRUE(manager->touchs().empty());
    EXPECT_EQ(manager->GetMoveDelta(), Vector2{});
    EXPECT_EQ(manager->mouseScrollWheelAxis(), 0.0f);
    EXPECT_FALSE(manager->GetKey(KeyCode::A));
    EXPECT_EQ(manager->mousePosition(), Vector2{});
    Release({110, 95});
    Tap({300, 300});
    EXPECT_EQ(Take(), "");
    manager->SetEnable(true);
    // The position comes from the tap made while disabled: the engine kept following the pointer
    // although the manager answered zero.
    EXPECT_EQ(manager->mousePosition(), (Vector2{300, 300}));

    // Whether the recorded press position went back to zero shows in the next double-click test.
    struct Case
    {
        bool readWhileDisabled;
        const char* tapNearOrigin;
    };
    for (const Case c : {Case{false, "down up"}, Case{true, "double up"}})
    {
        SCOPED_TRACE(c.readWhileDisabled);
        Idle(1);
        Tap({300, 300});
        manager->SetEnable(false);
        // Called for its side effect: reading the position while disabled sets the recorded press
        // position to zero. The tap at (10, 10) is then about 14 px from it and counts as a double
        // click. Without the read it is measured from (300, 300), which is too far.
        if (c.readWhileDisabled)
            manager->mousePosition();
        manager->SetEnable(true);
        // Drops the events of the tap at (300, 300), so only the tap near the origin is compared.
        Take();
        Tap({10, 10});
        EXPECT_EQ(Take(), c.tapNearOrigin);
    }
}

TEST_F(InputManagerTest, TheConsolesTapAndKeyGoThroughTheGameInput)
{
    Mirova::GameConsole console(scene.world);
    EXPECT_EQ(console.Execute("tap 300 400.5"), "ok");
    // No frame is run by the test itself, so the command must have carried the press and the
    // release through before it returned.
    EXPECT_EQ(Take(), "down up");
    EXPECT_EQ(manager->mousePosition(), (Vector2{300, 400.5f}));
    EXPECT_EQ(console.Execute("key Escape"), "ok");
    // "back" is accepted as another name for Escape and raises the same event.
    EXPECT_EQ(console.Execute("key back"), "ok");
    EXPECT_EQ(Take(), "escape escape");
    // A failed command answers with an error text that names the unknown key or, for missing
    // arguments, the expected form.
    EXPECT_EQ(console.Execute("key Nope"), "error unknown key 'Nope'");
    EXPECT_EQ(console.Execute("tap 300"),
              "error tap takes: tap X Y (screen pixels, origin at the bottom left)");
}
