#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
// Writes every pointer event it gets into a shared log as "Name.Event".
class Recorder final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler
{
    MIROVA_COMPONENT(Recorder)

public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

private:
    void Note(const char* what) { log->push_back(GetSceneObject().GetName() + "." + what); }
};

class UIEventSystem : public ::testing::Test
{
protected:
    Button* AddButton(const std::string& name, Vector2 centre, SceneObject* parent = nullptr)
    {
        SceneObject* object = scene.Box(parent, name, centre);
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    UITest::Scene scene;
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(UIEventSystem, AClickNeedsPressAndReleaseOnTheSameHandlerWithoutADrag)
{
    AddButton("A", {100, 100});
    AddButton("B", {300, 100});

    scene.Tap({100, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    clicks.clear();
    scene.Press({100, 100});
    scene.Release({300, 100});  // released on another button
    EXPECT_TRUE(clicks.empty());

    scene.Press({100, 100});
    scene.Move({106, 100});  // within the 10 px threshold
    scene.Release({106, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    clicks.clear();
    scene.Press({100, 100});
    scene.Move({112, 100});  // past the threshold, still over A
    scene.Move({100, 100});  // and back
    scene.Release({100, 100});
    EXPECT_TRUE(clicks.empty());

    scene.events->SetDragThreshold(20);
    scene.Press({100, 100});
    scene.Move({112, 100});
    scene.Release({112, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(UIEventSystem, TheNearestHandlerAboveTheHitTakesTheEvent)
{
    Button* a = AddButton("A", {100, 100});
    // A label inside the button takes the hit; the button above it takes the click.
    scene.Box(&a->GetSceneObject(), "Label", {50, 50}, {40, 20});
    ASSERT_EQ(scene.TopName({100, 100}), "Label");
    scene.Tap({100, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    // Two touches at once are two independent clicks.
    clicks.clear();
    AddButton("B", {300, 100});
    scene.Press({100, 100}, 0);
    scene.Press({300, 100}, 1);
    scene.Release({300, 100}, 1);
    scene.Release({100, 100}, 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
}

TEST_F(UIEventSystem, WidgetsThatAreNotInteractableEatTheClick)
{
    Button* below = AddButton("Below", {100, 100});
    Button* top = AddButton("Top", {100, 100});
    top->SetInteractable(false);
    scene.Tap({100, 100});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(top->Click());

    // A group without interaction over an interactable button: no click for it or below it.
    top->SetInteractable(true);
    auto* group = top->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    scene.Tap({100, 100});
    EXPECT_TRUE(clicks.empty());

    // Without blocking the hit falls through to the button below.
    group->SetBlocksRaycasts(false);
    scene.Tap({100, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
    (void)below;
}

TEST_F(UIEventSystem, HoverPressAndReleaseArriveInOrder)
{
    std::vector<std::string> log;
    SceneObject* card = scene.Box(nullptr, "Card", {200, 200});
    card->AddComponent<Recorder>()->log = &log;
    scene.Box(card, "Icon", {50, 50}, {20, 20});

    // A mouse: hover without a press, and hover stays after the release.
    const int mouse = EventSystem::kMousePointerId;
    scene.Move({200, 200}, mouse);
    scene.Press({200, 200}, mouse);
    scene.Release({200, 200}, mouse);
    scene.Move({600, 600}, mouse);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Card.Enter", "Card.Down", "Card.Up", "Card.Click", "Card.Exit"}));

    // A touch: it hovers only while down; released elsewhere it gets up and exit, no click.
    log.clear();
    scene.Move({200, 200}, 3);
    scene.Press({200, 200}, 3);
    scene.Move({600, 600}, 3);
    scene.Release({600, 600}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Card.Enter", "Card.Down", "Card.Exit", "Card.Up"}));
    EXPECT_EQ(scene.events->GetPointerData(3), nullptr);
}

TEST_F(UIEventSystem, AThrowingListenerIsLoggedAndInputGoesOn)
{
    Button* bad = AddButton("Bad", {100, 100});
    bad->onClick.AddListener([]() -> void { throw std::runtime_error("listener broke"); });
    bad->onClick.AddListener([this] { clicks.push_back("after the throw"); });
    AddButton("Good", {300, 100});

    LogCapture log;
    scene.events->InjectPointer({0, {100, 100}, PointerEventType::Pressed, 0});
    scene.events->InjectPointer({0, {100, 100}, PointerEventType::Released, 0});
    scene.events->InjectPointer({0, {300, 100}, PointerEventType::Pressed, 0});
    scene.events->InjectPointer({0, {300, 100}, PointerEventType::Released, 0});
    scene.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "listener broke"));
    // The throw ended that click's listeners, not the input after it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bad", "Good"}));
}

TEST_F(UIEventSystem, WithoutAnEventSystemTheWorldHasNone)
{
    EXPECT_EQ(EventSystem::GetCurrent(scene.world), scene.events);
    scene.events->SetEnabled(false);
    EXPECT_EQ(EventSystem::GetCurrent(scene.world), nullptr);
}
