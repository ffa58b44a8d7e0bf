/*
 * Drives the shipped start scene frame by frame from launch and preload into the catwalk and on to
 * the dressing room, checking what each stop leaves behind. The events recorded by the fixture
 * show the order of a scene change: progress, scene loaded, change finished. That record grows
 * from the launch on, so tests that look at one later change clear it first. Other tests withhold
 * the launch page's agreement, damage a copy of the resources or ask for an unknown scene, to pin
 * down where the flow stops and waits.
 */
#include <gtest/gtest.h>

#include "StartSceneFixture.h"
#include "data/AssetUtility.h"
#include "data/rows/DRTheme.h"
#include "gameplay/DressRoomManager.h"
#include "gameplay/InputManager.h"
#include "gameplay/PlayerManager.h"
#include "media/WebImageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIFormLogic.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AssetTable.h"
#include "shell/BuiltinDataComponent.h"

using namespace Mirova;
using ShellTest::StartSceneFixture;

namespace
{
constexpr int kLoaded = Constant::Event::SceneLoadedSuccess;
constexpr int kChanged = Constant::Event::SceneChangeSuccess;
constexpr int kProgress = Constant::Event::SceneChangeUpdate;
constexpr int kLoading = Constant::Event::LoadingProcess;
const std::string kCatwalkScene = "Assets/GameMain/Resources/Scenes/Catwalk.scene";

class ProcedureFlow : public StartSceneFixture
{
protected:
    // SwitchScene on the current procedure, then frames until the change has ended in `T`.
    template <class T>
    bool Change(std::string_view sceneKey)
    {
        // Counted before the switch because `heard` may already hold earlier changes; only a new
        // SceneChangeSuccess may end the wait.
        const std::size_t changes = HeardOf<int>(kChanged).size();
        auto* current = dynamic_cast<ProcedureBase*>(Current());
        // The cast gives null both when no procedure is current and when the current one is not a
        // ProcedureBase of the game; either way no switch is requested.
        if (!current)
            return false;
        current->SwitchScene(sceneKey, false);
        return RunUntil([&] { return IsCurrent<T>() && HeardOf<int>(kChanged).size() > changes; });
    }

    int NextSceneId()
    {
        // -1 means that no id has been set. The ids met in these tests are 1 for the catwalk and 2
        // for the dressing room.
        return Procedures().GetProcedureFsm().GetData<int>(Constant::ProcedureData::NextSceneId).value_or(-1);
    }

    static std::size_t CountLines(const Engine::LogCapture& capture, std::string_view fragment)
    {
        // Counts log entries, not occurrences: an entry holding the fragment twice counts once.
        return static_cast<std::size_t>(
            std::count_if(capture.Entries().begin(), capture.Entries().end(),
                          [&](const auto& e) { return e.text.find(fragment) != std::string::npos; }));
    }
};
}  // namespace

