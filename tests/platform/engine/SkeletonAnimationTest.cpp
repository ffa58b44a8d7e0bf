// The skeletal-animation runtime: the skeleton read from its template field (and refused with the
// fault named), tracks posing their bone objects between keys, a higher track winning a shared
// bone, the completion callbacks of one-shot and looping entries, and the set-up pose back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// Two bones: "lid" keyed by "open" (1 s) and "wobble" (0.5 s, rotation only), "box" by "open".
constexpr const char* kGift = R"({
  "name": "Gift",
  "components": [{"type": "SkeletonAnimation", "skeleton": {
    "bones": [{"name": "box", "y": 10}, {"name": "lid", "path": "box/lid", "y": 50, "rotation": 0, "alpha": 0.5}],
    "animations": {
      "open": {"duration": 1, "bones": {
        "lid": [{"time": 0, "x": 0, "y": 50, "rotation": 0}, {"time": 0.5, "x": 20, "y": 150, "rotation": -40},
                {"time": 1, "x": 20, "y": 150, "rotation": -40, "alpha": 1}],
        "box": [{"time": 0, "scale": 1}, {"time": 1, "scale": [1.2, 0.8]}]}},
      "wobble": {"duration": 0.5, "bones": {"lid": [{"time": 0, "rotation": 10}, {"time": 0.5, "rotation": 10}]}}
    }}}],
  "children": [{"name": "box", "children": [{"name": "lid"}]}]
})";

// Builds the object tree from `json` in `world` and hands back the animation component on its
// root. The result is null when nothing was instantiated or the root has no such component. The
// pointer is only used while `world` is alive.
SkeletonAnimation* MakeGift(World& world, const char* json = kGift)
{
    SceneObject* root = world.Instantiate(nlohmann::json::parse(json));
    return root ? root->GetComponent<SkeletonAnimation>() : nullptr;
}

// `path` runs from the gift's own object, so the lid is "box/lid" here, while GetBonePose takes
// the plain bone name "lid". The path must exist, because the found object is dereferenced at
// once.
Transform& Bone(SkeletonAnimation& gift, const char* path)
{
    return gift.GetSceneObject().Find(path)->GetTransform();
}
}  // namespace

TEST(EngineSkeletonAnimation, TheSetUpPoseIsOnTheBonesAndTheAnimationsAreNamed)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    ASSERT_NE(gift, nullptr);
    // No animation is set before this frame, so the values below can only come from the set-up
    // pose.
    world.Tick(0.02);
    EXPECT_EQ(gift->GetLoadError(), "");
    // "open" comes first both in the template and alphabetically, so this check does not settle
    // which of the two orders the list follows.
    EXPECT_EQ(gift->GetAnimationNames(), (std::vector<std::string>{"open", "wobble"}));
    EXPECT_FLOAT_EQ(gift->GetDuration("open"), 1);
    // An unknown name gives a length of 0 rather than an error.
    EXPECT_FLOAT_EQ(gift->GetDuration("absent"), 0);
    // Bone positions are local to the parent: the lid reads 50, not 60, although its parent box
    // sits at 10.
    EXPECT_FLOAT_EQ(Bone(*gift, "box/lid").GetLocalPosition().y, 50);
    EXPECT_FLOAT_EQ(Bone(*gift, "box").GetLocalPosition().y, 10);
    EXPECT_FLOAT_EQ(gift->GetBonePose("lid").alpha, 0.5f);
}

