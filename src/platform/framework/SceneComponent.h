// The scene service: loads scenes additively through the resource service and announces
// progress, success and failure as notifications carrying the request's user data.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

namespace Framework
{

class SceneComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(SceneComponent)

public:
    SceneComponent();

    // Refused (logged) for an empty name and for a scene that is loading, loaded or unloading.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, const UserData& userData = {});
    void UnloadScene(const std::string& sceneAssetName, const UserData& userData = {});

    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    bool SceneIsUnloading(const std::string& sceneAssetName) const;
    std::vector<std::string> GetLoadedSceneAssetNames() const { return m_Loaded; }
    std::vector<std::string> GetLoadingSceneAssetNames() const { return m_Loading; }
    std::vector<std::string> GetUnloadingSceneAssetNames() const { return m_Unloading; }

private:
    void Fire(class GameEventArgs* e);

    std::vector<std::string> m_Loaded;
    std::vector<std::string> m_Loading;
    std::vector<std::string> m_Unloading;
    LoadSceneCallbacks m_LoadCallbacks;
    UnloadSceneCallbacks m_UnloadCallbacks;
};

}  // namespace Framework