TEST_F(ProcedureFlow, LaunchPreloadsEverythingAndTheAgreedLaunchPageLeadsIntoTheCatwalk)
{
    // Capturing begins before the launch, so the registration line counted further down cannot
    // slip by unseen.
    Engine::LogCapture capture;
    Start();
    EXPECT_TRUE(IsCurrent<ProcedureLaunch>());
    EXPECT_EQ(WebImageManager::ActionLimit, 8);  // GameEntry's start-up step ran before it

    Frames(1);
    ASSERT_TRUE(IsCurrent<ProcedurePreload>());
    ASSERT_TRUE(RunUntil([&] { return AllLoaded(); }));
    std::vector<std::string> requests = {"Config.GlobalConfig", "Dictionary.uiText_English",
                                         "AssetTable.AssetTable"};
    for (std::string_view table : ProcedurePreload::DataTableNames)
        requests.push_back("DataTable." + std::string(table));
    const auto& flags = Preload().LoadedFlags();
    // Comparing the sizes as well as the keys catches a request this list does not know: three
    // fixed names and 22 tables make 25 on both sides.
    EXPECT_EQ(flags.size(), requests.size());
    for (const std::string& request : requests)
        EXPECT_TRUE(flags.contains(request) && flags.at(request)) << request;
    EXPECT_TRUE(Preload().IsProxyInitialised());
    // This is also the rate behind the fixture's kFrame, so 45 frames make one second of game
    // time.
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 45);

    // Everything is in, but the launch page has not said its bar is full.
    Frames(45);
    EXPECT_TRUE(IsCurrent<ProcedurePreload>());
    // Exactly one line: the frames spent waiting for the launch page must not register the proxies
    // again.
    EXPECT_EQ(CountLines(capture, "the player's state is registered"), 1u);
    // One progress step per request (config, 22 tables, dictionary), then the asset table's
    // after the procedure restarted its count.
    const std::vector<float> progress = HeardOf<float>(kLoading);
    // The values are not capped at 1: 24 steps of 0.1 reach 2.4 at index 23, where the wider
    // tolerance leaves room for float rounding.
    ASSERT_EQ(progress.size(), 25u);
    EXPECT_NEAR(progress.front(), 0.1f, 1e-5);
    EXPECT_NEAR(progress[23], 2.4f, 1e-4);
    EXPECT_NEAR(progress.back(), 0.2f, 1e-5);
    // No progress event yet means that no scene change has begun, although every load is finished.
    EXPECT_TRUE(HeardOf<float>(kProgress).empty());

    Preload().LoadingFinish();
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedureCatwalk>() && !HeardOf<int>(kChanged).empty(); }));
    // SceneEventOrder folds a run of progress events into one, so this compares the order and not
    // how many frames the load took.
    EXPECT_EQ(SceneEventOrder(), (std::vector<int>{kProgress, kLoaded, kChanged}));
    EXPECT_FLOAT_EQ(HeardOf<float>(kProgress).front(), 0.0f);
    // SceneLoadedSuccess carries the scene type being left, here the initial 0, while
    // SceneChangeSuccess carries the id of the scene just entered.
    EXPECT_EQ(HeardOf<SceneType>(kLoaded), std::vector<SceneType>{static_cast<SceneType>(0)});
    EXPECT_EQ(HeardOf<int>(kChanged), std::vector<int>{1});
    EXPECT_EQ(MainController::CurSceneType, SceneType::Catwalk);
    // The agreement given through LoadingFinish does not outlast the change; the flag is down
    // again once the catwalk runs.
    EXPECT_FALSE(Preload().IsAgreed());
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    EXPECT_TRUE(GameEntry::Scene->SceneIsLoaded(kCatwalkScene));
    // The splash is gone and so is the launch page; one back-key route, the catwalk's.
    EXPECT_EQ(GameEntry::UI->GetInstanceRoot()->Find(ProcedureCatwalk::kLaunchCanvasName), nullptr);
    for (Framework::UIFormLogic* form : GameEntry::UI->GetAllLoadedUIForms())
        EXPECT_NE(form->GetFormType(), static_cast<int>(UIFormType::LaunchUI));
    EXPECT_EQ(InputManager::Instance()->escapeClick.GetListenerCount(), 1u);
}

TEST_F(ProcedureFlow, AFirstStartStoresEveryProxyInOneWrite)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Preload().IsProxyInitialised(); }));
    // These are keys of the settings file and are looked up exactly as spelled here.
    const char* proxies[] = {"ItemProxy1", "UserProxy",    "ShopProxy", "AttributeProxy",
                             "ThemeProxy", "OlymplcProxy", "AdProxy"};
    const nlohmann::json saved = SavedSettings();
    // The backup holds the file as it was before the latest save. Had the proxies been saved one
    // after another, it would already contain the earlier ones.
    const std::string previous = FileText(DataPath() / "settings.json.bak");
    // FileText gives this marker for an absent file; stopping here keeps the parse below from
    // throwing on it.
    ASSERT_NE(previous, "<missing>") << "the launch stored its settings before";
    const nlohmann::json before = nlohmann::json::parse(previous);
    for (const char* proxy : proxies)
    {
        EXPECT_TRUE(saved.contains(proxy)) << proxy;
        // The copy the write kept is the file from before the registration, not one of its
        // steps (a proxy or a default item short).
        EXPECT_FALSE(before.contains(proxy)) << proxy;
    }
}

