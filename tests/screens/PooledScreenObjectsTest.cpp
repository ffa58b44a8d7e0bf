// The pools the shipped start scene lays out: made once the asset table is in, from the shipped
// templates, each handing out its own pooled class.
#include <gtest/gtest.h>

#include "../shell/StartSceneFixture.h"
#include "gameplay/DressShoes.h"
#include "gameplay/FlatClothes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "resources/PrefabPoolManager.h"
#include "screens/EmojiIcon.h"
#include "screens/LightBallEffect.h"
#include "screens/SmileIcon.h"

using namespace Mirova;

namespace
{

class PooledScreenObjectsTest : public ShellTest::StartSceneFixture
{
};

// Takes one copy out of a pool and puts it back. The pool must be untouched on entry and is full
// again at the end, so the totals checked later still hold.
template <class T>
void ExpectPool(PrefabPoolManager& pools, int key, int count, const char* name, bool screenObject = true)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(pools.IsInPool(key));
    // For smile_icon with 10 copies the text is "smile_icon T10-U0:F10": ten in total, none in
    // use, ten free.
    EXPECT_EQ(pools.Pools.at(key)->ToString(),
              std::string(name) + " T" + std::to_string(count) + "-U0:F" + std::to_string(count));
    EXPECT_EQ(pools.PoolInfoDictionary.at(key), name);
    T* copy = pools.Spawn<T>(key);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AssetId, key);
    EXPECT_TRUE(copy->GetSceneObject().IsActiveInHierarchy());
    if (screenObject)
    {
        // The template keyword is needed because the type of copy depends on T; without it the
        // angle bracket would be read as a comparison.
        EXPECT_NE(copy->GetSceneObject().template GetComponent<Engine::RectTransform>(), nullptr);
        EXPECT_NE(copy->GetSceneObject().template GetComponent<Engine::Image>(), nullptr);
    }
    pools.Despawn(copy);
    // A despawned copy is switched off but not destroyed, so it can still be read here and counts
    // as free again.
    EXPECT_FALSE(copy->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(pools.Pools.at(key)->FreeCount(), count);
}

TEST_F(PooledScreenObjectsTest, TheStartScenePoolsAreMadeFromTheShippedTemplatesOnceTheAssetTableIsIn)
{
    // Created before Start, so that messages logged while the pools are being made are caught as
    // well.
    Engine::LogCapture log;
    Start();
    PrefabPoolManager* pools = PrefabPoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedurePreload>() && AllLoaded(); }));

    // 10 + 10 + 3, and one copy of each of the 64 dressing-room display objects.
    EXPECT_EQ(pools->GetTotalCount(), 87);
    ExpectPool<SmileIcon>(*pools, 13001, 10, "smile_icon");
    ExpectPool<EmojiIcon>(*pools, 13002, 10, "emoji_icon");
    ExpectPool<LightBallEffect>(*pools, 12011, 3, "fx_light_ball");
    // Keys 16001 to 16064 cover the 64 dressing-room objects. The four checks take both ends and
    // the step from 16032 to 16033, where the class changes from FlatClothes to DressShoes. They
    // pass false because the RectTransform and Image checks are meant for screen objects.
    ExpectPool<FlatClothes>(*pools, 16001, 1, "flat_beach_1", false);
    ExpectPool<FlatClothes>(*pools, 16032, 1, "flat_pirate_2", false);
    ExpectPool<DressShoes>(*pools, 16033, 1, "shoes_beach_1", false);
    ExpectPool<DressShoes>(*pools, 16064, 1, "shoes_pirate_2", false);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "PrefabPoolManager"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Pool"));

    // The pools stay with the start scene when the catwalk scene comes in.
    Preload().LoadingFinish();
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedureCatwalk>(); }));
    EXPECT_EQ(PrefabPoolManager::Instance(), pools);
    EXPECT_EQ(pools->GetTotalCount(), 87);
    // Comparing pointers and counts is not enough: a pool must still hand out a copy after the
    // change of scene.
    EXPECT_NE(pools->Spawn(13001), nullptr);
}

}  // namespace
