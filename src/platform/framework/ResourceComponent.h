// The resource service: game code's door to asset, scene and binary loads. It forwards to
// the resource manager the game plugs in; without one, every load fails at once (logged).
#pragma once

#include <memory>
#include <string>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/IResourceManager.h"

namespace Framework
{

class ResourceComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(ResourceComponent)

public:
    // 0: assets come straight from the built-in resources (the only mode this game uses).
    int GetResourceMode() const { return m_ResourceMode; }
    void SetResourceManager(IResourceManager* manager) { m_Manager = manager; }
    IResourceManager* GetResourceManager() const { return m_Manager; }
    void VisitFields(Engine::FieldVisitor& v) override;

    void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks, const UserData& userData = {})
    {
        LoadAsset(assetName, Engine::AssetType::Any, 0, callbacks, userData);
    }
    void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                   const LoadAssetCallbacks& callbacks, const UserData& userData = {});
    std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName,
                                                 Engine::AssetType assetType = Engine::AssetType::Any);
    template <class T>
    std::shared_ptr<T> LoadAssetSync(const std::string& assetName)
    {
        auto asset = LoadAssetSync(assetName, T::kType);
        return asset && asset->GetType() == T::kType ? std::static_pointer_cast<T>(asset) : nullptr;
    }
    void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset);
    // Releases the assets nothing references any more (after a scene change); answers how many.
    int UnloadUnusedAssets();
    HasAssetResult HasAsset(const std::string& assetName) const;

    void LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                   const UserData& userData = {});
    void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                     const UserData& userData = {});
    void LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks,
                    const UserData& userData = {});
    std::string GetBinaryPath(const std::string& binaryAssetName) const;
    int GetLoadWaitingAssetCount() const;

private:
    bool Ready(const char* operation) const;

    int m_ResourceMode = 0;
    IResourceManager* m_Manager = nullptr;
};

}  // namespace Framework
