// The vocabulary of asset loading: statuses, callback sets and user data. Every callback
// is optional; an absent one is skipped.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace Framework
{

using UserData = std::any;

// A new value also needs a case in LoadResourceStatusName, or it is printed as "?".
// ResourceComponent itself reports NotReady when no manager is set.
enum class LoadResourceStatus
{
    Success,
    NotExist,
    NotReady,
    DependencyError,
    TypeError,
    AssetError,
};

const char* LoadResourceStatusName(LoadResourceStatus status);

// Separates an asset from a binary, which are loaded through different calls: LoadAsset for the
// first, LoadBinary for the second.
enum class HasAssetResult
{
    NotExist,
    Asset,
    Binary,
};

// Calling an empty std::function throws, so whoever reports a result must test the member first,
// as ResourceComponent does with failure.
struct LoadAssetCallbacks
{
    // The asset arrives as a shared pointer; a receiver that wants to keep it past the callback
    // must copy the pointer.
    std::function<void(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                       const UserData& userData)>
        success;
    std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage,
                       const UserData& userData)>
        failure;
    std::function<void(const std::string& assetName, float progress, const UserData& userData)> update;
    // Names one dependency and gives the progress as a count out of a total, where update gives a
    // single fraction-like float.
    std::function<void(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                       int totalCount, const UserData& userData)>
        dependency;
};

// Like the asset set, but success hands over no object: the scene is known by its name alone.
// SceneComponent fills in all four members.
struct LoadSceneCallbacks
{
    std::function<void(const std::string& sceneAssetName, float duration, const UserData& userData)> success;
    std::function<void(const std::string& sceneAssetName, LoadResourceStatus status, const std::string& errorMessage,
                       const UserData& userData)>
        failure;
    std::function<void(const std::string& sceneAssetName, float progress, const UserData& userData)> update;
    std::function<void(const std::string& sceneAssetName, const std::string& dependencyAssetName, int loadedCount,
                       int totalCount, const UserData& userData)>
        dependency;
};

// Carries no status, message or duration, so a failed unload can be told apart only by scene name
// and user data.
struct UnloadSceneCallbacks
{
    std::function<void(const std::string& sceneAssetName, const UserData& userData)> success;
    std::function<void(const std::string& sceneAssetName, const UserData& userData)> failure;
};

struct LoadBinaryCallbacks
{
    // The string serves as a byte buffer and may contain zero bytes, so take its length from
    // size(), not from a C string function.
    std::function<void(const std::string& binaryAssetName, const std::string& bytes, float duration,
                       const UserData& userData)>
        success;
    std::function<void(const std::string& binaryAssetName, LoadResourceStatus status, const std::string& errorMessage,
                       const UserData& userData)>
        failure;
};

}  // namespace Framework