TEST(EngineSkeletonAnimation, ATrackMovesItsBonesBetweenKeysAndHoldsTheEnd)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    ASSERT_TRUE(gift->SetAnimation(0, "open", false));
    // One moment of "open" with the values expected there. At 0.25 s the lid is halfway between
    // its keys at 0 and 0.5, so x is 10, y 100 and rotation -20. The box is a quarter of the way
    // from 1 to [1.2, 0.8], giving 1.05 and 0.95; its single number 1 stands for both axes.
    struct Case
    {
        float at;  // seconds since the start
        float lidX, lidY, lidRotation, boxScaleX, boxScaleY;
    };
    const Case cases[] = {
        {0.25f, 10, 100, -20, 1.05f, 0.95f},  // halfway to the lid's second key
        {0.5f, 20, 150, -40, 1.1f, 0.9f},     // on it
        {0.75f, 20, 150, -40, 1.15f, 0.85f},  // two equal keys hold; the box goes on
        {5.0f, 20, 150, -40, 1.2f, 0.8f},     // past the end: the last pose is held
    };
    float now = 0;
    for (const Case& c : cases)
    {
        // Advance takes a step, not a moment, so the time already played is subtracted: the steps
        // are 0.25, 0.25, 0.25 and 4.25. The cases must therefore stay in rising order of `at`.
        gift->Advance(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(Bone(*gift, "box/lid").GetLocalPosition().x, c.lidX, 1e-4);
        EXPECT_NEAR(Bone(*gift, "box/lid").GetLocalPosition().y, c.lidY, 1e-4);
        EXPECT_NEAR(gift->GetBonePose("lid").rotation, c.lidRotation, 1e-4);
        // The transform reports angles from 0 to 360, so -40 reads as 320, while the bone pose
        // above keeps the sign. Adding 360 only works because every expected rotation in the table
        // is negative.
        EXPECT_NEAR(Bone(*gift, "box/lid").GetLocalEulerAngles().z, 360 + c.lidRotation, 1e-3);
        EXPECT_NEAR(Bone(*gift, "box").GetLocalScale().x, c.boxScaleX, 1e-4);
        EXPECT_NEAR(Bone(*gift, "box").GetLocalScale().y, c.boxScaleY, 1e-4);
        // A channel keyed once holds that key over the whole animation.
        EXPECT_NEAR(gift->GetBonePose("lid").alpha, 1, 1e-4);
    }
    // A one-shot entry stays on its track after it ends, marked complete, with its time stopped at
    // the duration of 1 although 5 s were played.
    EXPECT_TRUE(gift->GetCurrent(0)->complete);
    EXPECT_FLOAT_EQ(gift->GetCurrent(0)->time, 1);
}

TEST(EngineSkeletonAnimation, FrameTimeDrivesTheTracksScaledByTheTimeScale)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    gift->SetTimeScale(2);
    ASSERT_TRUE(gift->SetAnimation(0, "open", false));
    for (int i = 0; i < 10; ++i)
        world.Tick(0.025);  // 0.25 s of game time, twice as fast
    EXPECT_NEAR(gift->GetCurrent(0)->time, 0.5, 1e-3);
    // The lid rises 100 in half a second here, so a small error in time grows 200 times in y;
    // hence the wider tolerance.
    EXPECT_NEAR(Bone(*gift, "box/lid").GetLocalPosition().y, 150, 1e-2);
}

TEST(EngineSkeletonAnimation, AHigherTrackWinsTheChannelsItKeysOnly)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    ASSERT_TRUE(gift->SetAnimation(0, "open", false));
    ASSERT_TRUE(gift->SetAnimation(1, "wobble", true));
    // At 0.25 s track 0 alone would turn the lid to -20. Both keys of "wobble" hold 10, so the
    // expected rotation does not depend on where its loop stands.
    gift->Advance(0.25f);
    EXPECT_NEAR(gift->GetBonePose("lid").rotation, 10, 1e-4) << "track 1 keys the lid's rotation";
    EXPECT_NEAR(gift->GetBonePose("lid").position.y, 100, 1e-4) << "track 0 still moves it";
    gift->ClearTrack(1);
    // A step of 0 poses the bones again without moving time, so the lid shows what track 0 gives
    // at the same 0.25 s.
    gift->Advance(0);
    EXPECT_NEAR(gift->GetBonePose("lid").rotation, -20, 1e-4);
}

TEST(EngineSkeletonAnimation, CompletionCallsOnceForAOneShotAndEveryLoopForALoop)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    std::vector<std::string> calls;
    gift->SetAnimation(0, "open", false, [&] { calls.push_back("open"); });
    gift->SetAnimation(1, "wobble", true, [&] { calls.push_back("wobble"); });
    // 0.4 s is short of both ends, 0.5 s for "wobble" and 1 s for "open".
    gift->Advance(0.4f);
    EXPECT_TRUE(calls.empty());
    gift->Advance(0.2f);  // 0.6 s: the first loop ended
    EXPECT_EQ(calls, (std::vector<std::string>{"wobble"}));
    gift->Advance(0.5f);  // 1.1 s: open ended, second loop ended
    // Both ends fall at 1.0 s, inside the same step, and the callback of track 0 comes before that
    // of track 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"wobble", "open", "wobble"}));
    gift->Advance(0.1f);
    // This takes the total to 3.2 s, over several loop ends in one step. Only the calls of "open"
    // are counted afterwards.
    gift->Advance(2);  // open stays complete; the loop goes on
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "open"), 1);

    // A replaced entry's callback never runs; a callback may start the next animation.
    calls.clear();
    // Without this the looping "wobble" on track 1 would keep adding calls to the list.
    gift->ClearTracks();
    gift->SetAnimation(0, "open", false, [&] { calls.push_back("dropped"); });
    // This replaces the entry on track 0 before any time has passed. Its own callback then sets a
    // new animation on the very track that is calling it, so the runtime has to cope with the
    // entry being replaced during the call.
    gift->SetAnimation(0, "wobble", false,
                       [&]
                       {
                           calls.push_back("wobble done");
                           gift->SetAnimation(0, "open", false);
                       });
    // Landing exactly on the duration of 0.5 s already counts as the end.
    gift->Advance(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"wobble done"}));
    EXPECT_EQ(gift->GetCurrent(0)->animation, "open");
    // The entry started from the callback has used none of the step that ended the one before it.
    EXPECT_FLOAT_EQ(gift->GetCurrent(0)->time, 0);
}

