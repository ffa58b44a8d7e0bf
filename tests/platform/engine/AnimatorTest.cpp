/*
 * Checks how an Animator built from a JSON template picks its state name, keeps its parameters and
 * triggers, and runs its state time. A controller is a function registered under a name that turns
 * the animator's parameters into a state name. Parameter changes, triggers and cross-fades show in
 * the state name at once, while World::Tick clears pending triggers and moves the transition and
 * the state time on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// A controller of two states picked by "Running".
void RegisterTestController()
{
    // Any value but 0 picks "run". The returned views point at string literals, so they stay valid
    // after the call. More than one test registers this name in the same process, so registering
    // it again must be harmless.
    Animator::RegisterController(
        "TestRunner",
        [](const Animator& a) { return std::string_view(a.GetInteger("Running") ? "run" : "rest"); });
}

// Gives null when the template makes no object or its root has no Animator; malformed JSON throws
// from parse instead.
Animator* MakeAnimator(World& world, const char* json)
{
    SceneObject* root = world.Instantiate(nlohmann::json::parse(json));
    return root ? root->GetComponent<Animator>() : nullptr;
}
}  // namespace

TEST(EngineAnimator, ReadsItsTemplateFieldsAndParametersStartAtZero)
{
    World world;
    Animator* a = MakeAnimator(
        world,
        R"({"name": "Figure", "components": [{"type": "Animator", "controller": "TestRunner", "speed": 2}]})");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetController(), "TestRunner");
    EXPECT_FLOAT_EQ(a->GetSpeed(), 2);
    EXPECT_EQ(a->GetInteger("MotionType"), 0);
    // The read above answered 0 without creating the parameter, so only a set makes it exist.
    EXPECT_FALSE(a->HasParameter("MotionType"));
    a->SetInteger("MotionType", 3);
    EXPECT_EQ(a->GetInteger("MotionType"), 3);

    Animator* plain = MakeAnimator(world, R"({"name": "Plain", "components": [{"type": "Animator"}]})");
    EXPECT_FLOAT_EQ(plain->GetSpeed(), 1);
    EXPECT_EQ(plain->GetCurrentStateName(), "") << "no rule for an empty controller";
}

TEST(EngineAnimator, TriggersStaySetUntilTheNextFrameConsumesThem)
{
    World world;
    Animator* a = MakeAnimator(world, R"({"name": "Figure", "components": [{"type": "Animator"}]})");
    a->SetTrigger("Jump");
    EXPECT_TRUE(a->IsTriggerSet("Jump"));
    EXPECT_EQ(a->GetTriggerCount("Jump"), 1);
    world.Tick(0.02);
    EXPECT_FALSE(a->IsTriggerSet("Jump"));

    a->SetTrigger("Jump");
    EXPECT_TRUE(a->ConsumeTrigger("Jump"));
    EXPECT_FALSE(a->ConsumeTrigger("Jump"));
    a->SetTrigger("Jump");
    a->ResetTrigger("Jump");
    EXPECT_FALSE(a->IsTriggerSet("Jump"));
    // The count is of SetTrigger calls, not of pending triggers: three so far, and neither the
    // tick, the consume nor the reset lowers it.
    EXPECT_EQ(a->GetTriggerCount("Jump"), 3);
    EXPECT_EQ(a->GetTriggerCount("Other"), 0);
}

TEST(EngineAnimator, StateComesFromTheControllerUnlessACrossFadeIsNewer)
{
    RegisterTestController();
    World world;
    Animator* a = MakeAnimator(
        world, R"({"name": "Figure", "components": [{"type": "Animator", "controller": "TestRunner"}]})");
    EXPECT_EQ(a->GetCurrentStateName(), "rest");
    a->SetInteger("Running", 1);
    EXPECT_EQ(a->GetCurrentStateName(), "run");

    a->CrossFade("wave", 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "wave");
    // 0.25 s into a 0.5 s fade is a progress of 0.5.
    world.Tick(0.25);
    EXPECT_NEAR(a->GetTransitionProgress(), 0.5f, 1e-4);
    a->SetInteger("Running", 1);
    EXPECT_EQ(a->GetCurrentStateName(), "wave") << "setting a parameter to the value it has changes nothing";
    // A real change from 1 to 0 is newer than the cross-fade, so the controller decides again and
    // no transition is left running.
    a->SetInteger("Running", 0);
    EXPECT_EQ(a->GetCurrentStateName(), "rest");
    EXPECT_FLOAT_EQ(a->GetTransitionProgress(), 1);

    a->CrossFade("wave", 0);
    // The controller does not read this trigger; setting it is enough to end the cross-fade.
    a->SetTrigger("Any");
    EXPECT_EQ(a->GetCurrentStateName(), "rest") << "a trigger ends the cross-faded state too";
}

TEST(EngineAnimator, StateTimeRunsAtTheSpeedAndRestartsOnAChangeOrTrigger)
{
    RegisterTestController();
    World world;
    Animator* a = MakeAnimator(
        world, R"({"name": "Figure", "components": [{"type": "Animator", "controller": "TestRunner"}]})");
    world.Tick(0.1);  // enters "rest"
    // The entering tick leaves the state time at 0, so only this second tick's 0.1 s counts.
    world.Tick(0.1);
    EXPECT_NEAR(a->GetStateTime(), 0.1f, 1e-5);
    a->SetSpeed(2);
    // At speed 2 the tick adds 0.1 * 2, so 0.1 becomes 0.3.
    world.Tick(0.1);
    EXPECT_NEAR(a->GetStateTime(), 0.3f, 1e-5);
    a->SetSpeed(0);
    world.Tick(0.1);
    EXPECT_NEAR(a->GetStateTime(), 0.3f, 1e-5) << "speed 0 holds the pose";

    a->SetSpeed(1);
    a->SetInteger("Running", 1);
    world.Tick(0.1);
    EXPECT_FLOAT_EQ(a->GetStateTime(), 0);
    world.Tick(0.1);
    a->SetTrigger("Again");
    // The state stays "run", yet the trigger alone takes its time from 0.1 back to 0.
    world.Tick(0.1);
    EXPECT_FLOAT_EQ(a->GetStateTime(), 0);
}
