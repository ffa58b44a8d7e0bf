// Test double of the game's resource manager: serves assets the test registers, answering
// every load in a later frame (like the real one) and failing unknown names with NotExist.
// A ResourcePump component steps it once a frame; the manager must outlive the world.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/framework/IResourceManager.h"

namespace TestSupport
{

// Answers loads with a delay measured in frames. LoadAsset notes the request and queues it with
// the frame it is due in; Step advances the frame counter and passes what is due to Answer, which
// looks the asset up only then. An asset registered after the request but before its due frame is
// therefore still found. Scene and binary loads do not use the queue and fail inside the call.
class FakeResourceManager final : public Framework::IResourceManager
{
public:
    static constexpr const char* kPrefix = "Assets/GameMain/Resources/";

    // "Assets/GameMain/Resources/Sounds/click.wav" -> "Sounds/click", as the real manager names assets.
    static std::string ShortName(const std::string& assetName)
    {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test. A name without the prefix is kept whole.
        std::string name =
            assetName.rfind(kPrefix, 0) == 0 ? assetName.substr(std::string(kPrefix).size()) : assetName;
        const auto dot = name.find_last_of('.');
        const auto slash = name.find_last_of('/');
        // Only a dot after the last slash begins an extension: "a.b/c.wav" becomes "a.b/c", while
        // "a.b/c" stays as it is.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            name.erase(dot);
        return name;
    }

    void AddText(const std::string& assetName, const std::string& text = "RIFF")
    {
        // Stored under the full name, which is what requests use, while the asset itself carries
        // the short one. Adding the same name again replaces the earlier asset.
        m_Assets[assetName] = std::make_shared<Engine::TextAsset>(ShortName(assetName), text, true);
    }
    void AddObjectTemplate(const std::string& assetName, const nlohmann::json& json)
    {
        // The asset owns a copy of the JSON, so the caller's value may change or go away
        // afterwards.
        m_Assets[assetName] = std::make_shared<Engine::ObjectTemplateAsset>(
            ShortName(assetName), std::make_unique<nlohmann::json>(json));
    }
    // Frames between a request and its answer (at least 1).
    void SetDelayFrames(int frames) { m_DelayFrames = frames < 1 ? 1 : frames; }

    // What a test can inspect about a load. Entries are added in call order and are never removed,
    // not even once the load has been answered.
    struct Request
    {
        std::string assetName;
        Engine::AssetType type;
        int priority;
    };
    const std::vector<Request>& GetRequests() const { return m_Requests; }
    int GetUnloadCount() const { return m_UnloadCount; }

    // Once a frame: answers what is due.
    void Step()
    {
        // The counter moves first: with a delay of 1, a request made at frame 4 is due at 5 and is
        // answered by the very next Step.
        ++m_Frame;
        // Due entries are moved out before any callback runs. A callback may call LoadAsset, which
        // appends to m_Pending and would invalidate the iterators of this loop. Such a new request
        // is due at least one frame later, so it waits for another Step.
        std::vector<Pending> due;
        for (auto it = m_Pending.begin(); it != m_Pending.end();)
            if (it->dueFrame <= m_Frame)
            {
                due.push_back(std::move(*it));
                // erase returns the following entry, so the iterator is advanced only in the other
                // branch.
                it = m_Pending.erase(it);
            }
            else
                ++it;
        for (Pending& p : due)
            Answer(p);
    }

