/*
 * Plays tweens and sequences by ticking a World by hand, then compares positions, counters and
 * logged frame numbers. The Tweens functions make a tween for a target, and the world's tween
 * manager moves it on with the frames; once placed in a sequence, it is driven by that sequence
 * instead. The fixture makes the default ease linear and its frames 0.25 s long, so a move of 10
 * over 1 s covers 2.5 a frame. Notes written as "what@frame" into one shared log show both order
 * and timing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"

namespace Engine
{
// GoogleTest finds this by the namespace of its argument, so it has to be in Engine beside
// Vector3. With it, a failed comparison prints the coordinates.
void PrintTo(const Vector3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace Engine

using namespace Engine;

namespace
{
// A widget stand-in: alpha and fill like CanvasGroup and Image.
class Panel : public Component, public IAlphaTarget, public IFillTarget
{
    MIROVA_COMPONENT(Panel)

public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
    // Fade and fill start at opposite ends, so a tween to 0 and a tween to 1 both have the full
    // range to cover.
    float alpha = 1, fill = 0;
};

class TweenTest : public ::testing::Test
{
protected:
    void SetUp() override { world.GetTweens().SetDefaultEase(Ease::Linear); }  // readable midpoints

    void Run(int frames, double dt = 0.25)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(dt);
    }
    std::int64_t Frame() const { return world.GetTime().frameCount; }
    // A callback that writes "what@frame" into the log.
    Tween::Callback Note(std::string what)
    {
        // `what` is copied, since the parameter is gone by the time the tween calls back. The
        // frame number is read when the callback runs, not when it is made.
        return [this, what] { log.push_back(what + "@" + std::to_string(Frame())); };
    }
    float X() const { return transform.GetPosition().x; }

    // The members below are initialised from one another in this order: the world makes the
    // object, and the object holds the transform.
    World world;
    SceneObject* object = world.CreateObject("Mover");
    Transform& transform = object->GetTransform();
    std::vector<std::string> log;
};
}  // namespace

TEST_F(TweenTest, AMoveLandsExactlyOnItsTargetInTheFrameItsDurationEnds)
{
    transform.SetPosition({0.1f, 0.2f, 0.3f});
    // These values are not exact in binary, and the end is compared for equality. The last step
    // must therefore set the target itself, not a sum that comes close to it.
    const Vector3 to{0.7f, -1.3f, 2.9f};
    int completed = 0;
    auto tween =
        Tweens::Move(transform, to, 0.3f)->SetEase(Ease::InOutSine)->OnComplete([&] { ++completed; });

    Run(2, 0.1);
    EXPECT_NE(transform.GetPosition(), to);
    EXPECT_FALSE(tween->IsComplete());
    // 0.3f lies slightly above 0.3, yet the third frame of 0.1 s must already count as the end.
    Run(1, 0.1);
    EXPECT_EQ(transform.GetPosition(), to);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    // More frames show that a finished tween does not complete again and is no longer kept by the
    // manager.
    Run(3, 0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.GetTweens().GetActiveCount(), 0u);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenFirstRunsAfterItsDelay)
{
    // The position changes twice after this line. Only the value found when the delay is over may
    // serve as the start.
    auto tween = Tweens::MoveX(transform, 10, 1)->SetDelay(0.5f);
    transform.SetPosition({2, 5, 0});
    Run(1);
    EXPECT_EQ(transform.GetPosition(), Vector3(2, 5, 0));  // still waiting
    transform.SetPosition({4, 5, 0});
    // One second has passed, half of it delay. From 4 to 10 the midpoint is 7; a start read at
    // creation would give 5, and one read in the first frame 6.
    Run(3);  // half a second into the move
    EXPECT_FLOAT_EQ(X(), 7);
    EXPECT_EQ(transform.GetPosition().y, 5);  // a single-axis move leaves the others alone
}

TEST_F(TweenTest, RelativeAndFromTweensTakeTheirEndsFromTheCurrentValue)
{
    transform.SetLocalScale({2, 2, 2});
    transform.SetPosition({1, 1, 1});
    // From swaps the ends: the given 0 becomes the start and the current scale of 2 the end. The
    // scale is 0 before any frame has run, then 1 halfway.
    Tweens::Scale(transform, 0.0f, 0.5f)->From();
    EXPECT_EQ(transform.GetLocalScale(), Vector3::Zero());  // jumps to the start at once
    // A relative target is added to the start, so (1, 1, 1) plus (0, 2, 0) ends at (1, 3, 1).
    Tweens::Move(transform, {0, 2, 0}, 0.5f)->SetRelative();
    Run(1);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(1, 1, 1));
    Run(1);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(transform.GetPosition(), Vector3(1, 3, 1));
}

TEST_F(TweenTest, TheProjectDefaultEaseAppliesWhenNoneIsNamed)
{
    // A world of its own, because SetUp has already changed the default ease of the fixture's
    // world.
    World fresh;
    EXPECT_EQ(fresh.GetTweens().GetDefaultEase(), Ease::OutQuad);
    SceneObject* a = fresh.CreateObject("A");
    SceneObject* b = fresh.CreateObject("B");
    SceneObject* c = fresh.CreateObject("C");
    Tweens::MoveX(a->GetTransform(), 10, 1);
    // The default is taken when a tween is made, so the first tween keeps OutQuad and only the
    // second gets InQuad. Halfway they stand at 0.75 and 0.25 of the distance, and the cubic
    // function of the third gives 0.125.
    fresh.GetTweens().SetDefaultEase(Ease::InQuad);
    Tweens::MoveX(b->GetTransform(), 10, 1);
    Tweens::MoveX(c->GetTransform(), 10, 1)->SetEase([](float t) { return t * t * t; });
    fresh.Tick(0.25);
    fresh.Tick(0.25);
    EXPECT_FLOAT_EQ(a->GetTransform().GetPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(b->GetTransform().GetPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(c->GetTransform().GetPosition().x, 1.25f);
}

TEST_F(TweenTest, ASequencePlacesAppendJoinIntervalAndCallbacksOnOneTimeline)
{
    auto seq = Tweens::Sequence(world);
    // The move fills 0 to 1 s and the joined scale starts with it. The interval runs to 1.5 s,
    // where the callback sits, and the way back ends at 2.5 s. The callback inserted at 0.25 s has
    // a fixed place and moves nothing else.
    seq->Append(Tweens::MoveX(transform, 10, 1)->OnStart(Note("moveStart"))->OnComplete(Note("moveEnd")))
        ->Join(Tweens::Scale(transform, 2.0f, 0.5f)->OnComplete(Note("scaleEnd")))
        ->AppendInterval(0.5f)
        ->AppendCallback(Note("callback"))
        ->Append(Tweens::MoveX(transform, 0, 1)->OnStart(Note("backStart")))
        ->InsertCallback(0.25f, Note("inserted"))
        ->OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);

    Run(2);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(2, 2, 2));
    // The way back is half done. It goes from 10 to 0 because its start is read when its turn
    // comes; at the time the sequence was built, x was still 0.
    Run(6);  // 2.0 s: the last move left from where the first one ended
    EXPECT_FLOAT_EQ(X(), 5);
    Run(2);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(seq->IsComplete());
    // Within one frame the events follow the timeline. Those at the same moment, like the two in
    // frame 6, follow the order in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"moveStart@1", "inserted@1", "scaleEnd@2", "moveEnd@4",
                                             "callback@6", "backStart@6", "done@10"}));
}

TEST_F(TweenTest, InsertPrependAndPrependIntervalShiftTheTimeline)
{
    auto seq = Tweens::Sequence(world);
    // Prepending y moves x to 0.5 s, and the interval then moves y to 0.5 s and x to 1 s. Insert
    // comes last and uses the finished timeline, so z runs from 0 to 0.5 s; placed before the
    // prepends, it would have been shifted with the others.
    seq->Append(Tweens::MoveX(transform, 4, 1))
        ->Prepend(Tweens::MoveY(transform, 2, 0.5f))
        ->PrependInterval(0.5f)
        ->Insert(0, Tweens::MoveZ(transform, 1, 0.5f));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);
    Run(2);  // 0.5 s: z done, y not begun
    EXPECT_EQ(transform.GetPosition(), Vector3(0, 0, 1));
    Run(2);  // 1.0 s: y done
    EXPECT_EQ(transform.GetPosition(), Vector3(0, 2, 1));
    Run(2);  // 1.5 s: halfway along x
    EXPECT_EQ(transform.GetPosition(), Vector3(2, 2, 1));
}

TEST_F(TweenTest, YoyoLoopsComeBackToTheStart)
{
    int steps = 0;
    auto lone =
        Tweens::MoveX(transform, 10, 1)->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    // 1.25 s is a quarter into the way back, so x has dropped from 10 to 7.5.
    Run(5);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    Run(3);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(lone->IsComplete());
    // A pass in either direction counts as one step.
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, AYoyoSequencePlaysItsTweensAndCallbacksBackwards)
{
    int callbacks = 0;
    auto seq = Tweens::Sequence(world);
    seq->Append(Tweens::MoveX(transform, 10, 1))
        ->AppendCallback([&] { ++callbacks; })
        ->Append(Tweens::Move(transform, {10, 5, 0}, 1))  // same property: the order of unwinding shows
        ->SetLoops(2, LoopType::Yoyo);
    Run(8);  // forward pass done
    EXPECT_EQ(transform.GetPosition(), Vector3(10, 5, 0));
    EXPECT_EQ(callbacks, 1);
    Run(2);  // 0.5 s back
    EXPECT_EQ(transform.GetPosition(), Vector3(10, 2.5f, 0));
    // 0.6 s on top of the 0.5 s already unwound makes 1.1 s back.
    Run(2, 0.3);  // 1.1 s back, crossing both tweens in one frame: the last one unwinds first
    // The second move unwinds to its start (10, 0, 0), then the first goes a tenth back to x 9. In
    // the other order the second move would write x 10 over it.
    EXPECT_NEAR(transform.GetPosition().x, 9, 1e-4);
    EXPECT_NEAR(transform.GetPosition().y, 0, 1e-4);
    // The callback between the two moves fires again when it is passed backwards.
    EXPECT_EQ(callbacks, 2);
    Run(4);
    EXPECT_EQ(transform.GetPosition(), Vector3::Zero());
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, ARestartingSequenceRewindsItsTweensAndRefiresItsCallbacks)
{
    int atStart = 0;
    auto seq = Tweens::Sequence(world);
    seq->InsertCallback(0, [&] { ++atStart; })->Append(Tweens::MoveX(transform, 10, 1))->SetLoops(3);
    // The second loop starts x from 0 again and passes the callback at time 0 once more, hence 2.5
    // and a count of 2.
    Run(5);  // 1.25 s: second loop, a quarter in
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(atStart, 2);
    Run(7);
    EXPECT_EQ(X(), 10);
    // The end of the third loop does not begin a fourth, so the callback at time 0 is not fired
    // again.
    EXPECT_EQ(atStart, 3);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, ASequenceCanPlayOtherSequencesAsItsItems)
{
    auto opening = Tweens::Sequence(world);
    opening->Append(Tweens::MoveX(transform, 4, 1))->InsertCallback(0.5f, Note("half"));
    auto reveal = Tweens::Sequence(world);
    reveal->Append(Tweens::MoveY(transform, 2, 1));
    auto both = Tweens::Sequence(world);
    // The two inner sequences make a pass of 2 s, and with the way back the whole lasts 4 s, or 16
    // frames.
    both->Append(opening)->Append(reveal)->SetLoops(2, LoopType::Yoyo)->OnComplete(Note("done"));
    Run(6);
    // At 1.5 s the opening is finished and the reveal is half done.
    EXPECT_EQ(transform.GetPosition(), Vector3(4, 1, 0));
    Run(10);
    EXPECT_EQ(transform.GetPosition(), Vector3::Zero());
    // "half" sits at 0.5 s. Going back, that place is passed at 4 - 0.5 = 3.5 s, which is frame
    // 14.
    EXPECT_EQ(log, (std::vector<std::string>{"half@2", "half@14", "done@16"}));
    EXPECT_FALSE(opening->IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd)
{
    for (const bool complete : {false, true})
    {
        SCOPED_TRACE(complete);
        transform.SetPosition(Vector3::Zero());
        int completed = 0, killed = 0, between = 0;
        auto tween =
            Tweens::MoveX(transform, 10, 1)->OnComplete([&] { ++completed; })->OnKill([&] { ++killed; });
        auto seq = Tweens::Sequence(world);
        // The callback and the interval lie after the move, so at 0.5 s the sequence still has
        // items ahead that a jump to the end must pass over.
        seq->Append(Tweens::MoveY(transform, 4, 1))->AppendCallback([&] { ++between; })->AppendInterval(1);
        Run(2);
        tween->Kill(complete);
        seq->Kill(complete);
        // Killed at 0.5 s, the values stay halfway at 5 and 2, or jump to their targets of 10 and
        // 4.
        EXPECT_EQ(transform.GetPosition(), complete ? Vector3(10, 4, 0) : Vector3(5, 2, 0));
        EXPECT_EQ(completed, complete ? 1 : 0);
        // OnKill runs either way, while OnComplete needs the jump to the end.
        EXPECT_EQ(killed, 1);
        EXPECT_EQ(between, 0);  // a sequence's own items stay quiet when it jumps
        EXPECT_FALSE(tween->IsActive());
        EXPECT_FALSE(seq->IsActive());
        const Vector3 after = transform.GetPosition();
        // Further frames must neither move the object nor call OnKill a second time.
        Run(4);
        EXPECT_EQ(transform.GetPosition(), after);
        EXPECT_EQ(killed, 1);
    }
}

TEST_F(TweenTest, LifecycleCallbacksFireOncePerEvent)
{
    int starts = 0, updates = 0, steps = 0, completes = 0, kills = 0;
    Tweens::MoveX(transform, 10, 0.5f)
        ->SetLoops(2)
        ->OnStart([&] { ++starts; })
        ->OnUpdate([&] { ++updates; })
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { ++completes; })
        ->OnKill([&] { ++kills; });
    Run(6);
    EXPECT_EQ(starts, 1);
    // Two loops of 0.5 s take four of the six frames, and there is one update for each of those.
    // The start is reported once, not per loop, and a tween that ends by itself also reports its
    // kill.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectDiesSilentlyAndItsSequenceGoesOn)
{
    SceneObject* doomed = world.CreateObject("Doomed");
    int calls = 0;
    // Both callbacks raise the same counter, so a count of 0 shows that neither ran.
    auto lone =
        Tweens::MoveX(doomed->GetTransform(), 5, 1)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
    auto seq = Tweens::Sequence(world);
    seq->Append(Tweens::MoveY(doomed->GetTransform(), 5, 1))->Join(Tweens::MoveX(transform, 10, 1));
    // The tweens are already running when their object is destroyed.
    Run(1);
    world.Destroy(doomed);
    Run(6);
    EXPECT_FALSE(lone->IsActive());
    EXPECT_EQ(calls, 0);
    // The joined move has a living target and must still arrive, although the item beside it has
    // lost its own.
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatTargetsTweens)
{
    SceneObject* other = world.CreateObject("Other");
    Tweens::MoveX(transform, 10, 1);
    Tweens::Scale(transform, 3.0f, 1);
    auto others = Tweens::MoveX(other->GetTransform(), 10, 1);
    Run(1);
    // `true` jumps the killed tweens to their ends. The count of 2 takes in the move and the scale
    // of this transform but not the other object's move.
    EXPECT_EQ(Tweens::KillTweensOf(transform, true), 2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(transform.GetLocalScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(others->IsActive());
}

TEST_F(TweenTest, PausePlayAndRestartControlATweenKeptAfterCompletion)
{
    // Normally a tween stops being active when it completes. Turning that off lets it stay and be
    // restarted below.
    auto tween = Tweens::MoveX(transform, 10, 1)->SetAutoKill(false);
    Run(2);
    tween->Pause();
    // Paused frames do not count: x is still 5 afterwards, and two more frames are enough to
    // finish.
    Run(2);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Run(2);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    // Restart puts the start value back at once and sets the tween playing, with no call to Play.
    tween->Restart();
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(tween->IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTest, ASequenceAloneDrivesItsTweens)
{
    LogCapture capture;
    auto inner = Tweens::MoveX(transform, 10, 1);
    auto seq = Tweens::Sequence(world);
    // From here the sequence moves `inner` on, so pausing the sequence holds it too.
    seq->Append(inner);
    seq->Pause();
    Run(2);
    EXPECT_EQ(X(), 0);  // not ticked on its own
    // An item cannot be killed by itself: the call only logs a warning, and the tween stays in the
    // sequence to finish below.
    inner->Kill();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inside a sequence"));
    EXPECT_TRUE(inner->IsActive());

    // A tween that already runs cannot be placed.
    auto running = Tweens::MoveY(transform, 3, 1);
    // One frame is enough for the tween to count as started.
    Run(1);
    Tweens::Sequence(world)->Append(running);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "already started"));
    seq->Play();
    Run(4);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, TimeScaleSlowsGameTimeTweensButNotRealTimeOnes)
{
    // Four frames are 1 s of real time but only 0.5 s or 0 s of game time, so the game tween
    // reaches 5 or stays at 0 while the real one arrives.
    for (const float scale : {0.5f, 0.0f})
    {
        SCOPED_TRACE(scale);
        World w;
        w.GetTweens().SetDefaultEase(Ease::Linear);
        w.GetTime().timeScale = scale;
        Transform& game = w.CreateObject("Game")->GetTransform();
        Transform& real = w.CreateObject("Real")->GetTransform();
        Tweens::MoveX(game, 10, 1);
        // `true` puts this tween on real time, which the time scale does not touch.
        Tweens::MoveX(real, 10, 1)->SetUpdate(true);
        for (int i = 0; i < 4; ++i)
            w.Tick(0.25);
        EXPECT_EQ(real.GetPosition().x, 10);
        EXPECT_FLOAT_EQ(game.GetPosition().x, 10 * scale);
    }
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrAddWholeTurns)
{
    // From 350 to 10 the short way is 20 degrees through 0, so halfway the rotation is the
    // identity.
    transform.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(transform, {0, 10, 0}, 1);
    SceneObject* wheel = world.CreateObject("Wheel");
    // The added angle is taken whole: a quarter of 730 is 182.5 degrees, and the end is two full
    // turns plus 10. The short way would only ever have turned by 10.
    Tweens::Rotate(wheel->GetTransform(), {0, 0, 730}, 1, RotateMode::AddWorld);
    Run(1);
    // Measures the angle between two rotations, since different Euler angles can describe the same
    // one.
    EXPECT_LT(Quaternion::Angle(wheel->GetTransform().GetRotation(), Quaternion::Euler(0, 0, 182.5f)), 0.05f);
    Run(1);
    EXPECT_LT(Quaternion::Angle(transform.GetRotation(), Quaternion::Identity()),
              0.05f);  // through 0, not 180
    Run(2);
    EXPECT_LT(Quaternion::Angle(transform.GetRotation(), Quaternion::Euler(0, 10, 0)), 0.05f);
    EXPECT_LT(Quaternion::Angle(wheel->GetTransform().GetRotation(), Quaternion::Euler(0, 0, 10)), 0.05f);
}

TEST_F(TweenTest, AJumpArcsOnTopOfTheMoveAndLandsOnTheTarget)
{
    Tweens::Jump(transform, {4, 0, 2}, 2, 1, 1);
    Run(2);
    // Half of the straight way to (4, 0, 2) is (2, 0, 1), and the arc of height 2 is added to y.
    EXPECT_EQ(transform.GetPosition(), Vector3(2, 2, 1));  // top of the arc halfway
    Run(2);
    EXPECT_EQ(transform.GetPosition(), Vector3(4, 0, 2));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthIsReproducibleAndComesHome)
{
    // Records the camera for 50 frames of 0.02 s. That is 1 s, longer than the shake of 0.7 s, so
    // the last entries show where the camera comes to rest.
    auto shake = [](World& w)
    {
        Transform& camera = w.CreateObject("Camera")->GetTransform();
        camera.SetPosition({1, 2, 3});
        Tweens::ShakePosition(camera, 0.7f, 0.2f, 50, 90, true);
        std::vector<Vector3> path;
        for (int i = 0; i < 50; ++i)
        {
            w.Tick(0.02);
            path.push_back(camera.GetPosition());
        }
        return path;
    };
    World other;
    other.GetTweens().SetDefaultEase(Ease::Linear);
    // The same shake in two separate worlds must give equal paths, so its randomness may not
    // depend on what ran before.
    const std::vector<Vector3> path = shake(world), again = shake(other);
    EXPECT_EQ(path, again);
    float widest = 0;
    for (const Vector3& p : path)
        widest = std::max(widest, Vector3::Distance(p, {1, 2, 3}));
    // Without a lower limit, a camera that never moved would pass the other checks.
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.2f + 1e-5f);
    EXPECT_EQ(path.back(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, FadeFillAndValueTweensDriveTheirTargets)
{
    Panel* panel = object->AddComponent<Panel>();
    float value = -1;
    Color tint;
    Tweens::Fade(*panel, 0, 1);
    Tweens::Fill(*panel, 1, 1);
    Tweens::Value(*panel, 10.0f, 20.0f, 1, [&](float v) { value = v; });
    // This form reads its start from a getter: from white to clear, alpha goes from 1 to 0 and is
    // 0.5 halfway.
    Tweens::Value(
        *panel, [&] { return Color::White(); }, [&](Color c) { tint = c; }, Color::Clear(), 1);
    Run(2);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    EXPECT_FLOAT_EQ(panel->fill, 0.5f);
    EXPECT_FLOAT_EQ(value, 15);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    world.Destroy(panel);
    Run(3);
    EXPECT_FLOAT_EQ(value, 17.5f);  // the frame the panel went still ran its tweens
    // The four tweens belonged to the panel, so none is left once it is gone, even those that only
    // feed a lambda.
    EXPECT_EQ(world.GetTweens().GetActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenStillEndsWhileAThrowingSetterEndsItsTween)
{
    LogCapture capture;
    int setterCalls = 0;
    // Throws on the first value it is given. Two frames are run, so a single call shows that the
    // tween was ended and not tried again.
    auto broken = Tweens::Value(world, 0.0f, 1.0f, 1,
                                [&](float)
                                {
                                    ++setterCalls;
                                    throw std::runtime_error("setter broke");
                                });
    int killed = 0;
    auto tween = Tweens::MoveX(transform, 10, 0.5f)
                     ->OnComplete([] { throw std::runtime_error("tween broke"); })
                     ->OnKill([&] { ++killed; });
    Run(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "tween broke"));
    EXPECT_EQ(X(), 10);
    // The exception from OnComplete keeps neither the final value nor the OnKill callback from
    // arriving.
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "setter broke"));
    EXPECT_EQ(setterCalls, 1);
    EXPECT_FALSE(broken->IsActive());
}