TEST_F(ProcedureFlow, EveryProcedureListensToTheSceneLoadedEventForTheRunOnly)
{
    // The fixture listens to this event too, so the counts are compared with the value before the
    // launch and not with zero.
    const std::size_t before = EventManager::Instance().ListenerCount(kLoaded);
    Start();
    EXPECT_EQ(EventManager::Instance().ListenerCount(kLoaded), before + 5);
    EXPECT_EQ(Procedures().GetProcedureFsm().GetStateCount(), 5u);
    // The event bus outlives the world, so a procedure that did not unsubscribe here would leave
    // its listener behind for the next start.
    world.reset();
    EXPECT_EQ(EventManager::Instance().ListenerCount(kLoaded), before);
}

TEST_F(ProcedureFlow, AnAgreementBeforeTheLastLoadSwitchesAsSoonAsTheLastFlagTurns)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedurePreload>(); }));
    // Secures the premise: if the loads were already over, the agreement would not come first and
    // the test would show nothing.
    ASSERT_FALSE(AllLoaded());
    Preload().LoadingFinish();
    EXPECT_TRUE(Preload().IsAgreed());

    int frame = 0;
    std::optional<int> allLoadedAt;
    std::optional<int> leftAt;
    while (frame < 300 && !leftAt)
    {
        Frames(1);
        ++frame;
        // Checked before the exit, so when both fall in the same frame both are recorded and the
        // difference is 0.
        if (!allLoadedAt && AllLoaded())
            allLoadedAt = frame;
        if (!IsCurrent<ProcedurePreload>())
            leftAt = frame;
    }
    ASSERT_TRUE(allLoadedAt && leftAt);
    // With the last flag turning in frame 12, leaving in frame 12 or 13 passes; frame 11 would be
    // too early and frame 14 too late.
    EXPECT_GE(*leftAt, *allLoadedAt);
    EXPECT_LE(*leftAt - *allLoadedAt, 1);
}

TEST_F(ProcedureFlow, WithoutTheLaunchPageFinishingThePreloadNeverEnds)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedurePreload>() && AllLoaded(); }));
    // 450 frames at 45 per second are ten seconds of game time, so a timeout shorter than that
    // would show up here.
    Frames(450);
    EXPECT_TRUE(IsCurrent<ProcedurePreload>());
    EXPECT_TRUE(HeardOf<float>(kProgress).empty());
    EXPECT_EQ(MainController::CurSceneType, static_cast<SceneType>(0));
}

TEST_F(ProcedureFlow, TheCatwalkGoesToTheDressingRoomAndBackAndTheSplashIsOnlySoughtOnce)
{
    ReachCatwalk();
    // A canvas of that name made later is not the splash: re-entering the catwalk leaves it.
    Engine::SceneObject* lookalike =
        world->CreateObject(ProcedureCatwalk::kLaunchCanvasName, GameEntry::UI->GetInstanceRoot());
    // The reference turns false once its object is destroyed, which a raw pointer could not tell,
    // so it can be tested after the catwalk is entered again.
    Engine::Ref<Engine::SceneObject> lookalikeRef(lookalike);
    heard.clear();

    ASSERT_TRUE(Change<ProcedureDressroom>(Constant::Config::SceneDressingRoom));
    EXPECT_EQ(SceneEventOrder(), (std::vector<int>{kProgress, kLoaded, kChanged}));
    EXPECT_EQ(HeardOf<SceneType>(kLoaded), std::vector<SceneType>{SceneType::Catwalk});
    EXPECT_EQ(HeardOf<int>(kChanged), std::vector<int>{2});
    EXPECT_EQ(MainController::CurSceneType, SceneType::Dressroom);
    EXPECT_NE(DressRoomManager::Instance(), nullptr);
    EXPECT_EQ(PlayerManager::Instance(), nullptr);
    EXPECT_FALSE(GameEntry::Scene->SceneIsLoaded(kCatwalkScene));
    // Looks for the object as well, since a cleared Instance alone would not prove that it left
    // the world.
    EXPECT_EQ(world->FindObject("PlayerManager"), nullptr);

    heard.clear();
    ASSERT_TRUE(Change<ProcedureCatwalk>(Constant::Config::SceneCatwalk));
    EXPECT_EQ(HeardOf<SceneType>(kLoaded), std::vector<SceneType>{SceneType::Dressroom});
    EXPECT_EQ(HeardOf<int>(kChanged), std::vector<int>{1});
    EXPECT_EQ(DressRoomManager::Instance(), nullptr);
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    EXPECT_TRUE(lookalikeRef);
    // Each visit has to take its back-key handler away when it ends; a leftover from the first
    // visit would make this 2.
    EXPECT_EQ(InputManager::Instance()->escapeClick.GetListenerCount(), 1u);
}

