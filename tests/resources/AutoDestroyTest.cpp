/*
 * These tests step a world in fixed frames and watch when AutoDestroy removes an effect and how it
 * fades the mesh's vertex alpha on the way. Effects are built from JSON as templates would be, and
 * RunTo both advances the time and samples the alpha. An ordinary effect ends destroyed, while a
 * pooled one ends hidden in its pool with its state reset, ready to run the same course again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "resources/AutoDestroy.h"
#include "resources/PrefabPoolManager.h"
#include "shell/GameComponents.h"

using namespace Mirova;
using nlohmann::json;

namespace
{

constexpr double kFrame = 1.0 / 50;  // exact steps of 0.02 s

class AutoDestroyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterGameComponents();
        // This counter is static and would carry over from earlier tests, so it is put back to its
        // starting value.
        PrefabPoolManager::HashKeyIndex = std::numeric_limits<int>::min();
    }

    // An effect as the effect templates write it; `pooled` adds a pooled component with `key`.
    static json Effect(float delay, bool fade, bool withMesh, int key = 0)
    {
        json components =
            json::array({json{{"type", "AutoDestroy"}, {"delayTime", delay}, {"fadout", fade}}});
        if (withMesh)
            components.push_back({{"type", "MeshFilter"}, {"vertexCount", 4}});
        // A key of 0 means "not pooled", so a pooled effect needs a nonzero key.
        if (key != 0)
            components.push_back({{"type", "ActivatablePoolPrefabBase"}, {"AssetId", key}});
        return {{"name", "fx"}, {"components", components}};
    }

    // Runs frames until `seconds` of game time have passed since the effect was made.
    void RunTo(double seconds)
    {
        // The half frame absorbs rounding in the summed time. For 3.1 s the loop still runs at
        // 3.08 (3.09 < 3.1) and stops at 3.10 (3.11 is not less), which makes 155 frames.
        while (elapsed + kFrame / 2 < seconds)
        {
            world.Tick(kFrame);
            elapsed += kFrame;
            // An empty colour list means that the fade has not written to the mesh yet, so
            // sampling starts with the first faded frame.
            if (mesh && !mesh->colors.empty())
                alphas.push_back({elapsed, mesh->colors.front().a});
        }
    }

    Engine::World world;
    double elapsed = 0;
    // Shared ownership keeps the mesh readable after the effect that used it is destroyed.
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::pair<double, float>> alphas;  // (time, alpha of the first vertex)
};

struct RemovalCase
{
    const char* name;
    bool fade;
    bool withMesh;
    double stillThereAt;
    double goneAt;
};

TEST_F(AutoDestroyTest, TheEffectIsDestroyedAfterItsDelayAndItsFade)
{
    // With a delay of 2 s, only the fading mesh gets the extra second. Without a fade, or with
    // nothing to fade, removal comes right after the delay. The two times of each case bracket the
    // expected moment.
    const RemovalCase cases[] = {
        {"fading mesh", true, true, 2.95, 3.1},
        {"no fade", false, true, 1.95, 2.05},
        {"fade without a mesh", true, false, 1.95, 2.05},
    };
    for (const RemovalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The world carries on between cases, but the clock restarts because each delay counts
        // from the creation of its own effect.
        elapsed = 0;
        alphas.clear();
        Engine::SceneObject* object = world.Instantiate(Effect(2, c.fade, c.withMesh));
        ASSERT_NE(object, nullptr);
        Engine::Ref<Engine::SceneObject> effect(object);
        mesh = c.withMesh ? object->GetComponent<Engine::MeshFilter>()->GetSharedMesh() : nullptr;
        RunTo(c.stillThereAt);
        EXPECT_TRUE(effect);
        RunTo(c.goneAt);
        EXPECT_FALSE(effect);
    }
}

TEST_F(AutoDestroyTest, TheFadeTakesTheVertexAlphaFromOneDownOverTheLastSecond)
{
    Engine::SceneObject* object = world.Instantiate(Effect(2, true, true));
    mesh = object->GetComponent<Engine::MeshFilter>()->GetSharedMesh();
    RunTo(1.95);
    EXPECT_TRUE(alphas.empty()) << "the mesh is untouched before the delay";
    RunTo(3.1);
    // One second of fade at 0.02 s per frame gives about 50 samples, so more than 40 leaves a
    // margin. The assertion also guards the front() and back() reads below.
    ASSERT_GT(alphas.size(), 40u);
    EXPECT_NEAR(alphas.front().first, 2.0, 0.03);
    EXPECT_FLOAT_EQ(alphas.front().second, 1.0f);
    for (std::size_t i = 1; i < alphas.size(); ++i)
        EXPECT_LE(alphas[i].second, alphas[i - 1].second) << "at " << alphas[i].first;
    EXPECT_NEAR(alphas[alphas.size() / 2].second, 0.5f, 0.1f);
    EXPECT_LT(alphas.back().second, 0.05f);
    EXPECT_EQ(mesh->colors.size(), 4u) << "one colour per vertex";
}

TEST_F(AutoDestroyTest, APooledEffectGoesBackToItsPoolWithItsClockResetAndFadesAgainInItsNextLife)
{
    Engine::SceneObject* managerObject = world.CreateObject("PrefabPoolManager");
    auto* pools = managerObject->AddComponent<PrefabPoolManager>();
    // A template lies dormant, as layout templates do, so its own AutoDestroy never runs.
    json dormant = Effect(2, true, true, 777);
    dormant["active"] = false;
    Engine::SceneObject* source = world.Instantiate(dormant);
    pools->CreatePool(source->GetComponent<PoolPrefabBase>(), 1, false);

    PoolPrefabBase* copy = pools->Spawn(777);
    ASSERT_NE(copy, nullptr);
    Engine::Ref<Engine::SceneObject> effect(&copy->GetSceneObject());
    auto* autoDestroy = effect->GetComponent<AutoDestroy>();
    mesh = effect->GetComponent<Engine::MeshFilter>()->GetSharedMesh();
    // Two lives are run because a clock or mesh that was not reset would only show in the second.
    // The times are relative to the start of each life.
    for (int life = 0; life < 2; ++life)
    {
        SCOPED_TRACE(life);
        const double start = elapsed;
        RunTo(start + 2.95);
        EXPECT_TRUE(effect->IsActiveSelf());
        EXPECT_EQ(pools->Pools.at(777)->UsedCount(), 1);
        RunTo(start + 3.1);
        ASSERT_TRUE(effect) << "a pooled effect is never destroyed";
        EXPECT_FALSE(effect->IsActiveSelf());
        EXPECT_EQ(effect->GetParent(), managerObject);
        EXPECT_EQ(pools->Pools.at(777)->FreeCount(), 1);
        EXPECT_FLOAT_EQ(autoDestroy->time, 0.0f);
        EXPECT_TRUE(mesh->colors.empty()) << "the mesh is back as it started";
        // This begins the next life. Getting the same copy back shows that the pool reused it
        // instead of making a new one.
        ASSERT_EQ(pools->Spawn(777), copy);
    }
}

}  // namespace
