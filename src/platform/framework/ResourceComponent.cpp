/*
 * Forwards resource requests to the manager that was plugged in, after checking that there is one.
 * Without a manager, requests with callbacks report through their failure callback, and the others
 * return an empty value, zero or NotExist. The component holds the manager as a plain pointer and
 * does not delete it, so its owner must keep it alive while it is set here.
 */
#include "platform/framework/ResourceComponent.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"

namespace Framework
{

const char* LoadResourceStatusName(LoadResourceStatus status)
{
    switch (status)
    {
        case LoadResourceStatus::Success: return "Success";
        case LoadResourceStatus::NotExist: return "NotExist";
        case LoadResourceStatus::NotReady: return "NotReady";
        case LoadResourceStatus::DependencyError: return "DependencyError";
        case LoadResourceStatus::TypeError: return "TypeError";
        case LoadResourceStatus::AssetError: return "AssetError";
    }
    // Reached for a value outside the enum, such as one cast from an integer.
    return "?";
}

void ResourceComponent::VisitFields(Engine::FieldVisitor& v) { v.Field("resourceMode", m_ResourceMode); }

// Tells whether a manager is set and logs the refused operation by name if not. The public methods
// use the answer to choose between forwarding and their fallback.
bool ResourceComponent::Ready(const char* operation) const
{
    if (m_Manager)
        return true;
    Engine::Log::Error(std::string("ResourceComponent: ") + operation + " before a resource manager was set.");
    return false;
}

void ResourceComponent::LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                                  const LoadAssetCallbacks& callbacks, const UserData& userData)
{
    // The manager gets the address of the caller's callback set, not a copy made here.
    if (Ready("LoadAsset"))
        m_Manager->LoadAsset(assetName, assetType, priority, &callbacks, userData);
    else if (callbacks.failure)
        callbacks.failure(assetName, LoadResourceStatus::NotReady, "No resource manager.", userData);
}

std::shared_ptr<Engine::Asset> ResourceComponent::LoadAssetSync(const std::string& assetName,
                                                                Engine::AssetType assetType)
{
    // A null result can therefore also mean that no manager is set; the log line tells that case
    // apart.
    return Ready("LoadAssetSync") ? m_Manager->LoadAssetSync(assetName, assetType) : nullptr;
}

void ResourceComponent::UnloadAsset(const std::shared_ptr<Engine::Asset>& asset)
{
    if (Ready("UnloadAsset"))
        m_Manager->UnloadAsset(asset);
}

int ResourceComponent::UnloadUnusedAssets()
{
    return Ready("UnloadUnusedAssets") ? m_Manager->UnloadUnusedAssets() : 0;
}

HasAssetResult ResourceComponent::HasAsset(const std::string& assetName) const
{
    // NotExist doubles as the answer without a manager, so it does not prove that the asset is
    // missing.
    return Ready("HasAsset") ? m_Manager->HasAsset(assetName) : HasAssetResult::NotExist;
}

void ResourceComponent::LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                                  const UserData& userData)
{
    // As with assets, a missing manager is reported before the call returns. SceneComponent relies
    // on this and records the name as loading before it calls.
    if (Ready("LoadScene"))
        m_Manager->LoadScene(sceneAssetName, priority, &callbacks, userData);
    else if (callbacks.failure)
        callbacks.failure(sceneAssetName, LoadResourceStatus::NotReady, "No resource manager.", userData);
}

void ResourceComponent::UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                                    const UserData& userData)
{
    if (Ready("UnloadScene"))
        m_Manager->UnloadScene(sceneAssetName, &callbacks, userData);
    else if (callbacks.failure)
        callbacks.failure(sceneAssetName, userData);
}

void ResourceComponent::LoadBinary(const std::string& binaryAssetName, const LoadBinaryCallbacks& callbacks,
                                   const UserData& userData)
{
    // Binary loads take no priority, unlike asset and scene loads.
    if (Ready("LoadBinary"))
        m_Manager->LoadBinary(binaryAssetName, &callbacks, userData);
    else if (callbacks.failure)
        callbacks.failure(binaryAssetName, LoadResourceStatus::NotReady, "No resource manager.", userData);
}

std::string ResourceComponent::GetBinaryPath(const std::string& binaryAssetName) const
{
    return Ready("GetBinaryPath") ? m_Manager->GetBinaryPath(binaryAssetName) : std::string();
}

int ResourceComponent::GetLoadWaitingAssetCount() const
{
    // Skips Ready on purpose of being a plain count: without a manager it answers 0 and writes no
    // error line, so it can be polled.
    return m_Manager ? m_Manager->GetLoadWaitingAssetCount() : 0;
}

}  // namespace Framework
