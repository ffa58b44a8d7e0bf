/*
 * Loads the shipped tables, configuration and a dictionary through the running game services
 * instead of calling the parsers directly. The fixture starts a world on the launcher scene with
 * its procedures emptied, so nothing is loaded until a test asks for it. A request returns at once
 * and its result arrives during later frames, which is why the tests tick the world before they
 * check anything. Results are seen through events, the log or a data module's ready state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../platform/engine/TempFolder.h"
#include "data/AssetUtility.h"
#include "data/ConfigExtension.h"
#include "data/DataBase.h"
#include "data/DataRowTypes.h"
#include "data/DataTableExtension.h"
#include "data/EntityExtension.h"
#include "data/LocalizationExtension.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LoadEvents.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"

using namespace Mirova;

namespace
{
// The start scene of the shipped content over the built resource tree.
class DataLoadingTest : public ::testing::Test
{
protected:
    // The paths are set and the component types registered before the scene loads, because the
    // scene names its components by type. A failed ASSERT here skips the test body, but TearDown
    // still runs.
    void SetUp() override
    {
        Engine::DataPaths::SetPersistentDataPath(data.Path());
        Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
        RegisterGameComponents();
        world = std::make_unique<Engine::World>();
        auto shipped = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher");
        ASSERT_TRUE(shipped);
        auto op = world->GetScenes().LoadSceneAsync(WithoutProcedures(*shipped));
        // Scene loading finishes over several frames, so the operation is checked after ten ticks
        // and not right after the call.
        Frames(10);
        ASSERT_TRUE(op->IsDone());
        ASSERT_NE(GameEntry::DataTable, nullptr);
    }
    void TearDown() override
    {
        // The world goes first, while the paths it may still use are valid. The paths are shared
        // by the whole process, so they are cleared for the next test.
        world.reset();
        Engine::DataPaths::SetResourceRoot({});
        Engine::DataPaths::SetPersistentDataPath({});
    }
    // The start scene without its procedures: they would load the same tables themselves.
    static std::shared_ptr<Engine::SceneAsset> WithoutProcedures(const Engine::SceneAsset& scene)
    {
        // Works on a deep copy, so the loaded scene asset itself stays as it was.
        auto json = std::make_unique<nlohmann::json>(scene.GetJson());
        // The component stays in the scene but keeps nothing except its type, which drops its
        // settings. The search covers components listed directly on a root, and one without a type
        // compares as an empty string and is left alone.
        for (auto& root : json->at("roots"))
            if (root.contains("components"))
                for (auto& component : root["components"])
                    if (component.value("type", "") == "ProcedureComponent")
                        component = {{"type", "ProcedureComponent"}};
        return std::make_shared<Engine::SceneAsset>(scene.GetName(), std::move(json));
    }
    void Frames(int n)
    {
        // Each tick stands for 1/45 second, so ten frames make about 0.22 seconds of game time.
        for (int i = 0; i < n; ++i)
            world->Tick(1.0 / 45);
    }

    // Declared before the world, so it is destroyed after it and the folder outlives whatever the
    // world does on its way out.
    TempFolder data;
    std::unique_ptr<Engine::World> world;
};

struct Tally
{
    int successes = 0;
    std::vector<std::string> failures;
};
}  // namespace

TEST_F(DataLoadingTest, EveryShippedTableTheConfigurationAndADictionaryLoadThroughTheServices)
{
    Tally tally;
    int requester = 0;
    // Whatever is not one of the three failures counts as a success. That holds because the
    // handler is subscribed to just the six ids listed below; another id added there would raise
    // the count.
    auto count = [&](const void*, const Framework::GameEventArgs& e) {
        if (e.GetId() == Framework::LoadDataTableFailureEventArgs::kEventId)
            tally.failures.push_back(static_cast<const Framework::LoadDataTableFailureEventArgs&>(e).ErrorMessage);
        else if (e.GetId() == Framework::LoadConfigFailureEventArgs::kEventId ||
                 e.GetId() == Framework::LoadDictionaryFailureEventArgs::kEventId)
            tally.failures.push_back("config or dictionary failed");
        else
            ++tally.successes;
    };
    Framework::EventHandler handler(count);
    for (int id : {Framework::LoadDataTableSuccessEventArgs::kEventId, Framework::LoadDataTableFailureEventArgs::kEventId,
                   Framework::LoadConfigSuccessEventArgs::kEventId, Framework::LoadConfigFailureEventArgs::kEventId,
                   Framework::LoadDictionarySuccessEventArgs::kEventId,
                   Framework::LoadDictionaryFailureEventArgs::kEventId})
        GameEntry::Event->Subscribe(id, handler);

    ConfigExtension::LoadConfig("GlobalConfig", false, &requester);
    int tables = 0;
    // Runs once for each registered row type and counts as it goes, so a new table is covered
    // without a change to this test.
    ForEachTableRowType([&]<class Row>() {
        ++tables;
        DataTableExtension::LoadDataTable(Row::kTableName, true, &requester);
    });
    LocalizationExtension::LoadDictionary("uiText_Korean", false, &requester);
    Frames(40);

    // The streamed message is evaluated only when the check fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(tally.failures.empty()) << tally.failures.front();
    // One success per table, plus one for the configuration and one for the dictionary.
    EXPECT_EQ(tally.successes, tables + 2);
    auto* themes = GameEntry::DataTable->GetDataTable<DRTheme>();
    ASSERT_NE(themes, nullptr);
    // A lower bound, so further themes can be added to the table without breaking the test.
    EXPECT_GE(themes->Count(), 16);
    EXPECT_EQ(GameEntry::Config->GetInt("Scene.Catwalk"), 1);
    EXPECT_FALSE(GameEntry::Localization->GetString("13", 7).empty());
    EXPECT_NE(GameEntry::DataTable->GetDataTable<DRBodyParts>()->GetDataRow(258), nullptr);
}

TEST_F(DataLoadingTest, TableNamesWithTwoUnderscoresOrNoRowTypeLoadNothing)
{
    Engine::LogCapture capture;
    DataTableExtension::LoadDataTable("Theme_A_B", true, {});
    DataTableExtension::LoadDataTable("Nonsense", true, {});
    DataTableExtension::LoadDataTable("", true, {});
    Frames(3);
    // A refused name must not even leave an empty table behind. The log names the table for the
    // two-underscore case and the row type, DR plus the table name, for the unknown one.
    EXPECT_EQ(GameEntry::DataTable->Count(), 0);
    EXPECT_TRUE(capture.Contains("Theme_A_B"));
    EXPECT_TRUE(capture.Contains("DRNonsense"));
    // A variant name loads the row type's table under the variant.
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Theme_Alt", true), "Assets/GameMain/Resources/DataTables/Theme_Alt.bytes");
}

namespace
{
class ThemeModule final : public DataBase
{
protected:
    // Only asks for the loads; the base class keeps track of them and reports through
    // IsPreloadReady when they have arrived.
    void OnPreload() override
    {
        LoadDataTable("Theme");
        LoadConfig("GlobalConfig");
    }
};
}  // namespace

TEST_F(DataLoadingTest, ADataModuleIsReadyOnceItsOwnLoadsArrive)
{
    ThemeModule module;
    module.Init();
    module.Preload();
    // Must be false here because no frame has passed since the requests. Load is called once the
    // module is ready, and Unload and Shutdown then undo the steps in reverse.
    EXPECT_FALSE(module.IsPreloadReady());
    Frames(10);
    EXPECT_TRUE(module.IsPreloadReady());
    module.Load();
    module.Unload();
    module.Shutdown();
}

TEST(DataEntityExtension, SerialIdsCountDownFromMinusOne)
{
    // The counter is shared by the process and another test may have drawn ids already, so the
    // first is checked only for being negative. If it is -5, the next two are -6 and -7.
    int first = EntityExtension::GenerateSerialId();
    EXPECT_LT(first, 0);
    EXPECT_EQ(EntityExtension::GenerateSerialId(), first - 1);
    EXPECT_EQ(EntityExtension::GenerateSerialId(), first - 2);
}
