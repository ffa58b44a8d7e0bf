// What the resource service forwards to: the one manager that serves asset, scene and
// binary loads. Asset names are project paths ("Assets/GameMain/Resources/Configs/X.xml").
// Callback sets are copied when a load is queued; a null set means "no callbacks".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/ResourceTypes.h"

namespace Framework
{

class IResourceManager
{
public:
    virtual ~IResourceManager() = default;

    virtual void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                           const LoadAssetCallbacks* callbacks, const UserData& userData) = 0;
    // No delay and no callbacks; null when the asset cannot be had.
    virtual std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName, Engine::AssetType assetType) = 0;
    virtual void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset) = 0;
    // Drops every kept asset that nobody else holds (a later load reads it afresh); answers
    // how many went.
    virtual int UnloadUnusedAssets() = 0;
    virtual HasAssetResult HasAsset(const std::string& assetName) const = 0;

    virtual void LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks* callbacks,
                           const UserData& userData) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks* callbacks,
                             const UserData& userData) = 0;

    virtual void LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks* callbacks,
                            const UserData& userData) = 0;
    virtual std::string GetBinaryPath(const std::string& binaryAssetName) const = 0;

    virtual int GetLoadWaitingAssetCount() const = 0;
};

}  // namespace Framework
