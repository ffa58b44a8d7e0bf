#include "StartScene.h"

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace MirovaApp
{
namespace
{
constexpr const char* kStartScene = "Scenes/Launcher";
constexpr int kMaxStartFrames = 100;
}  // namespace

bool LoadStartScene(Engine::World& world)
{
    std::string error;
    auto scene = Engine::BuiltinResources::Load<Engine::SceneAsset>(kStartScene, "scene", &error);
    if (!scene)
    {
        Engine::Log::Error("The start scene cannot be loaded: " + error);
        return false;
    }
    auto op = world.GetScenes().LoadSceneAsync(scene);
    for (int i = 0; i < kMaxStartFrames && !op->IsDone(); ++i)
        world.Tick(0);
    if (op->HasFailed() || !op->IsDone())
    {
        Engine::Log::Error("The start scene did not load: " + op->GetError());
        return false;
    }
    world.Tick(0);  // the start-up procedures are under way from here
    return true;
}

}  // namespace MirovaApp
