/*
 * Checks that a toggle group keeps one toggle on, and in which order the listeners hear of a
 * change. The fixture builds toggles under a shared group, and each appends its name with + or -
 * to one log, so a single comparison covers both who was told and when. Tests clear the log
 * between steps to look at one change at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
class UIToggle : public ::testing::Test
{
protected:
    // The listener is added last, so nothing done during setup reaches the log. It captures the
    // name by value because it outlives the parameter.
    Toggle* AddToggle(const std::string& name, Vector2 at, bool on)
    {
        SceneObject* object = scene.Box(tabs, name, at);
        auto* toggle = object->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([this, name](bool value)
                                           { log.push_back(name + (value ? "+" : "-")); });
        return toggle;
    }

    UITest::Scene scene;
    // Members initialise in declaration order: the tabs object needs the scene, and the group
    // needs the tabs object.
    SceneObject* tabs = scene.Element(nullptr, "Tabs", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    ToggleGroup* group = tabs->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
};
}  // namespace

TEST_F(UIToggle, OneToggleOfAGroupIsOnAndTheSwitchedOffHearFirst)
{
    Toggle* a = AddToggle("A", {100, 100}, false);
    Toggle* b = AddToggle("B", {300, 100}, false);
    Toggle* c = AddToggle("C", {500, 100}, false);
    scene.Frame();  // the group starts with none on: the first is switched on
    EXPECT_TRUE(a->IsOn());
    EXPECT_EQ(log, std::vector<std::string>{"A+"});

    log.clear();
    scene.Tap({300, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), b);

    // Without switch-off the last one on stays on.
    log.clear();
    scene.Tap({300, 100});
    EXPECT_TRUE(b->IsOn());
    EXPECT_TRUE(log.empty());

    group->SetAllowSwitchOff(true);
    scene.Tap({300, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, std::vector<std::string>{"B-"});

    // Leaving the group frees a toggle from its rule.
    log.clear();
    c->SetIsOn(true);
    c->SetGroup(nullptr);
    // Had C still been in the group, this would have switched it off and logged C- before A+.
    a->SetIsOn(true);
    EXPECT_TRUE(c->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"C+", "A+"}));
}

TEST_F(UIToggle, EnablingAToggleThatIsOnTurnsTheOthersOffAndItsCheckmarkFollows)
{
    Toggle* a = AddToggle("A", {100, 100}, true);
    SceneObject* mark = scene.Box(&a->GetSceneObject(), "Checkmark", {50, 50}, {20, 20});
    a->SetGraphic(mark->GetComponent<Image>());
    EXPECT_TRUE(mark->GetComponent<Image>()->IsEnabled());

    Toggle* b = AddToggle("B", {300, 100}, false);
    b->GetSceneObject().SetActive(false);
    // Set while inactive and without notice, B's state meets the group's rule only on activation.
    // A is then switched off and logs A-, while B itself logs nothing.
    b->SetIsOnWithoutNotify(true);
    b->GetSceneObject().SetActive(true);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(mark->GetComponent<Image>()->IsEnabled());
    EXPECT_EQ(log, std::vector<std::string>{"A-"});

    // A toggle that is not interactable ignores taps.
    a->SetInteractable(false);
    scene.Tap({100, 100});
    EXPECT_FALSE(a->IsOn());
}
