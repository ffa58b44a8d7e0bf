// Fixture of the level tests: the shipped catwalk scene over the built resource tree, with the
// state fixture's services and shipped tables, the resource and sound services, the shipped asset
// table, the object pools of the start scene, the seven proxies and a fresh data folder.
//
// Use: edit `content` (tables, configuration) and script `Rand()` as needed, then LoadLevel(level)
// builds the level as the game does when the catwalk scene is created. A recording main form
// (`form`) is installed unless LoadLevel is told otherwise; the first-time guide shows (and pauses
// the level) unless `guideShown` is set. Helpers run physics steps and seconds, start the level,
// and walk the player into a station or onto the final stage.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../state/StateFixture.h"
#include "../support/TestAdNetwork.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/Enemy.h"
#include "gameplay/MainFormView.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SoundComponent.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/Constant.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "util/TransformUtility.h"

namespace TestSupport
{

// A main form that records what the level controller asks of it.
class RecordingMainForm final : public Mirova::MainFormView
{
public:
    void ShowButtonsWith(const std::vector<const Mirova::DRBodyParts*>& bodyParts) override
    {
        shownButtons.push_back(bodyParts);
    }
    void ShowGuide() override { ++guides; }
    void CloseGuide() override { ++guideCloses; }
    void HideStarButton() override { ++starButtonHides; }
    void ShowAddScoreText(int score) override { addScoreTexts.push_back(score); }
    void SetPlayerPoints(int point, float delay) override { playerPoints.push_back({point, delay}); }
    void SetEnemyPoints(int point) override { enemyPoints.push_back(point); }
    void SetUpProcess(float percentage) override { progress.push_back(percentage); }
    void HideSelectView() override { ++selectViewHides; }
    void LevelEnd(bool isWin) override { levelEnds.push_back(isWin); }
    void ShowKickList() override { ++kickLists; }
    void ShowSkipBtn(bool show) override { skipButtons.push_back(show); }
    void BackToBeforeStart() override { ++backToStarts; }
    void BeginGame(bool isDoubleHeart) override { beginGames.push_back(isDoubleHeart); }

    struct Points
    {
        int point;
        float delay;
    };
    std::vector<std::vector<const Mirova::DRBodyParts*>> shownButtons;
    int guides = 0;
    int guideCloses = 0;
    int starButtonHides = 0;
    std::vector<int> addScoreTexts;
    std::vector<Points> playerPoints;
    std::vector<int> enemyPoints;
    std::vector<float> progress;
    int selectViewHides = 0;
    std::vector<bool> levelEnds;
    int kickLists = 0;
    std::vector<bool> skipButtons;
    int backToStarts = 0;
    std::vector<bool> beginGames;
};

class LevelFixture : public StateFixture
{
protected:
    static constexpr double kStep = Engine::Time::kDefaultFixedDeltaTime;

    // The ad service: every ad loads, and a shown one runs to its end over the next frames.
    WatchedAds ads{true};

    void SetUp() override
    {
        StateFixture::SetUp();
        Mirova::RegisterGameComponents();
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Mirova::PlayerManager::ClearInstance();
        Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);

        const nlohmann::json services = {
            {"name", "LevelServices"},
            {"components",
             nlohmann::json::array(
                 {{{"type", "ResourceComponent"}, {"resourceMode", 0}},
                  {{"type", "AssetResourceComponent"}},
                  {{"type", "SoundComponent"},
                   {"soundGroups",
                    nlohmann::json::array({{{"name", "Music"}, {"agentCount", 1}, {"volume", 1}},
                                           {{"name", "Sound"}, {"agentCount", 6}, {"volume", 1}},
                                           {{"name", "UISound"}, {"agentCount", 4}, {"volume", 1}}})}}})}};
        Engine::SceneObject* holder = world->Instantiate(services, nullptr, "level services");
        ASSERT_NE(holder, nullptr);
        Mirova::GameEntry::Resource = holder->GetComponent<Framework::ResourceComponent>();
        Mirova::GameEntry::Sound = holder->GetComponent<Framework::SoundComponent>();
        ASSERT_NE(Mirova::GameEntry::Resource, nullptr);
        ASSERT_NE(Mirova::GameEntry::Sound, nullptr);
        ads.Start();
    }

    void TearDown() override
    {
        world.reset();  // components go first, while the proxies and services they use still exist
        Mirova::PlayerManager::ClearInstance();
        Mirova::TransformUtility::SetScenceCamera(nullptr);
        Mirova::GameEntry::Resource = nullptr;
        Mirova::GameEntry::Sound = nullptr;
        StateFixture::TearDown();
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Engine::DataPaths::SetResourceRoot({});
    }

