/*
 * Moves the game from one scene to another in two stages that meet in m_IsChangeSceneComplete.
 * Entering silences and hides what the old scene left running, remembers which scenes are loaded
 * and requests the new one; the success notification then unloads the remembered scenes and sets
 * the flag. The next update sees the flag and picks the procedure by scene id. A missing row, a
 * missing scene service or a failed load leaves the flag false, so no procedure is handed on to.
 */
#include "shell/ProcedureChangeScene.h"

#include <algorithm>

#include "data/AssetUtility.h"
#include "data/rows/DRScene.h"
#include "platform/engine/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SceneEvents.h"
#include "platform/framework/SoundComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedureDressroom.h"

namespace Mirova
{

void ProcedureChangeScene::OnEnter(Framework::ProcedureOwner& owner)
{
    ProcedureBase::OnEnter(owner);
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {0.0f});
    // A later scene change would otherwise find the flag still true from an earlier one and hand
    // on before its own scene has loaded.
    m_IsChangeSceneComplete = false;

    SubscribeNotifications();
    if (!GameEntry::Event)
    {
        Engine::Log::Error(
            "ProcedureChangeScene: no notification pool; the scene load cannot be seen to finish.");
    }

    // Nothing of the scene being left keeps playing or showing into the next one.
    if (GameEntry::Sound)
    {
        // Loading sounds are stopped as well as loaded ones; a sound still on its way would
        // otherwise start in the next scene. The entities below are handled in the same two
        // halves.
        GameEntry::Sound->StopAllLoadingSounds();
        GameEntry::Sound->StopAllLoadedSounds();
    }
    if (GameEntry::Entity)
    {
        GameEntry::Entity->HideAllLoadingEntities();
        GameEntry::Entity->HideAllLoadedEntities();
    }
    if (GameEntry::Base)
        GameEntry::Base->ResetNormalGameSpeed();

    // Without the state data the id is 0, and the change goes on only if the Scene table has a row
    // 0.
    const int sceneId = owner.GetData<int>(Constant::ProcedureData::NextSceneId).value_or(0);
    auto* scenes = GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRScene>() : nullptr;
    const DRScene* row = scenes ? scenes->GetDataRow(sceneId) : nullptr;
    if (!row)
    {
        Engine::Log::Warning(
            "Can not load scene '" + std::to_string(sceneId) +
            "' from data table: the Scene table has no such row. The scene change stops here.");
        return;
    }
    if (!GameEntry::Scene)
    {
        Engine::Log::Error("ProcedureChangeScene: no scene service to load scene " + std::to_string(sceneId) +
                           ".");
        return;
    }
    const std::string sceneAsset = AssetUtility::GetSceneAsset(row->AssetName);
    // The list is taken before the load, so it holds old scenes only. With scenes A and B loaded
    // and A the target, the erase below removes one entry, A is unloaded at once and the list
    // keeps B for DoChangeSceneCallBack. Left in the list, A would be unloaded by name right after
    // its fresh load.
    loadedSceneAssetNames = GameEntry::Scene->GetLoadedSceneAssetNames();
    // Going to the scene that is loaded now (the catwalk again) loads it afresh: the scene
    // service loads no scene twice, so this one goes first rather than after the load.
    if (std::erase(loadedSceneAssetNames, sceneAsset) > 0)
        GameEntry::Scene->UnloadScene(sceneAsset);
    // The this pointer travels as user data and comes back in the notifications, where the
    // handlers use it to tell this request from others.
    GameEntry::Scene->LoadScene(sceneAsset, Constant::AssetPriority::SceneAsset, this);
}

void ProcedureChangeScene::OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds,
                                    float realElapseSeconds)
{
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!m_IsChangeSceneComplete)
        return;
    const int sceneId = owner.GetData<int>(Constant::ProcedureData::NextSceneId).value_or(0);
    Framework::ConfigComponent* config = GameEntry::Config;
    if (config && sceneId == config->GetInt(Constant::Config::SceneCatwalk))
        ChangeState<ProcedureCatwalk>(owner);
    else if (config && sceneId == config->GetInt(Constant::Config::SceneDressingRoom))
        ChangeState<ProcedureDressroom>(owner);
    // SceneLoadedSuccess has already gone out by now, with the value CurSceneType held at that
    // time; the new scene's id is stored only here.
    MainController::CurSceneType = static_cast<SceneType>(sceneId);
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeSuccess, {sceneId});
}

void ProcedureChangeScene::SubscribeNotifications()
{
    using Self = ProcedureChangeScene;
    using Handler = Framework::EventHandler;
    SubscribeWhileCurrent(Framework::LoadSceneSuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadSceneSuccess));
    SubscribeWhileCurrent(Framework::LoadSceneFailureEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadSceneFailure));
    SubscribeWhileCurrent(Framework::LoadSceneUpdateEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadSceneUpdate));
    SubscribeWhileCurrent(Framework::LoadSceneDependencyAssetEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadSceneDependencyAsset));
    SubscribeWhileCurrent(Framework::UnloadSceneSuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnUnloadSceneSuccess));
}

void ProcedureChangeScene::OnLoadSceneSuccess(const void*, const Framework::GameEventArgs& e)
{
    if (!Framework::IsUserData(static_cast<const Framework::LoadSceneSuccessEventArgs&>(e).UserData, this))
        return;
    DoChangeSceneCallBack();
}

// Called once the new scene has loaded. Unused assets are released after the old scenes are
// unloaded, because until then those scenes still reference theirs.
void ProcedureChangeScene::DoChangeSceneCallBack()
{
    if (GameEntry::Scene)
        for (const std::string& name : loadedSceneAssetNames)
            GameEntry::Scene->UnloadScene(name);
    loadedSceneAssetNames.clear();
    // The assets nothing references any more: what only the unloaded scenes used, and what the
    // new scene read without keeping (read again when next asked for).
    if (GameEntry::Resource)
        GameEntry::Resource->UnloadUnusedAssets();
    // The state change itself waits for OnUpdate, which receives the owner that ChangeState needs;
    // a notification handler has none.
    m_IsChangeSceneComplete = true;
    EventManager::Instance().NotifyEvent(Constant::Event::SceneLoadedSuccess, {MainController::CurSceneType});
}

void ProcedureChangeScene::OnLoadSceneFailure(const void*, const Framework::GameEventArgs& e)
{
    // The flag stays false and loadedSceneAssetNames is kept, so the remembered scenes are not
    // unloaded after a failure.
    const auto& ne = static_cast<const Framework::LoadSceneFailureEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    Engine::Log::Error("ProcedureChangeScene: scene '" + ne.SceneAssetName + "' did not load (" +
                       ne.ErrorMessage + "); the scene change stops here.");
}

void ProcedureChangeScene::OnLoadSceneUpdate(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadSceneUpdateEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    EventManager::Instance().NotifyEvent(Constant::Event::SceneChangeUpdate, {ne.Progress});
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(const void*, const Framework::GameEventArgs&) {}

void ProcedureChangeScene::OnUnloadSceneSuccess(const void*, const Framework::GameEventArgs&) {}

}  // namespace Mirova