    void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                   const Framework::LoadAssetCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        m_Requests.push_back({assetName, assetType, priority});
        // The callbacks are copied, so the caller's pointer need not outlive the call. A null
        // pointer becomes an empty set, which Answer tolerates by testing each callback.
        m_Pending.push_back({assetName, assetType, callbacks ? *callbacks : Framework::LoadAssetCallbacks{},
                             userData, m_Frame + m_DelayFrames});
    }
    std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName,
                                                 Engine::AssetType assetType) override
    {
        // Answers at once and leaves no trace in the recorded requests. An unknown name and an
        // asset of another type both give null.
        auto it = m_Assets.find(assetName);
        return it != m_Assets.end() && Fits(*it->second, assetType) ? it->second : nullptr;
    }
    void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset) override
    {
        // Unloading is only counted, and a null asset is not. The asset stays registered and can
        // be loaded again.
        if (asset)
            ++m_UnloadCount;
    }
    Framework::HasAssetResult HasAsset(const std::string& assetName) const override
    {
        // Looks at the name alone; a load of the same name can still fail because of its type.
        return m_Assets.count(assetName) ? Framework::HasAssetResult::Asset
                                         : Framework::HasAssetResult::NotExist;
    }
    void LoadScene(const std::string& sceneAssetName, int, const Framework::LoadSceneCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        // The failure callback runs before this call returns, unlike that of LoadAsset, which
        // waits for a Step.
        if (callbacks && callbacks->failure)
            callbacks->failure(sceneAssetName, Framework::LoadResourceStatus::NotExist, "No scenes here.",
                               userData);
    }
    void UnloadScene(const std::string& sceneAssetName, const Framework::UnloadSceneCallbacks* callbacks,
                     const Framework::UserData& userData) override
    {
        if (callbacks && callbacks->failure)
            callbacks->failure(sceneAssetName, userData);
    }
    void LoadBinary(const std::string& binaryAssetName, const Framework::LoadBinaryCallbacks* callbacks,
                    const Framework::UserData& userData) override
    {
        if (callbacks && callbacks->failure)
            callbacks->failure(binaryAssetName, Framework::LoadResourceStatus::NotExist, "No binaries here.",
                               userData);
    }
    std::string GetBinaryPath(const std::string&) const override { return {}; }
    // Counts asset loads that are still queued. Those due in the current Step have already left
    // the queue when their callbacks run.
    int GetLoadWaitingAssetCount() const override { return static_cast<int>(m_Pending.size()); }

private:
    struct Pending
    {
        std::string assetName;
        Engine::AssetType type;
        Framework::LoadAssetCallbacks callbacks;
        Framework::UserData userData;
        // An absolute frame number, fixed at the time of the request, so a later SetDelayFrames
        // does not move loads already queued.
        std::int64_t dueFrame;
    };

    static bool Fits(const Engine::Asset& asset, Engine::AssetType type)
    {
        return type == Engine::AssetType::Any || asset.GetType() == type;
    }

    // Runs at most one callback: failure for an unknown name, failure for a wrong type, otherwise
    // success. A callback that was not given is skipped.
    void Answer(const Pending& p)
    {
        auto it = m_Assets.find(p.assetName);
        if (it == m_Assets.end())
        {
            if (p.callbacks.failure)
                p.callbacks.failure(p.assetName, Framework::LoadResourceStatus::NotExist,
                                    "Can not find asset '" + p.assetName + "'.", p.userData);
            return;
        }
        if (!Fits(*it->second, p.type))
        {
            if (p.callbacks.failure)
                p.callbacks.failure(p.assetName, Framework::LoadResourceStatus::TypeError,
                                    "Asset '" + p.assetName + "' is of another type.", p.userData);
            return;
        }
        if (p.callbacks.success)
            p.callbacks.success(p.assetName, it->second, 0.0f, p.userData);
    }

    std::map<std::string, std::shared_ptr<Engine::Asset>> m_Assets;
    std::vector<Pending> m_Pending;
    std::vector<Request> m_Requests;
    std::int64_t m_Frame = 0;
    int m_DelayFrames = 1;
    int m_UnloadCount = 0;
};

// Steps the fake manager from the world's frame.
class ResourcePump final : public Engine::Component
{
    MIROVA_COMPONENT(ResourcePump)

public:
    // Not owned. While it is null the pump does nothing, so queued loads stay unanswered.
    FakeResourceManager* manager = nullptr;

protected:
    void Update() override
    {
        if (manager)
            manager->Step();
    }
};

}  // namespace TestSupport
