// The game's resource manager: serves asset, scene and binary loads from the built-in
// resources through a queue (a few loads per frame, an optional random delay with progress
// reports) and a cache that keeps every loaded asset until a scene change finds nothing else
// holding it (UnloadUnusedAssets). Plugged into the
// framework's resource service; the package, version-list and update members of a
// package-based manager are not supported and raise NotSupportedError with their name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/framework/IResourceManager.h"

namespace Engine
{
// A forward declaration is enough here because LoadSceneInfo holds the operation only through a
// shared_ptr. Code that creates the operation or calls into it needs the full type.
class SceneLoadOperation;
}

namespace Mirova
{

// Deriving from std::logic_error marks such a call as a mistake in the calling code, and a handler
// for std::logic_error or std::exception catches it too. The inherited constructors take the
// message text.
class NotSupportedError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// Queued work sits in two separate lists, one for assets and one for scenes, and finished assets
// are shared through the cache map. The class declares no lock for these, so keep calls on one
// thread. Unsupported members stay callable and fail at run time rather than at compile time.
class AssetResourceComponent final : public Engine::Component, public Framework::IResourceManager
{
    MIROVA_COMPONENT(AssetResourceComponent)

public:
    // Counts the letters without the slash or the terminating zero: in "Assets/GameMain/" index 6
    // is the first '/'.
    static constexpr int AssetsStringLength = 6;  // "Assets"

    // One waiting asset request. The callbacks are held by value although LoadAsset takes them by
    // pointer, so an entry does not depend on the caller's callbacks object staying alive.
    struct LoadAssetInfo
    {
        std::string AssetName;
        std::string ResourcesAssetName;
        // Inside this struct the field hides the enum of the same name, so later uses of the type
        // here need the Engine:: prefix.
        Engine::AssetType AssetType = Engine::AssetType::Any;
        int Priority = 0;
        // Kept as a double, like the result of Now(), because a growing clock outruns a float:
        // near 100000 a float moves in steps of 1/128, too coarse to measure a short delay
        // against.
        double StartTime = 0;
        float DelaySeconds = 0;
        Framework::LoadAssetCallbacks LoadAssetCallbacks;
        Framework::UserData UserData;
        std::int64_t RequestFrame = 0;
    };
    // One scene load in progress. Unlike LoadAssetInfo it has no delay or request frame.
    struct LoadSceneInfo
    {
        // Shared ownership keeps the operation alive for as long as the entry stays in
        // m_LoadSceneInfos. It is null until someone sets it.
        std::shared_ptr<Engine::SceneLoadOperation> AsyncOperation;
        std::string SceneAssetName;
        int Priority = 0;
        double StartTime = 0;
        Framework::LoadSceneCallbacks LoadSceneCallbacks;
        Framework::UserData UserData;
    };

    void VisitFields(Engine::FieldVisitor& v) override;

    // The short name of a project path: without "Assets/GameMain/Resources/" and, when it
    // has a ".", without what follows the last one.
    static std::string GetResourcesAssetName(const std::string& assetName);

