/*
 * Serves the framework's asset, scene and binary requests from the built-in resources once PlugIn
 * has registered it as the resource manager. LoadAsset and LoadScene put valid requests into two
 * queues; Update works them off and reports through the callbacks stored with each request.
 * LoadAssetSync, LoadBinary and UnloadScene finish before they return. The asset queue and
 * LoadAssetSync share one cache, keyed by the full asset name. A finished request has left its
 * queue before its callback runs, because the callback may queue more.
 */
#include "resources/AssetResourceComponent.h"

#include <algorithm>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Mirova
{
namespace
{
constexpr std::string_view kResourcesPrefix = "Assets/GameMain/Resources/";

std::string ExtensionOf(const std::string& assetName)
{
    std::size_t slash = assetName.find_last_of('/');
    std::size_t dot = assetName.find_last_of('.');
    // A dot before the last slash belongs to a folder name and starts no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return assetName.substr(dot + 1);
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    // The size check comes first, as the subtraction would wrap around for a text shorter than the
    // suffix. Letter case matters.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

// Throws on every call, so code placed after a call to it does not run.
void AssetResourceComponent::NotSupported(const char* member)
{
    throw NotSupportedError(member);
}

// Offers the settings: the cache switch, the number of loads completed per frame, and the range
// LoadAsset draws its delay from.
void AssetResourceComponent::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_EnableCachedAssets", m_EnableCachedAssets);
    v.Field("m_LoadAssetCountPerFrame", m_LoadAssetCountPerFrame);
    v.Field("m_MinLoadAssetRandomDelaySeconds", m_MinLoadAssetRandomDelaySeconds);
    v.Field("m_MaxLoadAssetRandomDelaySeconds", m_MaxLoadAssetRandomDelaySeconds);
}

// Turns a project path into the name BuiltinResources loads by:
// "Assets/GameMain/Resources/UI/Main.prefab" becomes "UI/Main". The extension is lost here, so
// LoadBuiltin reads it from the full path with ExtensionOf. A path outside that folder keeps its
// front part.
std::string AssetResourceComponent::GetResourcesAssetName(const std::string& assetName)
{
    std::string name = assetName;
    if (name.starts_with(kResourcesPrefix))
        name.erase(0, kResourcesPrefix.size());
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Drops whatever paths, cached assets and queued requests the object held before it registers;
// requests dropped this way get no callback.
void AssetResourceComponent::Awake()
{
    m_ReadOnlyPath.clear();
    m_ReadWritePath.clear();
    m_CachedAssets.clear();
    m_LoadAssetInfos.clear();
    m_LoadSceneInfos.clear();
    PlugIn();
}

// The framework's resource service may wake after us in the start scene: try again.
void AssetResourceComponent::Start()
{
    // The enabled check matters: PlugIn disables the component when the framework runs in another
    // resource mode, and it must then stay out.
    if (!m_PluggedIn && IsEnabled())
        PlugIn();
}

void AssetResourceComponent::PlugIn()
{
    auto* base = Framework::FrameworkComponent::Get<Framework::ResourceComponent>();
    // m_PluggedIn stays false here, which is what makes Start try again.
    if (!base)
        return;
    // Only mode 0 leaves the loading to this component. In other modes it disables itself and does
    // not touch the manager already set.
    if (base->GetResourceMode() != 0)
    {
        SetEnabled(false);
        return;
    }
    base->SetResourceManager(this);
    m_PluggedIn = true;
}

// Clears the registration only if it is still this object, so a manager set later by someone else
// stays in place and the framework keeps no dangling pointer to this one.
void AssetResourceComponent::OnDestroy()
{
    if (auto* base = Framework::FrameworkComponent::Get<Framework::ResourceComponent>())
        if (base->GetResourceManager() == this)
            base->SetResourceManager(nullptr);
}

double AssetResourceComponent::Now() const
{
    return GetWorld().GetTime().realtimeSinceStartup;
}

// An empty path is ignored and the earlier one kept.
void AssetResourceComponent::SetReadOnlyPath(const std::string& path)
{
    if (!path.empty())
        m_ReadOnlyPath = path;
}

void AssetResourceComponent::SetReadWritePath(const std::string& path)
{
    if (!path.empty())
        m_ReadWritePath = path;
}

// Checks and queues a request. A bad name fails at once, inside this call; the other outcomes
// arrive from UpdateAssetQueue in a later frame, so callers must cope with both. Without callbacks
// the request is dropped, as there would be nobody to hand the asset to.
void AssetResourceComponent::LoadAsset(const std::string& assetName, Engine::AssetType assetType,
                                       int priority, const Framework::LoadAssetCallbacks* callbacks,
                                       const Framework::UserData& userData)
{
    if (!callbacks)
        return;
    if (assetName.empty())
    {
        if (callbacks->failure)
            callbacks->failure(assetName, Framework::LoadResourceStatus::NotExist, "Asset name is invalid.",
                               userData);
        return;
    }
    if (!assetName.starts_with("Assets/"))
    {
        if (callbacks->failure)
            callbacks->failure(assetName, Framework::LoadResourceStatus::NotExist,
                               "Asset name '" + assetName + "' is invalid.", userData);
        return;
    }
    LoadAssetInfo info;
    info.AssetName = assetName;
    info.ResourcesAssetName = GetResourcesAssetName(assetName);
    info.AssetType = assetType;
    info.Priority = priority;
    info.StartTime = Now();
    // r in [0, 1)
    float r = static_cast<float>(GetWorld().GetRandom().NextUInt() >> 8) / static_cast<float>(1u << 24);
    // A delay evenly spread from the minimum up to the maximum: with 0.5 and 1.5, an r of 0.25
    // gives 0.75 seconds. Equal limits give a fixed delay.
    info.DelaySeconds = m_MinLoadAssetRandomDelaySeconds +
                        (m_MaxLoadAssetRandomDelaySeconds - m_MinLoadAssetRandomDelaySeconds) * r;
    // The callback set is copied, so the caller's own need not live until the load completes.
    info.LoadAssetCallbacks = *callbacks;
    info.UserData = userData;
    // UpdateAssetQueue compares this with the current frame to hold the request back until the
    // next one.
    info.RequestFrame = GetWorld().GetTime().frameCount;
    m_LoadAssetInfos.push_back(std::move(info));
}

std::shared_ptr<Engine::Asset> AssetResourceComponent::LoadBuiltin(const std::string& assetName,
                                                                   Engine::AssetType type, std::string* error)
{
    // The project path's own extension names the file and its form: a missing "X.bytes" fails
    // even where "X.txt" is beside it.
    return Engine::BuiltinResources::Load(GetResourcesAssetName(assetName), type, ExtensionOf(assetName),
                                          error);
}

void AssetResourceComponent::Update()
{
    UpdateAssetQueue();
    UpdateSceneQueue();
}

// Completes up to m_LoadAssetCountPerFrame loads whose delay is over, in queue order. A request
// still waiting does not block the ones behind it, so a later request with a shorter delay can
// finish first.
void AssetResourceComponent::UpdateAssetQueue()
{
    const std::int64_t frame = GetWorld().GetTime().frameCount;
    int completed = 0;
    // `i` moves on only past a waiting entry. After a completed one is erased, the next entry has
    // slid into the same index.
    for (std::size_t i = 0; i < m_LoadAssetInfos.size() && completed < m_LoadAssetCountPerFrame;)
    {
        LoadAssetInfo& info = m_LoadAssetInfos[i];
        // A load never completes in the frame that asked for it.
        if (info.RequestFrame >= frame)
            break;
        float elapsed = static_cast<float>(Now() - info.StartTime);
        // With a delay of zero the branch is skipped, so the progress division below does not
        // divide by zero. Progress stays under 1: 0.5 seconds into a delay of 2 reports 0.25.
        if (elapsed < info.DelaySeconds)
        {
            if (info.LoadAssetCallbacks.update)
                info.LoadAssetCallbacks.update(info.AssetName, elapsed / info.DelaySeconds, info.UserData);
            ++i;
            continue;
        }
        // Take the entry out first: a callback may queue more loads.
        LoadAssetInfo done = std::move(info);
        m_LoadAssetInfos.erase(m_LoadAssetInfos.begin() + static_cast<std::ptrdiff_t>(i));
        // Counted whether the load succeeds or fails, so failures use up the frame's allowance
        // too.
        ++completed;

        std::shared_ptr<Engine::Asset> asset;
        if (m_EnableCachedAssets)
            asset = GetCachedAsset(done.AssetName);
        if (!asset)
        {
            // No error text is asked for, since the failure callback below gets a fixed message.
            asset = LoadBuiltin(done.AssetName, done.AssetType, nullptr);
            if (asset && m_EnableCachedAssets)
                m_CachedAssets[done.AssetName] = asset;
        }
        // Needed even after a successful load: the cache is keyed by name alone, so the entry may
        // come from an earlier request for another type. Such a mismatch is reported as a failure,
        // though the asset stays cached.
        bool typeFits =
            asset && (done.AssetType == Engine::AssetType::Any || asset->GetType() == done.AssetType);
        if (typeFits)
        {
            if (done.LoadAssetCallbacks.success)
                done.LoadAssetCallbacks.success(done.AssetName, asset, elapsed, done.UserData);
        }
        else if (done.LoadAssetCallbacks.failure)
        {
            done.LoadAssetCallbacks.failure(done.AssetName, Framework::LoadResourceStatus::AssetError,
                                            "Can not load this asset from asset database.", done.UserData);
        }
    }
}

// Reports progress or the outcome of each scene load once per call. Running loads are gathered in
// stillLoading and put back at the end, in their old order.
void AssetResourceComponent::UpdateSceneQueue()
{
    // Walk a copy: callbacks may start or unload scenes.
    std::vector<LoadSceneInfo> infos;
    // Leaves the member empty, so what LoadScene adds during the callbacks collects there and does
    // not disturb this walk.
    infos.swap(m_LoadSceneInfos);
    std::vector<LoadSceneInfo> stillLoading;
    for (LoadSceneInfo& info : infos)
    {
        Engine::SceneLoadOperation& op = *info.AsyncOperation;
        if (!op.IsDone())
        {
            if (info.LoadSceneCallbacks.update)
                info.LoadSceneCallbacks.update(info.SceneAssetName, op.GetProgress(), info.UserData);
            stillLoading.push_back(std::move(info));
            continue;
        }
        // An operation that is done but not allowed to activate its scene counts as a failure,
        // like one that reports an error.
        if (op.allowSceneActivation && !op.HasFailed())
        {
            if (info.LoadSceneCallbacks.success)
                info.LoadSceneCallbacks.success(info.SceneAssetName,
                                                static_cast<float>(Now() - info.StartTime), info.UserData);
        }
        else
        {
            // Only a real error has a text worth logging; a load that was kept from activating
            // goes straight to the callback.
            if (op.HasFailed())
                Engine::Log::Warning("AssetResourceComponent: " + op.GetError());
            if (info.LoadSceneCallbacks.failure)
                info.LoadSceneCallbacks.failure(
                    info.SceneAssetName, Framework::LoadResourceStatus::AssetError,
                    "Can not load this scene from asset database.", info.UserData);
        }
    }
    // Loads queued by the callbacks above come after the ones still running.
    stillLoading.insert(stillLoading.end(), std::make_move_iterator(m_LoadSceneInfos.begin()),
                        std::make_move_iterator(m_LoadSceneInfos.end()));
    m_LoadSceneInfos = std::move(stillLoading);
}

// Loads within the call, with no delay, no queue and no check of the name. It fills and reads the
// same cache as the queue, so an asset loaded here is ready for a later LoadAsset of the same
// name.
std::shared_ptr<Engine::Asset> AssetResourceComponent::LoadAssetSync(const std::string& assetName,
                                                                     Engine::AssetType assetType)
{
    std::shared_ptr<Engine::Asset> asset;
    if (m_EnableCachedAssets)
        asset = GetCachedAsset(assetName);
    if (!asset)
    {
        asset = LoadBuiltin(assetName, assetType, nullptr);
        if (asset && m_EnableCachedAssets)
            m_CachedAssets[assetName] = asset;
    }
    // A cached asset may be of another type than the one asked for now; the caller gets null and
    // the cache keeps its entry.
    if (asset && assetType != Engine::AssetType::Any && asset->GetType() != assetType)
        return nullptr;
    return asset;
}

// Releases nothing: a cached asset stays until UnloadUnusedAssets finds that the cache alone holds
// it.
void AssetResourceComponent::UnloadAsset(const std::shared_ptr<Engine::Asset>&) {}

int AssetResourceComponent::UnloadUnusedAssets()
{
    // Main thread only, so a count of one cannot grow while we look at it.
    const auto released =
        std::erase_if(m_CachedAssets, [](const auto& entry) { return entry.second.use_count() == 1; });
    if (released > 0)
        Engine::Log::Info("AssetResourceComponent: released " + std::to_string(released) +
                          " unused assets; " + std::to_string(m_CachedAssets.size()) + " stay cached.");
    return static_cast<int>(released);
}

// Goes by the name alone and does not look for the file, so Asset or Binary is no promise that a
// load will succeed. Only a lower-case ".bytes" ending counts as binary.
Framework::HasAssetResult AssetResourceComponent::HasAsset(const std::string& assetName) const
{
    if (assetName.empty())
        return Framework::HasAssetResult::NotExist;
    if (EndsWith(assetName, ".bytes"))
        return Framework::HasAssetResult::Binary;
    return Framework::HasAssetResult::Asset;
}

// Entries kept from a time when caching was on do not count while it is off, matching the load
// methods, which then pass the cache by.
bool AssetResourceComponent::HasCachedAsset(const std::string& assetName) const
{
    return m_EnableCachedAssets && !assetName.empty() && m_CachedAssets.count(assetName) > 0;
}

// Lists what the cache holds, even while caching is switched off.
std::vector<std::string> AssetResourceComponent::GetCachedAssetNames() const
{
    std::vector<std::string> names;
    names.reserve(m_CachedAssets.size());
    for (const auto& entry : m_CachedAssets)
        names.push_back(entry.first);
    return names;
}

// Null when the name is not cached. Callers check m_EnableCachedAssets themselves.
std::shared_ptr<Engine::Asset> AssetResourceComponent::GetCachedAsset(const std::string& assetName) const
{
    auto it = m_CachedAssets.find(assetName);
    return it == m_CachedAssets.end() ? nullptr : it->second;
}

// Starts the load at once and leaves the reporting to UpdateSceneQueue; only an empty name fails
// inside this call. Without callbacks the scene is not loaded at all.
void AssetResourceComponent::LoadScene(const std::string& sceneAssetName, int priority,
                                       const Framework::LoadSceneCallbacks* callbacks,
                                       const Framework::UserData& userData)
{
    if (!callbacks)
        return;
    if (sceneAssetName.empty())
    {
        if (callbacks->failure)
            callbacks->failure(sceneAssetName, Framework::LoadResourceStatus::NotExist,
                               "Scene asset name is invalid.", userData);
        return;
    }
    std::string error;
    // The form is fixed to "scene", whatever extension the name carries, since
    // GetResourcesAssetName cuts that off.
    auto asset = std::static_pointer_cast<Engine::SceneAsset>(Engine::BuiltinResources::Load(
        GetResourcesAssetName(sceneAssetName), Engine::AssetType::Scene, "scene", &error));
    // Only logged here: the request still goes to the scene manager and into the queue, and the
    // callback follows from the state of the operation. UpdateSceneQueue dereferences that
    // operation without a check, so it must not be null.
    if (!asset)
        Engine::Log::Warning("AssetResourceComponent: scene '" + sceneAssetName + "': " + error);
    LoadSceneInfo info;
    info.AsyncOperation = GetWorld().GetScenes().LoadSceneAsync(asset);
    info.SceneAssetName = sceneAssetName;
    info.Priority = priority;
    info.StartTime = Now();
    info.LoadSceneCallbacks = *callbacks;
    info.UserData = userData;
    m_LoadSceneInfos.push_back(std::move(info));
}

// Unloads and reports within the call. Without callbacks, or with an empty name, nothing is
// unloaded.
void AssetResourceComponent::UnloadScene(const std::string& sceneAssetName,
                                         const Framework::UnloadSceneCallbacks* callbacks,
                                         const Framework::UserData& userData)
{
    if (!callbacks || sceneAssetName.empty())
        return;
    // The scene manager knows scenes by their short name, so the asset path is converted first.
    bool unloaded = GetWorld().GetScenes().UnloadScene(Engine::SceneManager::SceneNameOf(sceneAssetName));
    if (unloaded)
    {
        if (callbacks->success)
            callbacks->success(sceneAssetName, userData);
    }
    else if (callbacks->failure)
    {
        callbacks->failure(sceneAssetName, userData);
    }
}

// Loads and reports before returning, without the queue or the cache; callers must be ready for
// the callback to run inside this call.
void AssetResourceComponent::LoadBinary(const std::string& binaryAssetName,
                                        const Framework::LoadBinaryCallbacks* callbacks,
                                        const Framework::UserData& userData)
{
    if (!callbacks)
        return;
    // Captures by reference, which is sound because it is used only during this call.
    auto fail = [&](Framework::LoadResourceStatus status, const std::string& message)
    {
        if (callbacks->failure)
            callbacks->failure(binaryAssetName, status, message, userData);
    };
    if (binaryAssetName.empty())
        return fail(Framework::LoadResourceStatus::NotExist, "Binary asset name is invalid.");
    if (!binaryAssetName.starts_with("Assets/"))
        return fail(Framework::LoadResourceStatus::NotExist,
                    "Binary asset name '" + binaryAssetName + "' is invalid.");
    std::string error;
    // The bytes come as a text asset. The checked cast gives null both for a failed load and for
    // an asset of another kind, and both end in the failure below.
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(
        LoadBuiltin(binaryAssetName, Engine::AssetType::Text, &error));
    if (!text)
        return fail(Framework::LoadResourceStatus::AssetError, error);
    // The duration is zero because the load took place within this call.
    if (callbacks->success)
        callbacks->success(binaryAssetName, text->GetText(), 0.0f, userData);
}

std::string AssetResourceComponent::GetBinaryPath(const std::string& binaryAssetName) const
{
    // Where the file is on disk: the resource root stands for "Assets/GameMain/Resources".
    std::string rest = binaryAssetName;
    if (rest.starts_with(kResourcesPrefix))
        rest.erase(0, kResourcesPrefix.size());
    // Checked before the name is joined to the root; a name IsSafeName rejects gives an empty
    // path, which callers must expect. The extension is kept, unlike in GetResourcesAssetName,
    // because the result names a file on disk.
    if (!Engine::BuiltinResources::IsSafeName(rest))
        return {};
    return (Engine::DataPaths::GetResourceRoot() / rest).string();
}

}  // namespace Mirova
