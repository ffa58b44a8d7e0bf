// ProcedureChangeScene: loads the scene named by the state data "NextSceneId" (a DRScene row),
// unloads the scenes that were loaded before, and hands on to the procedure of the new scene.
// Reports the change on the event bus: 202 (progress), 200 (loaded), 201 (changed).
#pragma once

#include <string>
#include <vector>

#include "shell/ProcedureBase.h"

namespace Framework
{
class GameEventArgs;
}

namespace Mirova
{

class ProcedureChangeScene final : public ProcedureBase
{
public:
    bool IsChangeSceneComplete() const { return m_IsChangeSceneComplete; }

protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void DoChangeSceneCallBack();

    void OnLoadSceneSuccess(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadSceneFailure(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadSceneUpdate(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(const void* sender, const Framework::GameEventArgs& e);
    void OnUnloadSceneSuccess(const void* sender, const Framework::GameEventArgs& e);
    // The notifications this procedure listens to while it is current.
    void SubscribeNotifications();

    bool m_IsChangeSceneComplete = false;
    std::vector<std::string> loadedSceneAssetNames;
};

}  // namespace Mirova