TEST_F(ProcedureFlow, ASceneChangeReleasesTheAssetsNothingHoldsAndKeepsTheHeldOnes)
{
    ReachCatwalk();
    // The cache queries belong to the concrete class, hence the cast from the manager the
    // component hands out.
    auto* cache = dynamic_cast<AssetResourceComponent*>(GameEntry::Resource->GetResourceManager());
    ASSERT_NE(cache, nullptr);
    // The preload's files were read once and parsed; the change into the catwalk let them go.
    const std::string assetTable = AssetUtility::GetAssetTable("AssetTable");
    EXPECT_FALSE(cache->HasCachedAsset(assetTable));

    // A replay lays the runway again from its segment template, which only the catwalk uses.
    PlayerManager::Instance()->SwitchLevel(false, -1);
    const std::string segment =
        AssetTable::Instance()
            .AssetInfoByAssetID(PlayerManager::Instance()->currentTheme()->RoadAssetsId)
            ->ProjectPath();
    // Without this check the segment's absence after the change would prove nothing, as it might
    // never have been cached.
    ASSERT_TRUE(cache->HasCachedAsset(segment));
    // Held across the change, as code still using an asset holds it.
    const std::shared_ptr<Engine::Asset> held = GameEntry::Resource->LoadAssetSync(assetTable);
    ASSERT_NE(held, nullptr);

    ASSERT_TRUE(Change<ProcedureDressroom>(Constant::Config::SceneDressingRoom));
    EXPECT_FALSE(cache->HasCachedAsset(segment));
    // Compares pointers: the cache must still hand out the very object held here, not an equal one
    // read again.
    EXPECT_EQ(cache->GetCachedAsset(assetTable), held);

    // Back in the catwalk the runway is laid from the template read afresh.
    ASSERT_TRUE(Change<ProcedureCatwalk>(Constant::Config::SceneCatwalk));
    PlayerManager::Instance()->SwitchLevel(false, -1);
    EXPECT_TRUE(cache->HasCachedAsset(segment));
}

TEST_F(ProcedureFlow, LeavingTheCatwalkForTheCatwalkLoadsItsSceneAfresh)
{
    ReachCatwalk();
    // Scene type and procedure are the same before and after this change, so the old controller's
    // disappearance is what shows a real reload.
    Engine::Ref<PlayerManager> before(PlayerManager::Instance());
    ASSERT_TRUE(before);
    heard.clear();

    ASSERT_TRUE(Change<ProcedureCatwalk>(Constant::Config::SceneCatwalk));
    EXPECT_EQ(HeardOf<SceneType>(kLoaded), std::vector<SceneType>{SceneType::Catwalk});
    EXPECT_EQ(HeardOf<int>(kChanged), std::vector<int>{1});
    EXPECT_FALSE(before);  // the old scene's controller went with it
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    // The exact list rules out both a leftover second copy of the scene and an unload without a
    // new load.
    EXPECT_EQ(GameEntry::Scene->GetLoadedSceneAssetNames(), std::vector<std::string>{kCatwalkScene});
}

