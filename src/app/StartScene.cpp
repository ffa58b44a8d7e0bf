#include "StartScene.h"

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/ResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/GameEntry.h"

namespace MirovaApp
{
namespace
{
constexpr const char* kStartScene = "Scenes/Launcher";
constexpr int kMaxStartFrames = 100;
constexpr int kAssetTablePriority = 50;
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
    world.Tick(0);  // GameEntry starts and finds its services
    return true;
}

void RequestAssetTable()
{
    if (!Mirova::GameEntry::Resource)
    {
        Engine::Log::Error("No resource service: the asset table is not loaded.");
        return;
    }
    const std::string path = std::string(Mirova::AssetTable::RESOURCE_ASSETS_PATH) +
                             std::string(Mirova::AssetTableXMLProvider::ASSET_TABLE_RES_PATH);
    static Framework::LoadAssetCallbacks callbacks;
    callbacks.success = [](const std::string&, const std::shared_ptr<Engine::Asset>& asset, float,
                           const Framework::UserData&) {
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        Mirova::AssetTableXMLProvider::Init(text ? text->GetText() : std::string());
        if (auto* provider = Mirova::AssetTableXMLProvider::Instance())
            Engine::Log::Info("Asset table loaded: " + std::to_string(provider->CountOfAssetInfo()) + " assets.");
    };
    callbacks.failure = [](const std::string& name, Framework::LoadResourceStatus, const std::string& message,
                           const Framework::UserData&) {
        Engine::Log::Error("Can not load asset table '" + name + "': " + message);
    };
    Mirova::GameEntry::Resource->LoadAsset(path, Engine::AssetType::Text, kAssetTablePriority, callbacks);
}

}  // namespace MirovaApp
