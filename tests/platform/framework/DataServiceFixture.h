// Test fixture of the data-table, configuration and localization services: a world with the
// notification pool and the resource service over a fake resource manager that serves text
// assets in a frame after the request (or fails then, as the real one does), and helpers that
// record the notifications the services fire.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/IResourceManager.h"
#include "platform/framework/ResourceComponent.h"

namespace DataServiceTesting
{

constexpr double kFrame = 1 / 45.0;

// Serves the text assets it was given. A component so the frame loop drives it: every outcome
// is delivered by its Update in a frame after the request's (disable it to hold loads back).
class FakeTextAssetManager final : public Engine::Component, public Framework::IResourceManager
{
    MIROVA_COMPONENT(FakeTextAssetManager)

public:
    void AddText(const std::string& assetName, std::string text)
    {
        m_Files[assetName] = {std::move(text), false};
    }
    void AddBytes(const std::string& assetName, std::string bytes)
    {
        m_Files[assetName] = {std::move(bytes), true};
    }

    struct Request
    {
        std::string assetName;
        Engine::AssetType type;
        int priority;
    };
    const std::vector<Request>& Requests() const { return m_Requests; }

    void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                   const Framework::LoadAssetCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        m_Requests.push_back({assetName, assetType, priority});
        Framework::LoadAssetCallbacks copy = callbacks ? *callbacks : Framework::LoadAssetCallbacks{};
        Later(
            [this, assetName, copy, userData]
            {
                auto asset = Find(assetName);
                if (asset && copy.success)
                    copy.success(assetName, asset, 0.25f, userData);
                else if (!asset && copy.failure)
                    copy.failure(assetName, Framework::LoadResourceStatus::NotExist, "no such file",
                                 userData);
            });
    }
    std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName, Engine::AssetType) override
    {
        return Find(assetName);
    }
    void UnloadAsset(const std::shared_ptr<Engine::Asset>&) override {}
    Framework::HasAssetResult HasAsset(const std::string& assetName) const override
    {
        return m_Files.contains(assetName) ? Framework::HasAssetResult::Asset
                                           : Framework::HasAssetResult::NotExist;
    }
    // No scenes or binaries here: those loads fail, a frame later too.
    void LoadScene(const std::string& sceneAssetName, int, const Framework::LoadSceneCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        FailLater(callbacks, sceneAssetName, Framework::LoadResourceStatus::NotExist,
                  std::string("no scenes"), userData);
    }
    void UnloadScene(const std::string& sceneAssetName, const Framework::UnloadSceneCallbacks* callbacks,
                     const Framework::UserData& userData) override
    {
        FailLater(callbacks, sceneAssetName, userData);
    }
    void LoadBinary(const std::string& binaryAssetName, const Framework::LoadBinaryCallbacks* callbacks,
                    const Framework::UserData& userData) override
    {
        FailLater(callbacks, binaryAssetName, Framework::LoadResourceStatus::NotExist,
                  std::string("no binaries"), userData);
    }
    std::string GetBinaryPath(const std::string&) const override { return {}; }
    int GetLoadWaitingAssetCount() const override { return static_cast<int>(m_Pending.size()); }

protected:
    // Completes what was asked for in an earlier frame.
    void Update() override
    {
        const std::int64_t frame = GetWorld().GetTime().frameCount;
        std::vector<std::function<void()>> due;
        for (auto it = m_Pending.begin(); it != m_Pending.end();)
        {
            if (it->frame < frame)
            {
                due.push_back(std::move(it->complete));
                it = m_Pending.erase(it);
            }
            else
                ++it;
        }
        for (auto& complete : due)
            complete();
    }

private:
    struct Pending
    {
        std::int64_t frame;
        std::function<void()> complete;
    };
    struct File
    {
        std::string contents;
        bool isBinary;
    };

    template <class Callbacks, class... Args>
    void FailLater(const Callbacks* callbacks, Args... args)
    {
        if (callbacks && callbacks->failure)
            Later([failure = callbacks->failure, args...] { failure(args...); });
    }
    void Later(std::function<void()> complete)
    {
        m_Pending.push_back({GetWorld().GetTime().frameCount, std::move(complete)});
    }
    std::shared_ptr<Engine::Asset> Find(const std::string& assetName) const
    {
        auto it = m_Files.find(assetName);
        if (it == m_Files.end())
            return nullptr;
        return std::make_shared<Engine::TextAsset>(assetName, it->second.contents, it->second.isBinary);
    }

    std::map<std::string, File> m_Files;
    std::vector<Pending> m_Pending;
    std::vector<Request> m_Requests;
};

// The lines of `text`, split at "\n", empty ones included.
inline std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// A notification as received, with the frame it arrived in.
template <class Args>
struct Received
{
    Args args;
    std::int64_t frame;
};

class DataServiceTest : public ::testing::Test
{
protected:
    DataServiceTest()
    {
        services = world.CreateObject("Framework");
        events = services->AddComponent<Framework::EventComponent>();
        resources = services->AddComponent<Framework::ResourceComponent>();
        manager = services->AddComponent<FakeTextAssetManager>();
        resources->SetResourceManager(manager);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Tick(kFrame);
    }
    std::int64_t Frame() const { return world.GetTime().frameCount; }

    // Every notification of Args's id from now on, copied as it arrives.
    template <class Args>
    std::shared_ptr<std::vector<Received<Args>>> Listen()
    {
        auto received = std::make_shared<std::vector<Received<Args>>>();
        events->Subscribe(Args::kEventId,
                          [received, this](const void*, const Framework::GameEventArgs& e) {
                              received->push_back({static_cast<const Args&>(e), Frame()});
                          });
        return received;
    }

    Engine::World world;
    Engine::SceneObject* services = nullptr;
    Framework::EventComponent* events = nullptr;
    Framework::ResourceComponent* resources = nullptr;
    FakeTextAssetManager* manager = nullptr;
};

}  // namespace DataServiceTesting
