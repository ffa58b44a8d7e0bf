/*
 * Checks the playback state of particle systems: clock, particle count and number of starts, both
 * for one system and for an effect with a child system. Every test builds the same two-system
 * effect, varying only looping and playing on awake, and moves time on with World::Tick. Play,
 * Stop and switching the object off and on are then judged by what the root and the child report.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// An effect of two systems: the root's and a child's.
SceneObject* MakeEffect(World& world, bool loop, bool playOnAwake = true)
{
    nlohmann::json effect = nlohmann::json::parse(R"({
        "name": "fx",
        "components": [{"type": "ParticleSystem", "duration": 0.5, "burstCount": 12,
                        "startColor": [1, 0.5, 0, 1], "startSize": 0.2}],
        "children": [{"name": "sparks", "components": [{"type": "ParticleSystem", "duration": 0.5, "burstCount": 3}]}]
    })");
    // Only the root's looping is set, so the child keeps its default. Play on awake is set on
    // both, so that neither starts by itself when it is off.
    effect["components"][0]["loop"] = loop;
    effect["components"][0]["playOnAwake"] = playOnAwake;
    effect["children"][0]["components"][0]["playOnAwake"] = playOnAwake;
    return world.Instantiate(effect);
}

ParticleSystem& Root(SceneObject* fx)
{
    return *fx->GetComponent<ParticleSystem>();
}
ParticleSystem& Child(SceneObject* fx)
{
    return *fx->Find("sparks")->GetComponent<ParticleSystem>();
}
}  // namespace

TEST(EngineParticleSystem, PlaysOnAwakeForItsDurationThenStops)
{
    World world;
    SceneObject* fx = MakeEffect(world, false);
    ParticleSystem& ps = Root(fx);
    EXPECT_FLOAT_EQ(ps.duration, 0.5f);
    EXPECT_EQ(ps.startColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(ps.startSize, 0.2f);
    EXPECT_TRUE(ps.IsPlaying());
    // The burst is out as soon as the object exists, before any tick.
    EXPECT_EQ(ps.GetParticleCount(), 12);
    world.Tick(0.3);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_NEAR(ps.GetTime(), 0.3f, 1e-5);
    // The clock would stand at 0.6, past the duration of 0.5, so the system stops and its
    // particles are gone.
    world.Tick(0.3);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.GetParticleCount(), 0);
    EXPECT_EQ(ps.GetPlayCount(), 1);
}

TEST(EngineParticleSystem, ALoopingSystemWrapsItsClock)
{
    World world;
    ParticleSystem& ps = Root(MakeEffect(world, true));
    world.Tick(0.3);
    world.Tick(0.3);
    EXPECT_TRUE(ps.IsPlaying());
    // The time past the end is kept instead of starting at zero: 0.6 - 0.5 = 0.1.
    EXPECT_NEAR(ps.GetTime(), 0.1f, 1e-4);
}

TEST(EngineParticleSystem, ClearThenPlayRestartsTheWholeEffect)
{
    World world;
    SceneObject* fx = MakeEffect(world, false, false);
    ParticleSystem& ps = Root(fx);
    EXPECT_FALSE(ps.IsPlaying()) << "playOnAwake off";
    ps.Play();
    EXPECT_TRUE(Child(fx).IsPlaying()) << "Play reaches the systems below";
    world.Tick(0.2);
    ps.Play();
    EXPECT_NEAR(ps.GetTime(), 0.2f, 1e-5) << "Play on a playing system goes on";

    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.GetParticleCount(), 12) << "stopped particles stay until cleared";
    ps.Clear();
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FLOAT_EQ(ps.GetTime(), 0);
    // Three calls of Play make two starts, because the one on the playing system is not counted.
    // The child was started both times along with the root.
    EXPECT_EQ(ps.GetPlayCount(), 2);
    EXPECT_EQ(Child(fx).GetPlayCount(), 2);

    // Stops the child alone while the root plays on, so a Play that reached downwards would start
    // it again.
    Child(fx).Stop();
    ps.Play(false);
    EXPECT_FALSE(Child(fx).IsPlaying()) << "withChildren false leaves the others";
}

TEST(EngineParticleSystem, SwitchingTheObjectOffAndOnRestartsIt)
{
    World world;
    SceneObject* fx = MakeEffect(world, false);
    world.Tick(0.3);
    // Unlike Stop, switching the object off also removes the particles at once.
    fx->SetActive(false);
    EXPECT_FALSE(Root(fx).IsPlaying());
    EXPECT_EQ(Root(fx).GetParticleCount(), 0);
    fx->SetActive(true);
    EXPECT_TRUE(Root(fx).IsPlaying());
    EXPECT_FLOAT_EQ(Root(fx).GetTime(), 0);
    // One start on awake and one on switching the object back on, which reaches the child too.
    EXPECT_EQ(Child(fx).GetPlayCount(), 2);
}