    // IResourceManager
    void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                   const Framework::LoadAssetCallbacks* callbacks,
                   const Framework::UserData& userData) override;
    // The result comes back directly, without callbacks, and may be null, so check it before use.
    std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName,
                                                 Engine::AssetType assetType) override;
    // T must derive from Engine::Asset and have a static kType of type Engine::AssetType. The
    // returned pointer shares ownership with the asset, so holding it keeps UnloadUnusedAssets
    // from dropping a cached one.
    template <class T>
    std::shared_ptr<T> LoadAssetSync(const std::string& assetName)
    {
        auto asset = LoadAssetSync(assetName, T::kType);
        // The cast is not checked at run time. It relies on the call above returning an asset
        // whose class matches T::kType; a kType that names another class would give a wrongly
        // typed pointer, not null.
        return asset ? std::static_pointer_cast<T>(asset) : nullptr;
    }
    // Does nothing: an asset leaves the cache only through UnloadUnusedAssets.
    void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset) override;
    // Drops the cached assets that only the cache holds; what the game still holds stays
    // cached (the same object on the next load).
    int UnloadUnusedAssets() override;
    Framework::HasAssetResult HasAsset(const std::string& assetName) const override;
    void LoadScene(const std::string& sceneAssetName, int priority,
                   const Framework::LoadSceneCallbacks* callbacks,
                   const Framework::UserData& userData) override;
    void UnloadScene(const std::string& sceneAssetName, const Framework::UnloadSceneCallbacks* callbacks,
                     const Framework::UserData& userData) override;
    void LoadBinary(const std::string& binaryAssetName, const Framework::LoadBinaryCallbacks* callbacks,
                    const Framework::UserData& userData) override;
    // This is the interface's version. The five-argument overload further down is a separate
    // member that throws on every call.
    std::string GetBinaryPath(const std::string& binaryAssetName) const override;
    // Counts asset requests only: with three assets and one scene waiting it returns 3.
    int GetLoadWaitingAssetCount() const override { return static_cast<int>(m_LoadAssetInfos.size()); }

    bool HasCachedAsset(const std::string& assetName) const;
    // The caller becomes a second owner. While that pointer lives, the cache is no longer the sole
    // holder and UnloadUnusedAssets keeps the entry.
    std::shared_ptr<Engine::Asset> GetCachedAsset(const std::string& assetName) const;
    // The names of the assets held in the cache now, in name order.
    std::vector<std::string> GetCachedAssetNames() const;

    // Returns a reference to the member, so it is valid only while the component lives and its
    // text follows later path changes. Copy it to keep the old value.
    const std::string& GetReadOnlyPath() const { return m_ReadOnlyPath; }
    const std::string& GetReadWritePath() const { return m_ReadWritePath; }
    void SetReadOnlyPath(const std::string& path);
    void SetReadWritePath(const std::string& path);
    // Fixed at 0, since SetResourceMode throws instead of storing a mode.
    int GetResourceMode() const { return 0; }
    // No resource variant is in use: empty.
    std::string GetCurrentVariant() const { return {}; }

    // Layout settings (also template fields).
    bool m_EnableCachedAssets = true;
    // With the default of 1, five requests queued together are spread over at least five frames.
    int m_LoadAssetCountPerFrame = 1;
    // Lower end of the random delay range. With both ends at 0 the range is a single point, so the
    // default adds no delay.
    float m_MinLoadAssetRandomDelaySeconds = 0;
    float m_MaxLoadAssetRandomDelaySeconds = 0;

    // Handlers are accepted and kept; nothing raises these events in this game.
    using ResourceEventHandler = std::function<void(const std::string&)>;
    // Taken by value and then moved, so passing a temporary costs no copy of the function object.
    // There is no matching remove: whatever a handler captures stays held until the component is
    // destroyed, and adding the same handler twice stores it twice.
    void AddResourceApplySuccessHandler(ResourceEventHandler h)
    {
        m_ResourceApplySuccess.push_back(std::move(h));
    }
    void AddResourceApplyFailureHandler(ResourceEventHandler h)
    {
        m_ResourceApplyFailure.push_back(std::move(h));
    }
    void AddResourceUpdateStartHandler(ResourceEventHandler h)
    {
        m_ResourceUpdateStart.push_back(std::move(h));
    }
    void AddResourceUpdateChangedHandler(ResourceEventHandler h)
    {
        m_ResourceUpdateChanged.push_back(std::move(h));
    }
    void AddResourceUpdateSuccessHandler(ResourceEventHandler h)
    {
        m_ResourceUpdateSuccess.push_back(std::move(h));
    }
    void AddResourceUpdateFailureHandler(ResourceEventHandler h)
    {
        m_ResourceUpdateFailure.push_back(std::move(h));
    }

    // Members of a package-based manager; each throws NotSupportedError naming itself.
    void* PackageVersionListSerializer() const { NotSupported("ReadWriteVersionListSerializer"); }
    void* UpdatableVersionListSerializer() const { NotSupported("ReadWriteVersionListSerializer"); }
    void* ReadOnlyVersionListSerializer() const { NotSupported("ReadWriteVersionListSerializer"); }
    void* ReadWriteVersionListSerializer() const { NotSupported("ReadWriteVersionListSerializer"); }
    void* ResourcePackVersionListSerializer() const { NotSupported("ResourcePackVersionListSerializer"); }
    std::string ApplicableGameVersion() const { NotSupported("ApplicableGameVersion"); }
    int InternalResourceVersion() const { NotSupported("InternalResourceVersion"); }
    int AssetCount() const { NotSupported("AssetCount"); }
    int ResourceCount() const { NotSupported("ResourceCount"); }
    int ResourceGroupCount() const { NotSupported("ResourceGroupCount"); }
    std::string UpdatePrefixUri() const { NotSupported("UpdatePrefixUri"); }
    // A getter and its setter report the same property name, so the message alone does not tell
    // which of the two was called.
    void SetUpdatePrefixUri(const std::string&) { NotSupported("UpdatePrefixUri"); }
    int GenerateReadWriteVersionListLength() const { NotSupported("GenerateReadWriteVersionListLength"); }
    void SetGenerateReadWriteVersionListLength(int) { NotSupported("GenerateReadWriteVersionListLength"); }
    std::string ApplyingResourcePackPath() const { NotSupported("ApplyingResourcePackPath"); }
    int ApplyWaitingCount() const { NotSupported("ApplyWaitingCount"); }
    int UpdateRetryCount() const { NotSupported("UpdateRetryCount"); }
    void SetUpdateRetryCount(int) { NotSupported("UpdateRetryCount"); }
    void* UpdatingResourceGroup() const { NotSupported("UpdatingResourceGroup"); }
    int UpdateWaitingCount() const { NotSupported("UpdateWaitingCount"); }
    int UpdateCandidateCount() const { NotSupported("UpdateCandidateCount"); }
    int UpdatingCount() const { NotSupported("UpdatingCount"); }
    int LoadTotalAgentCount() const { NotSupported("LoadTotalAgentCount"); }
    int LoadFreeAgentCount() const { NotSupported("LoadFreeAgentCount"); }
    int LoadWorkingAgentCount() const { NotSupported("LoadWorkingAgentCount"); }
    int LoadWaitingTaskCount() const { NotSupported("LoadWaitingTaskCount"); }
    float AssetAutoReleaseInterval() const { NotSupported("AssetAutoReleaseInterval"); }
    void SetAssetAutoReleaseInterval(float) { NotSupported("AssetAutoReleaseInterval"); }
    int AssetCapacity() const { NotSupported("AssetCapacity"); }
    void SetAssetCapacity(int) { NotSupported("AssetCapacity"); }
    float AssetExpireTime() const { NotSupported("AssetExpireTime"); }
    void SetAssetExpireTime(float) { NotSupported("AssetExpireTime"); }
    int AssetPriority() const { NotSupported("AssetPriority"); }
    void SetAssetPriority(int) { NotSupported("AssetPriority"); }
    float ResourceAutoReleaseInterval() const { NotSupported("ResourceAutoReleaseInterval"); }
    void SetResourceAutoReleaseInterval(float) { NotSupported("ResourceAutoReleaseInterval"); }
    int ResourceCapacity() const { NotSupported("ResourceCapacity"); }
    void SetResourceCapacity(int) { NotSupported("ResourceCapacity"); }
    float ResourceExpireTime() const { NotSupported("ResourceExpireTime"); }
    void SetResourceExpireTime(float) { NotSupported("ResourceExpireTime"); }
    int ResourcePriority() const { NotSupported("ResourcePriority"); }
    void SetResourcePriority(int) { NotSupported("ResourcePriority"); }
    void SetResourceMode(int) { NotSupported("SetResourceMode"); }
    void SetCurrentVariant(const std::string&) { NotSupported("SetCurrentVariant"); }
    void SetObjectPoolManager(void*) { NotSupported("SetObjectPoolManager"); }
    void SetDownloadManager(void*) { NotSupported("SetDownloadManager"); }
    void SetDecryptResourceCallback(void*) { NotSupported("SetDecryptResourceCallback"); }
    void SetResourceHelper(void*) { NotSupported("SetResourceHelper"); }
    void AddLoadResourceAgentHelper(void*) { NotSupported("AddLoadResourceAgentHelper"); }
    void InitResources(void*) { NotSupported("InitResources"); }
    void CheckVersionList(int) { NotSupported("CheckVersionList"); }
    void UpdateVersionList(int, int, int, int, void*) { NotSupported("UpdateVersionList"); }
    void CheckResources(bool, void*) { NotSupported("CheckResources"); }
    void ApplyResources(const std::string&, void*) { NotSupported("ApplyResources"); }
    void UpdateResources(void*) { NotSupported("UpdateResources"); }
    void UpdateResources(const std::string&, void*) { NotSupported("UpdateResources"); }
    void VerifyResourcePack(const std::string&) { NotSupported("VerifyResourcePack"); }
    // The output arguments are left untouched, because the call throws before anything is written.
    bool GetBinaryPath(const std::string&, bool&, bool&, std::string&, std::string&) const
    {
        NotSupported("GetBinaryPath");
    }
    bool HasResourceGroup(const std::string&) const { NotSupported("HasResourceGroup"); }
    void* GetResourceGroup() const { NotSupported("GetResourceGroup"); }
    void* GetResourceGroup(const std::string&) const { NotSupported("GetResourceGroup"); }
    // Throws even though requests are queued in m_LoadAssetInfos; GetLoadWaitingAssetCount gives
    // their number.
    void* GetAllLoadAssetInfos() const { NotSupported("GetAllLoadAssetInfos"); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Must never return. The [[noreturn]] mark is what lets the members above declare a result
    // without a return statement; being static, it can be called from const and non-const members
    // alike.
    [[noreturn]] static void NotSupported(const char* member);
    void PlugIn();
    void UpdateAssetQueue();
    void UpdateSceneQueue();
    std::shared_ptr<Engine::Asset> LoadBuiltin(const std::string& assetName, Engine::AssetType type,
                                               std::string* error);
    double Now() const;

    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    bool m_PluggedIn = false;
    // Keyed by name alone, so one name has one entry whatever asset type was asked for. A std::map
    // walks its keys in order, which gives name order without a sort; the order is by character
    // code, so "B" comes before "a".
    std::map<std::string, std::shared_ptr<Engine::Asset>> m_CachedAssets;
    // Adding an entry may move the whole vector. Do not keep a reference or iterator into it while
    // running a callback, since that callback may request another asset.
    std::vector<LoadAssetInfo> m_LoadAssetInfos;
    std::vector<LoadSceneInfo> m_LoadSceneInfos;
    std::vector<ResourceEventHandler> m_ResourceApplySuccess, m_ResourceApplyFailure, m_ResourceUpdateStart,
        m_ResourceUpdateChanged, m_ResourceUpdateSuccess, m_ResourceUpdateFailure;
};

}  // namespace Mirova