    // Installs `content`, the asset table and the proxies, sets the player's level and loads the
    // catwalk scene (after `editScene` changed its JSON, when given). When it returns the level is
    // built (the controller's start-up ran) and one more frame has run, so the models started.
    void LoadLevel(int level = 1, const std::function<void(nlohmann::json&)>& editScene = {},
                   bool withMainForm = true)
    {
        Install();
        Mirova::AssetTableXMLProvider::Init(
            FileText(std::filesystem::path(MIROVA_RESOURCES_DIR) / "Configs/AssetTable.xml"));
        Mirova::ProxyManager::InitProxy();
        ASSERT_NE(Mirova::ProxyManager::UserProxy(), nullptr);
        Mirova::ProxyManager::UserProxy()->SetLevel(level);
        if (guideShown)
            settings->SetBool(Mirova::Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, true);
        if (loadPools)
            LoadPools();

        auto shipped = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Catwalk");
        ASSERT_TRUE(shipped) << "no built catwalk scene";
        auto json = std::make_unique<nlohmann::json>(shipped->GetJson());
        if (editScene)
            editScene(*json);
        auto scene = std::make_shared<Engine::SceneAsset>(shipped->GetName(), std::move(json));
        auto op = world->GetScenes().LoadSceneAsync(scene);
        for (int i = 0; i < 20 && !op->IsDone(); ++i)
            world->Tick(kStep);
        ASSERT_TRUE(op->IsDone()) << op->GetError();
        ASSERT_NE(Mirova::PlayerManager::Instance(), nullptr) << "the catwalk scene has no level controller";
        if (withMainForm)
            Manager().SetMainform(&form);
        world->Tick(kStep);
    }

    Mirova::PlayerManager& Manager() { return *Mirova::PlayerManager::Instance(); }
    Mirova::Player* PlayerModel() { return Manager().currentPlayer(); }
    Mirova::Enemy* EnemyModel() { return Manager().currentEnemy(); }
    // The world's random source: script values before LoadLevel for the set-up's draws.
    Engine::Random& Rand() { return world->GetRandom(); }
    // An object of the level by its path below the scene's root ("PlayerManager/...").
    Engine::SceneObject* Find(std::string_view path) { return world->FindObject(path); }

    // One physics step per frame.
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            world->Tick(kStep);
    }
    void Seconds(float seconds) { Steps(static_cast<int>(std::ceil(seconds / kStep - 1e-6))); }
    // Steps until the condition holds (checked before each); false when it never did.
    bool StepUntil(const std::function<bool()>& condition, int maxSteps = 20000)
    {
        for (int i = 0; i < maxSteps; ++i)
        {
            if (condition())
                return true;
            world->Tick(kStep);
        }
        return condition();
    }

    // StartGame(speed) and the opening camera move: false when the level never started.
    bool StartLevel(float speed = 1)
    {
        Manager().StartGame(speed);
        return StepUntil([&] { return Manager().isGameStart(); }, 500);
    }

    // Walks (the level must be started) until the player's trigger box touched station `index`'s
    // (its OnTriggerEnter has run in that step). False when the station is missing or never reached.
    bool WalkToStation(int index)
    {
        const auto& stations = Manager().patterns();
        if (index < 0 || index >= static_cast<int>(stations.size()) || !stations[index])
            return false;
        return WalkInto(stations[index]->GetSceneObject());
    }
    // Walks until the player's trigger box touched the final stage's.
    bool WalkToFinalStage() { return Manager().lastStage ? WalkInto(*Manager().lastStage) : false; }

    // The object pools of the start scene (score icons, emoji, light ball); set false before
    // LoadLevel to leave them out.
    bool loadPools = true;
    // Set before LoadLevel to have the first-time guide count as seen: a fresh installation
    // meets it at the first station, which pauses the level until the first tap.
    bool guideShown = false;
    RecordingMainForm form;

protected:
    // The start scene's pool manager alone, as the preload leaves it.
    void LoadPools()
    {
        auto launcher = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher");
        ASSERT_TRUE(launcher);
        for (const nlohmann::json& root : launcher->GetJson().at("roots"))
            if (root.value("name", "") == "PrefabPoolManager")
                world->Instantiate(root, nullptr, "Scenes/Launcher");
    }

private:
    static const Engine::BoxCollider* TriggerOf(const Engine::SceneObject& object)
    {
        for (auto* box : object.GetComponentsOfType<Engine::BoxCollider>())
            if (box->isTrigger)
                return box;
        return object.GetComponent<Engine::BoxCollider>();
    }

    bool WalkInto(const Engine::SceneObject& target)
    {
        const Engine::BoxCollider* trigger = TriggerOf(target);
        if (!trigger || !PlayerModel())
            return false;
        return StepUntil(
            [&]
            {
                const Engine::BoxCollider* body =
                    PlayerModel() ? TriggerOf(PlayerModel()->GetSceneObject()) : nullptr;
                return body && body->GetWorldBounds().Intersects(trigger->GetWorldBounds());
            });
    }
};

}  // namespace TestSupport