TEST_F(ProcedureFlow, ASwitchWhileASceneChangeRunsIsIgnored)
{
    ReachCatwalk();
    auto* catwalk = Procedures().GetProcedure<ProcedureCatwalk>();
    auto* changeScene = Procedures().GetProcedure<ProcedureChangeScene>();
    heard.clear();

    catwalk->SwitchScene(Constant::Config::SceneDressingRoom, false);
    // No frame has run since the request: SwitchScene moves the machine into the change procedure
    // at once.
    ASSERT_TRUE(IsCurrent<ProcedureChangeScene>());
    // Tries both ways in: through the procedure running the change, and through the catwalk, which
    // is no longer current. Neither may overwrite the id 2 already stored.
    changeScene->SwitchScene(Constant::Config::SceneCatwalk, true);
    catwalk->SwitchScene(Constant::Config::SceneCatwalk, false);
    EXPECT_EQ(NextSceneId(), 2);

    ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedureDressroom>(); }));
    // A second switch that was queued instead of dropped would get the chance to start in these
    // frames.
    Frames(5);
    EXPECT_TRUE(IsCurrent<ProcedureDressroom>());
    EXPECT_EQ(HeardOf<int>(kChanged), std::vector<int>{2});
    EXPECT_EQ(HeardOf<float>(kProgress).front(), 0.0f);
    EXPECT_EQ(HeardOf<SceneType>(kLoaded).size(), 1u);
}

TEST_F(ProcedureFlow, ASceneIdWithoutASceneRowStartsNoLoadAndTheChangeWaits)
{
    ReachCatwalk();
    heard.clear();
    Engine::LogCapture capture;
    Framework::ProcedureOwner& fsm = Procedures().GetProcedureFsm();
    // Sets the id and changes state directly, because SwitchScene takes a scene key and not a
    // number.
    fsm.SetData(Constant::ProcedureData::NextSceneId, 99);
    fsm.ChangeState<ProcedureChangeScene>();

    Frames(90);
    EXPECT_TRUE(IsCurrent<ProcedureChangeScene>());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Can not load scene '99'"));
    // The initial progress is reported, but neither the loaded nor the changed event follows in
    // the two seconds run above.
    EXPECT_EQ(SceneEventOrder(), std::vector<int>{kProgress});
    EXPECT_TRUE(GameEntry::Scene->GetLoadingSceneAssetNames().empty());
    // The current type still names the scene that was left, because no new scene took its place.
    EXPECT_EQ(MainController::CurSceneType, SceneType::Catwalk);
}

TEST_F(ProcedureFlow, AFailedLoadIsLoggedAndKeepsStartUpInThePreload)
{
    // The copy has to be made before Start, which hands the resource root to the engine.
    const std::filesystem::path resources = CopyResources();
    // The compiled table only: the text form beside it does not stand in.
    std::filesystem::remove(resources / "DataTables/Theme.bytes");
    ASSERT_TRUE(std::filesystem::exists(resources / "DataTables/Theme.txt"));
    std::filesystem::remove(resources / "Configs/AssetTable.xml");
    {
        // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
        // before Start reads it.
        std::ofstream(resources / "Configs/BuildInfo.txt") << "{\"GameVersion\": ";
    }
    Engine::LogCapture capture;
    Start();
    // AllLoaded can never hold with two assets gone, so the wait is for a load that does succeed.
    // Testing the current procedure first keeps `at` from throwing on a key not yet requested.
    ASSERT_TRUE(RunUntil(
        [&] { return IsCurrent<ProcedurePreload>() && Preload().LoadedFlags().at("Config.GlobalConfig"); }));
    // With the agreement given, the failed loads are all that can keep the preload from moving on.
    Preload().LoadingFinish();
    Frames(90);

    // A failed request stays in the map as false instead of vanishing, and the other loads still
    // complete.
    const auto& flags = Preload().LoadedFlags();
    EXPECT_FALSE(flags.at("DataTable.Theme"));
    EXPECT_FALSE(flags.at("AssetTable.AssetTable"));
    EXPECT_TRUE(flags.at("DataTable.Scene"));
    EXPECT_TRUE(flags.at("Dictionary.uiText_English"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Can not load data table 'DRTheme'"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "DataTables/Theme.bytes"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Can not load asset table"));
    // The proxies read every table as they register: without Theme they wait.
    EXPECT_FALSE(Preload().IsProxyInitialised());
    EXPECT_TRUE(IsCurrent<ProcedurePreload>());
    EXPECT_TRUE(Preload().IsAgreed());
    // A build-info asset that is no JSON leaves the build info absent.
    ASSERT_NE(GameEntry::BuiltinData, nullptr);
    EXPECT_EQ(GameEntry::BuiltinData->BuildInfo(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Parse build info failure"));
}