TEST(EngineSkeletonAnimation, SetUpPoseAndClearedTracksPutTheBonesBack)
{
    World world;
    SkeletonAnimation* gift = MakeGift(world);
    gift->SetAnimation(0, "open", false);
    gift->Advance(1);
    ASSERT_NEAR(Bone(*gift, "box/lid").GetLocalPosition().y, 150, 1e-4);
    // The bones are checked before the next Advance, so these calls must write the set-up pose to
    // the bones themselves.
    gift->SetToSetupPose();
    gift->ClearTracks();
    EXPECT_FLOAT_EQ(Bone(*gift, "box/lid").GetLocalPosition().y, 50);
    // The box's set-up entry names no scale, so it returns to 1 from the 0.8 that "open" left.
    EXPECT_FLOAT_EQ(Bone(*gift, "box").GetLocalScale().y, 1);
    gift->Advance(0.5f);
    EXPECT_FLOAT_EQ(Bone(*gift, "box/lid").GetLocalPosition().y, 50) << "nothing plays";
    EXPECT_EQ(gift->GetCurrent(0), nullptr);
    EXPECT_FALSE(gift->SetAnimation(0, "close", false)) << "an unknown name plays nothing";
    // A negative track is refused even with a known name, and the check below shows that track 0
    // was not filled instead.
    EXPECT_FALSE(gift->SetAnimation(-1, "open", false));
    EXPECT_EQ(gift->GetCurrent(0), nullptr);
}

TEST(EngineSkeletonAnimation, ABadSkeletonIsRefusedWithItsFaultNamed)
{
    // A skeleton and a part of the message it must cause. Only that part is searched for, so the
    // words around it may change.
    struct Case
    {
        const char* skeleton;
        const char* fault;
    };
    // The allowed key times include both ends, since kGift has keys at 0 and at its duration. A
    // key at 2 in an animation of 1 s lies outside.
    const Case cases[] = {
        {R"({})", "needs \"bones\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "\"a\" is named twice"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "\"x\" must be a number"},
        {R"({"bones": [{"name": "a"}], "animations": {"o": {"duration": 0}}})",
         "\"o\": needs a \"duration\" above 0"},
        {R"({"bones": [{"name": "a"}], "animations": {"o": {"duration": 1, "bones": {"b": [{"time": 0}]}}}})",
         "no bone \"b\""},
        {R"({"bones": [{"name": "a"}], "animations": {"o": {"duration": 1, "bones": {"a": [{"time": 2}]}}}})",
         "time 2 is outside 0..1"},
        {R"({"bones": [{"name": "a"}], "animations": {"o": {"duration": 1, "bones": {"a": [{"time": 0.5}, {"time": 0.2}]}}}})",
         "before the key ahead of it"},
        {R"({"bones": [{"name": "a"}], "animations": {"o": {"duration": 1, "bones": {"a": [{"time": 0, "x": 3}]}}}})",
         "\"x\" and \"y\" come together"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skeleton);
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(nlohmann::json::parse(c.skeleton), error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    World world;
    // The same kind of fault met through a component: the object and its component must still be
    // created, because the error is read from the component.
    SkeletonAnimation* broken = MakeGift(
        world, R"({"name": "G", "components": [{"type": "SkeletonAnimation", "skeleton": {"bones": 3}}]})");
    world.Tick(0.02);
    EXPECT_NE(broken->GetLoadError(), "");
    // With no skeleton loaded there is no animation to find, so setting one reports failure.
    EXPECT_FALSE(broken->SetAnimation(0, "open", false));
}
