/*
 * Tracks scenes by asset name in three lists and turns the resource service's callbacks into
 * events. A request is checked against the lists, entered in the loading or unloading list and
 * then passed on. The callbacks built in the constructor later move the name and fire a pooled
 * event record. A name goes from loading to loaded, and during an unload it stands in both the
 * loaded and the unloading list until the result arrives.
 */
#include "platform/framework/SceneComponent.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneEvents.h"

namespace Framework
{
namespace
{
bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// Builds the callback sets once, and later requests share them, so a callback tells requests apart
// by scene name and user data. The lambdas capture this, so the component must outlive the
// requests it has started.
SceneComponent::SceneComponent()
{
    m_LoadCallbacks.success = [this](const std::string& name, float duration, const UserData& userData) {
        // The lists are updated before the event is fired, so a handler that asks SceneIsLoaded
        // gets the new state.
        std::erase(m_Loading, name);
        m_Loaded.push_back(name);
        auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
        e->SceneAssetName = name;
        e->Duration = duration;
        e->UserData = userData;
        Fire(e);
    };
    m_LoadCallbacks.failure = [this](const std::string& name, LoadResourceStatus status, const std::string& message,
                                     const UserData& userData) {
        // The name leaves the loading list without entering the loaded one, so the same scene can
        // be requested again.
        std::erase(m_Loading, name);
        std::string error = "Load scene failure, scene asset name '" + name + "', status '" +
                            LoadResourceStatusName(status) + "', error message '" + message + "'.";
        Engine::Log::Warning(error);
        auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
        e->SceneAssetName = name;
        // The event carries the full composed text with name and status, not just the manager's
        // message.
        e->ErrorMessage = error;
        e->UserData = userData;
        Fire(e);
    };
    m_LoadCallbacks.update = [this](const std::string& name, float progress, const UserData& userData) {
        // Progress reports leave the lists alone; the scene stays in the loading state.
        auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
        e->SceneAssetName = name;
        e->Progress = progress;
        e->UserData = userData;
        Fire(e);
    };
    m_LoadCallbacks.dependency = [this](const std::string& name, const std::string& dependency, int loaded, int total,
                                        const UserData& userData) {
        auto* e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
        e->SceneAssetName = name;
        e->DependencyAssetName = dependency;
        e->LoadedCount = loaded;
        e->TotalCount = total;
        e->UserData = userData;
        Fire(e);
    };
    m_UnloadCallbacks.success = [this](const std::string& name, const UserData& userData) {
        std::erase(m_Unloading, name);
        // The name was kept in the loaded list while the unload ran, so it has to leave both lists
        // here.
        std::erase(m_Loaded, name);
        auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
        e->SceneAssetName = name;
        e->UserData = userData;
        Fire(e);
    };
    m_UnloadCallbacks.failure = [this](const std::string& name, const UserData& userData) {
        // Only the unloading mark is removed. The scene still counts as loaded, and UnloadScene
        // can be tried again.
        std::erase(m_Unloading, name);
        Engine::Log::Warning("Unload scene failure, scene asset name '" + name + "'.");
        auto* e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
        e->SceneAssetName = name;
        e->UserData = userData;
        Fire(e);
    };
}

// Takes over the record from the caller, which must not use it afterwards. Without an event
// service the record goes straight back to its pool, since nobody else would release it.
void SceneComponent::Fire(GameEventArgs* e)
{
    if (auto* events = FrameworkComponent::Get<EventComponent>())
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

// Also true while the scene is being unloaded; combine it with SceneIsUnloading to tell the two
// apart.
bool SceneComponent::SceneIsLoaded(const std::string& name) const { return Contains(m_Loaded, name); }
bool SceneComponent::SceneIsLoading(const std::string& name) const { return Contains(m_Loading, name); }
bool SceneComponent::SceneIsUnloading(const std::string& name) const { return Contains(m_Unloading, name); }

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, const UserData& userData)
{
    if (sceneAssetName.empty())
    {
        Engine::Log::Error("Scene asset name is invalid.");
        return;
    }
    // Keeps a name from being entered twice. A scene that is still unloading must finish first,
    // because its success callback erases the name from the loaded list.
    if (SceneIsUnloading(sceneAssetName) || SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName))
    {
        Engine::Log::Error("Scene asset '" + sceneAssetName + "' is unloading, loaded or being loaded already.");
        return;
    }
    auto* resources = FrameworkComponent::Get<ResourceComponent>();
    if (!resources)
    {
        Engine::Log::Error("SceneComponent: no resource service to load '" + sceneAssetName + "'.");
        return;
    }
    // Entered before the call because the failure callback can run inside it, for example when no
    // resource manager is set. Added afterwards, the name would stay in the loading list and block
    // later requests.
    m_Loading.push_back(sceneAssetName);
    resources->LoadScene(sceneAssetName, priority, m_LoadCallbacks, userData);
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, const UserData& userData)
{
    if (sceneAssetName.empty())
    {
        Engine::Log::Error("Scene asset name is invalid.");
        return;
    }
    // The loaded test alone would let a second unload through, since an unloading scene is still
    // in the loaded list.
    if (SceneIsUnloading(sceneAssetName) || SceneIsLoading(sceneAssetName) || !SceneIsLoaded(sceneAssetName))
    {
        Engine::Log::Error("Scene asset '" + sceneAssetName + "' is unloading, being loaded or not loaded.");
        return;
    }
    auto* resources = FrameworkComponent::Get<ResourceComponent>();
    if (!resources)
    {
        Engine::Log::Error("SceneComponent: no resource service to unload '" + sceneAssetName + "'.");
        return;
    }
    // Marked before the call for the same reason as in LoadScene: a failure reported at once must
    // find the mark to remove.
    m_Unloading.push_back(sceneAssetName);
    resources->UnloadScene(sceneAssetName, m_UnloadCallbacks, userData);
}

}  // namespace Framework
