/*
 * These tests exercise PrefabPoolManager from creating pools to handing out, taking back, purging
 * and forgetting copies. Pools are found by an integer key that each copy carries in AssetId,
 * which is how a returned copy finds its way home. Some tests build pools directly from templates
 * made in code; others let Init read them from layout fields, which leads through the asset table
 * to template files in a temporary resource folder. Logged warnings and errors are checked
 * wherever the manager refuses something or carries on without it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "resources/ActivatablePoolPrefabBase.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "resources/PrefabPoolManager.h"
#include "shell/GameComponents.h"

using namespace Mirova;
using Engine::SceneObject;

namespace
{

constexpr int kShelfKey = 500;

// Writes down the pool's calls, on top of the hide/show of its base.
class RecordingPrefab final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(RecordingPrefab)

public:
    void OnInit(PrefabPoolManager& manager) override
    {
        // The base runs first in each override, so hiding, showing and transform caching work as
        // for a normal pooled prefab, and the entry is written only after the base call returns.
        ActivatablePoolPrefabBase::OnInit(manager);
        calls.push_back("Init");
    }
    void OnSpawn(PrefabPoolManager& manager) override
    {
        ActivatablePoolPrefabBase::OnSpawn(manager);
        calls.push_back("Spawn");
    }
    void OnDeSpawn(PrefabPoolManager& manager) override
    {
        ActivatablePoolPrefabBase::OnDeSpawn(manager);
        calls.push_back("DeSpawn");
    }
    std::vector<std::string> calls;
};

// Serves only as a wrong type to ask for: no pool in these tests holds it.
class OtherPrefab final : public PoolPrefabBase
{
    MIROVA_COMPONENT(OtherPrefab)
};

class PrefabPoolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterGameComponents();
        // Run-time keys count up from this static value, and the tests compare them as exact
        // numbers, so each test has to start from the smallest integer.
        PrefabPoolManager::HashKeyIndex = std::numeric_limits<int>::min();
        Engine::DataPaths::SetResourceRoot(resourceRoot.Path());
        // The framework components, including the resource ones, are in place before any manager
        // is added, since Init has to load templates through them.
        SceneObject* framework = world.CreateObject("GameRoot");
        framework->AddComponent<Framework::EventComponent>();
        framework->AddComponent<Framework::ResourceComponent>();
        framework->AddComponent<AssetResourceComponent>();
        startScene = world.CreateObject("StartScene");
    }
    void TearDown() override
    {
        // The provider is reset while the table it registered with still exists, and then the
        // table goes. Clearing the resource root afterwards stops later tests from using this
        // test's temporary folder.
        AssetTableXMLProvider::ResetForTests();
        AssetTable::DestroyInstance();
        Engine::DataPaths::SetResourceRoot({});
    }

    PrefabPoolManager& AddManager(const nlohmann::json& fields = nlohmann::json::object())
    {
        // Works on a copy of the caller's fields so that "type" can be added, overwriting any
        // value given there.
        nlohmann::json component = fields;
        component["type"] = "PrefabPoolManager";
        nlohmann::json object = {{"name", "PrefabPoolManager"},
                                 {"components", nlohmann::json::array({component})}};
        // The manager sits below startScene rather than at the top, so that a copy placed under
        // the manager's parent can be told from one placed under nothing.
        SceneObject* holder = world.Instantiate(object, startScene, "test layout");
        manager = holder->GetComponent<PrefabPoolManager>();
        return *manager;
    }
    RecordingPrefab* MakeTemplate(const std::string& name, int key)
    {
        SceneObject* object = world.CreateObject(name);
        auto* prefab = object->AddComponent<RecordingPrefab>();
        // The AssetId is the key that CreatePool files the pool under, so two templates given the
        // same number compete for it.
        prefab->AssetId = key;
        return prefab;
    }
    void WriteResource(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories((resourceRoot.Path() / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it. Binary mode keeps line endings as given.
        std::ofstream(resourceRoot.Path() / relative, std::ios::binary) << text;
    }
    // Asset-table rows for files below Prefabs/Test: {id, name without extension, extension}.
    void WriteAssetTable(const std::vector<std::tuple<int, std::string, std::string>>& rows)
    {
        std::string xml = "<AssetTable><AssetInfos>";
        // The names are pasted into the XML as they are, so they must not contain quotes,
        // ampersands or angle brackets. The path maps to the folder Prefabs/Test below the
        // resource root, where WriteResource puts the files.
        for (const auto& [id, name, ext] : rows)
            xml += "<AssetInfo AID=\"" + std::to_string(id) + "\" NWE=\"" + name +
                   "\" RPA=\"Assets/GameMain/Resources/Prefabs/Test\" EXT=\"" + ext + "\"/>";
        xml += "</AssetInfos></AssetTable>";
        // Only the first Init has an effect until the provider is reset, so a test must pass all
        // its rows in one call.
        AssetTableXMLProvider::Init(xml);
    }
    static std::string PooledTemplate(const std::string& name, const std::string& type, int assetId)
    {
        // The type must be a registered component name, because the world creates the component
        // from this text.
        const nlohmann::json component = {{"type", type}, {"AssetId", assetId}};
        return nlohmann::json{{"name", name}, {"components", nlohmann::json::array({component})}}.dump();
    }
    void Frame() { world.Tick(1.0 / 45); }

    TempFolder resourceRoot;
    Engine::World world;
    SceneObject* startScene = nullptr;
    PrefabPoolManager* manager = nullptr;
};

TEST_F(PrefabPoolManagerTest, APoolOfTenHandsOutTwelveWithoutReturnsAndKeepsTwelveIdleOnceAllAreBack)
{
    PrefabPoolManager& pools = AddManager();
    // CreatePool returns false when the template keeps its own key and true when it had to be
    // given a new one.
    ASSERT_FALSE(pools.CreatePool(MakeTemplate("shelf_item", kShelfKey), 10, false));
    const PrefabPool& pool = *pools.Pools.at(kShelfKey);
    // The text gives the total, the used and the free count: ten made up front, none out, ten
    // waiting.
    EXPECT_EQ(pool.ToString(), "shelf_item T10-U0:F10");

    std::vector<PoolPrefabBase*> out;
    // Two more than the pool was filled with, so the last two calls have to make new copies
    // instead of failing.
    for (int i = 0; i < 12; ++i)
        out.push_back(pools.Spawn(kShelfKey));
    // A set drops repeats, so a size of 12 proves that no copy was handed out twice.
    EXPECT_EQ(std::set<PoolPrefabBase*>(out.begin(), out.end()).size(), 12u);
    EXPECT_EQ(pool.ToString(), "shelf_item T12-U12:F0");
    for (PoolPrefabBase* copy : out)
    {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(copy->AssetId, kShelfKey);
    }
    // Copies made up front wait below the manager; extra ones start below the manager's parent.
    EXPECT_EQ(out[0]->GetSceneObject().GetParent(), &pools.GetSceneObject());
    EXPECT_EQ(out[11]->GetSceneObject().GetParent(), startScene);

    // The pool does not shrink back to its first size: the two extra copies stay as well, giving
    // T12-U0:F12.
    for (PoolPrefabBase* copy : out)
        pools.Despawn(copy);
    EXPECT_EQ(pool.ToString(), "shelf_item T12-U0:F12");
    EXPECT_EQ(pools.GetTotalCount(), 12);
    for (PoolPrefabBase* copy : out)
    {
        EXPECT_FALSE(copy->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(copy->GetSceneObject().GetParent(), &pools.GetSceneObject());
    }
}

TEST_F(PrefabPoolManagerTest, TheCopyReturnedLastGoesOutFirstAndEachCopySeesInitOnceThenSpawnAndDeSpawn)
{
    PrefabPoolManager& pools = AddManager();
    pools.CreatePool(MakeTemplate("shelf_item", kShelfKey), 2, false);
    // Spawn returns the base type. The cast is valid because the copies are made from a
    // RecordingPrefab template.
    auto* a = static_cast<RecordingPrefab*>(pools.Spawn(kShelfKey));
    auto* b = static_cast<RecordingPrefab*>(pools.Spawn(kShelfKey));
    pools.Despawn(a);
    pools.Despawn(b);
    // The free list works as a stack: a is returned, then b on top of it, so b goes out first and
    // a second.
    EXPECT_EQ(pools.Spawn(kShelfKey), b);
    EXPECT_EQ(pools.Spawn(kShelfKey), a);
    // Init is written once although a went out twice, so one-time set-up belongs there and per-use
    // set-up in Spawn.
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Init", "Spawn", "DeSpawn", "Spawn"}));
    EXPECT_EQ(a->CachedTransform(), &a->GetTransform());
}

TEST_F(PrefabPoolManagerTest, ReturningACopyTwiceIsRefusedSoItIsNeverHandedOutTwice)
{
    PrefabPoolManager& pools = AddManager();
    pools.CreatePool(MakeTemplate("shelf_item", kShelfKey), 1, false);
    auto* copy = static_cast<RecordingPrefab*>(pools.Spawn(kShelfKey));
    pools.Despawn(copy);
    // The capture starts after the first, valid return, so the warning must come from the second
    // one.
    Engine::LogCapture log;
    pools.Despawn(copy);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is in the pool already"));
    EXPECT_EQ(pools.Pools.at(kShelfKey)->FreeCount(), 1);
    EXPECT_EQ(copy->calls.back(), "DeSpawn");
    // The list is still Init, Spawn, DeSpawn: the refused return did not run DeSpawn again.
    EXPECT_EQ(copy->calls.size(), 3u);

    PoolPrefabBase* first = pools.Spawn(kShelfKey);
    // Had the double return put the copy on the free list twice, this call would hand out the copy
    // that first already holds. The pool is empty by now, so it makes a new one.
    PoolPrefabBase* second = pools.Spawn(kShelfKey);
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
}

TEST_F(PrefabPoolManagerTest, ATemplateWhoseKeyIsTakenGetsRunTimeKeysCountingUpFromTheSmallestIntegerPlusOne)
{
    PrefabPoolManager& pools = AddManager();
    RecordingPrefab* first = MakeTemplate("first", kShelfKey);
    RecordingPrefab* second = MakeTemplate("second", kShelfKey);
    RecordingPrefab* third = MakeTemplate("third", kShelfKey);
    EXPECT_FALSE(pools.CreatePool(first, 1, false));
    EXPECT_TRUE(pools.CreatePool(second, 1, false));
    EXPECT_TRUE(pools.CreatePool(third, 1, true));
    // The counter starts at -2147483648 and is raised before use, so the first clash gets
    // -2147483647 and the next -2147483646. Starting at the far negative end keeps such keys away
    // from ordinary positive asset ids.
    EXPECT_EQ(second->AssetId, -2147483647);
    EXPECT_EQ(third->AssetId, -2147483646);
    EXPECT_EQ(pools.PoolKeys, (std::vector<int>{kShelfKey, -2147483647, -2147483646}));
    EXPECT_EQ(pools.PoolInfo, (std::vector<std::string>{"first", "second", "third"}));
    // PoolKeys, PoolValues and PoolInfo run in parallel, in order of creation; the size is
    // asserted before index 1 is read.
    ASSERT_EQ(pools.PoolValues.size(), 3u);
    EXPECT_EQ(pools.PoolValues[1], pools.Pools.at(-2147483647));
    // Only the kept template moves below the manager.
    EXPECT_EQ(second->GetSceneObject().GetParent(), nullptr);
    EXPECT_EQ(third->GetSceneObject().GetParent(), &pools.GetSceneObject());

    // The copies carry the new key, so they come back to their own pool.
    PoolPrefabBase* copy = pools.Spawn(-2147483647);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSceneObject().GetName(), "second");
    pools.Despawn(copy);
    // Both pools must show one free copy. If the copy had kept the shared key 500, it would have
    // gone back to the first pool instead.
    EXPECT_EQ(pools.Pools.at(-2147483647)->FreeCount(), 1);
    EXPECT_EQ(pools.Pools.at(kShelfKey)->FreeCount(), 1);
}

TEST_F(PrefabPoolManagerTest, UnknownKeysAnswerNoneAndAreNotTakenBack)
{
    PrefabPoolManager& pools = AddManager();
    pools.CreatePool(MakeTemplate("shelf_item", kShelfKey), 1, false);
    Engine::LogCapture log;
    EXPECT_EQ(pools.Spawn(999), nullptr);
    EXPECT_FALSE(pools.IsInPool(999));
    EXPECT_TRUE(pools.IsInPool(kShelfKey));

    // Asking for another class hands nothing out and keeps the copy in its pool.
    EXPECT_EQ(pools.Spawn<OtherPrefab>(kShelfKey), nullptr);
    // The type check must come before the copy leaves the free list; otherwise the refused request
    // would leave the pool at U1:F0.
    EXPECT_EQ(pools.Pools.at(kShelfKey)->ToString(), "shelf_item T1-U0:F1");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "holds RecordingPrefab, not OtherPrefab"));
    EXPECT_NE(pools.Spawn<RecordingPrefab>(kShelfKey), nullptr);

    RecordingPrefab* stray = MakeTemplate("stray", 999);
    // The stray's key 999 has no pool, so it must be left as it was: no DeSpawn call, still active
    // and not moved below the manager. The null return that follows must be harmless too.
    pools.Despawn(stray);
    pools.Despawn(nullptr);
    EXPECT_TRUE(stray->calls.empty());
    EXPECT_TRUE(stray->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(stray->GetSceneObject().GetParent(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no pool for key 999"));
}

TEST_F(PrefabPoolManagerTest, PurgeDestroysIdleCopiesAndClearForgetsThePoolsButNotTheCopies)
{
    PrefabPoolManager& pools = AddManager();
    pools.CreatePool(MakeTemplate("a", 1), 3, false);
    pools.CreatePool(MakeTemplate("b", 2), 2, false);
    // A Ref turns false once its object is destroyed, so these two can be tested after the purge
    // without touching a dead pointer.
    Engine::Ref<PoolPrefabBase> used(pools.Spawn(1));
    Engine::Ref<PoolPrefabBase> idle(pools.Pools.at(2)->Free->back().Get());
    EXPECT_EQ(pools.GetTotalCount(), 5);

    pools.Purge();
    // Destruction is checked only after a frame has run, which gives the world the chance to carry
    // it out.
    Frame();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(used);
    // Of five copies, the two idle ones in pool 1 and both in pool 2 are gone, which leaves the
    // one in use.
    EXPECT_EQ(pools.GetTotalCount(), 1);
    EXPECT_EQ(pools.Pools.at(1)->UsedCount(), 1);

    // The used copy survives but no longer belongs to any pool, so whoever holds it is left to
    // deal with it.
    pools.Clear();
    Frame();
    EXPECT_TRUE(used);
    EXPECT_EQ(pools.GetTotalCount(), 0);
    EXPECT_FALSE(pools.IsInPool(1));
    EXPECT_TRUE(pools.PoolKeys.empty() && pools.PoolValues.empty() && pools.PoolInfo.empty());
}

TEST_F(PrefabPoolManagerTest, WithoutItsTemplateAnEmptyPoolAnswersNoneAndACopyDestroyedElsewhereIsSkipped)
{
    PrefabPoolManager& pools = AddManager();
    RecordingPrefab* source = MakeTemplate("shelf_item", kShelfKey);
    pools.CreatePool(source, 2, false);
    // The back of the free list is the next copy to go out. Destroying it forces Spawn to meet a
    // dead entry first, while the front copy stays usable.
    Engine::Ref<PoolPrefabBase> last(pools.Pools.at(kShelfKey)->Free->back().Get());
    Engine::Ref<PoolPrefabBase> other(pools.Pools.at(kShelfKey)->Free->front().Get());
    world.Destroy(&last->GetSceneObject());
    world.Destroy(&source->GetSceneObject());
    Frame();

    Engine::LogCapture log;
    // Spawn drops the dead entry with a warning and goes on to the next, so the caller still gets
    // a live copy.
    EXPECT_EQ(pools.Spawn(kShelfKey), other.Get());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "destroyed outside the pool"));
    // The free list is now empty and the template is gone, so nothing can be copied. The pool's
    // text shows "null" in place of the template's name, and T1-U1:F0 counts just the copy handed
    // out above.
    EXPECT_EQ(pools.Spawn(kShelfKey), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Pool PrefabSource is null"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Pool instance is null: null T1-U1:F0"));
}

TEST_F(PrefabPoolManagerTest, InitLoadsTheLayoutTemplatesByAssetIdAndSkipsAKeyThatHasAPool)
{
    // The file name has to equal the row's name plus its extension, because Init reaches the file
    // through the asset table by id.
    WriteResource("Prefabs/Test/dot#13901.prefab", PooledTemplate("dot", "RecordingPrefab", 13901));
    WriteResource("Prefabs/Test/star#13902.prefab", PooledTemplate("star", "RecordingPrefab", 13902));
    WriteAssetTable({{13901, "dot#13901", "prefab"}, {13902, "star#13902", "prefab"}});
    PrefabPoolManager& pools = AddManager(
        {{"PoolKeys", {13901, 13902}},
         {"PoolValues", {{{"PrefabSource", 13901}, {"Count", 4}}, {{"PrefabSource", 13902}, {"Count", 2}}}},
         {"PoolInfo", {"dot", "star"}}});
    EXPECT_EQ(PrefabPoolManager::Instance(), &pools);
    // Takes key 13902 before Init runs, so the layout entry with the same key has to give way.
    ASSERT_FALSE(pools.CreatePool(MakeTemplate("early", 13902), 1, false));

    pools.Init();
    // Only 13901 comes from the layout. For 13902 the early pool stays with its single copy, not
    // the two that the layout asks for, so the total is 4 + 1 = 5.
    EXPECT_EQ(pools.Pools.at(13901)->ToString(), "dot T4-U0:F4");
    EXPECT_EQ(pools.Pools.at(13902)->ToString(), "early T1-U0:F1");
    // Only the pool that Init made is entered here; the skipped key leaves no trace.
    EXPECT_EQ(pools.PoolInfoDictionary, (std::map<int, std::string>{{13901, "dot"}}));
    EXPECT_EQ(pools.GetTotalCount(), 5);
    // The template itself waits dormant, outside the pool.
    const PoolPrefabBase* dotTemplate = pools.Pools.at(13901)->PrefabSource.Get();
    ASSERT_NE(dotTemplate, nullptr);
    EXPECT_FALSE(dotTemplate->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(dotTemplate->IsActiveAndEnabled());

    // The template is dormant, yet its copy must come out active, with Init and Spawn both run on
    // it.
    auto* dot = static_cast<RecordingPrefab*>(pools.Spawn(13901));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->GetSceneObject().GetName(), "dot");
    EXPECT_TRUE(dot->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(dot->calls, (std::vector<std::string>{"Init", "Spawn"}));

    // A second Init finds every key taken.
    pools.Init();
    EXPECT_EQ(pools.GetTotalCount(), 5);
}

TEST_F(PrefabPoolManagerTest, InitLeavesOutALayoutPoolWhoseTemplateCannotBeHadAndMakesTheOthers)
{
    WriteResource("Prefabs/Test/good#13901.prefab", PooledTemplate("good", "PoolPrefabBase", 13901));
    WriteResource("Prefabs/Test/plain#13903.prefab", R"({"name": "plain", "components": []})");
    WriteResource("Prefabs/Test/notes#13904.txt", "not a template");
    // The component says 42 while the table and the layout say 13905, which sets up the mismatch
    // checked at the end.
    WriteResource("Prefabs/Test/renamed#13905.prefab", PooledTemplate("renamed", "PoolPrefabBase", 42));
    WriteAssetTable({{13901, "good#13901", "prefab"},
                     {13903, "plain#13903", "prefab"},
                     {13904, "notes#13904", "txt"},
                     {13905, "renamed#13905", "prefab"}});
    const nlohmann::json values = {{{"PrefabSource", 13901}, {"Count", 1}},
                                   {{"PrefabSource", 13902}},  // no asset-table entry
                                   {{"PrefabSource", 13903}},  // no pooled component
                                   {{"PrefabSource", 13904}},  // not an object template
                                   {{"Count", 3}},             // no template named
                                   "13901",                    // not an entry
                                   {{"PrefabSource", 13905}, {"Count", 1}}};
    Engine::LogCapture log;
    // There are eight keys but seven values and seven names, so the last key, 9, has no partner.
    // Entries pair by position: key 7 meets the value without a PrefabSource, and key 8 meets the
    // bare string.
    PrefabPoolManager& pools = AddManager({{"PoolKeys", {13901, 13902, 13903, 13904, 7, 8, 13905, 9}},
                                           {"PoolValues", values},
                                           {"PoolInfo", {"good", "a", "b", "c", "d", "e", "renamed"}}});
    pools.Init();

    // Of the seven paired entries only the first and the last can be built. The last one comes
    // after five failures, so its pool shows that a bad entry does not stop the loop.
    EXPECT_EQ(pools.Pools.size(), 2u);
    EXPECT_TRUE(pools.IsInPool(13901));
    EXPECT_TRUE(pools.IsInPool(13905));
    for (int key : {13902, 13903, 13904, 7, 8, 9})
    {
        EXPECT_FALSE(pools.IsInPool(key)) << key;
        EXPECT_EQ(pools.Spawn(key), nullptr) << key;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the asset table has no entry 13902"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no pooled component"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not an object template"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PoolValues[4] names no PrefabSource"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PoolValues[5] is not an object"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "only the first 7 pools are made"));

    // A template whose AssetId is not its key takes the key, so its copies can come back.
    PoolPrefabBase* renamed = pools.Spawn(13905);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->AssetId, 13905);
    // With AssetId still at 42, this return would find no pool. Because the key was corrected, the
    // copy is back on the free list of 13905.
    pools.Despawn(renamed);
    EXPECT_EQ(pools.Pools.at(13905)->FreeCount(), 1);
}

}  // namespace
