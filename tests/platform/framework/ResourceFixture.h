// Fixture of the framework services that load assets: a world whose "Framework" object carries
// the notification pool, the resource service and the game's resource manager, which serves the
// files a test writes into a fresh resource root. Depends on the engine world, the framework's
// event and resource services and resources/AssetResourceComponent.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataPaths.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/IResourceManager.h"
#include "platform/framework/ResourceComponent.h"
#include "resources/AssetResourceComponent.h"

namespace TestSupport
{

constexpr double kFrame = 1.0 / 45.0;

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

// Copies of every delivered notification of type Args, in order, with the frame each arrived in.
template <class Args>
class Notifications
{
public:
    Notifications(Framework::EventComponent& events, const Engine::World& world)
        : m_State(std::make_shared<State>())
    {
        auto state = m_State;
        const Engine::World* in = &world;
        events.Subscribe(Args::kEventId, Framework::EventHandler(
                                             [state, in](const void*, const Framework::GameEventArgs& e)
                                             {
                                                 state->args.push_back(static_cast<const Args&>(e));
                                                 state->frames.push_back(in->GetTime().frameCount);
                                             }));
    }
    const std::vector<Args>& operator*() const { return m_State->args; }
    const std::vector<Args>* operator->() const { return &m_State->args; }
    std::int64_t FrameOf(std::size_t index) const { return m_State->frames.at(index); }

private:
    struct State
    {
        std::vector<Args> args;
        std::vector<std::int64_t> frames;
    };
    std::shared_ptr<State> m_State;
};

// Stands between the resource service and the game's manager, handing every call on unchanged
// and noting what was asked: the manager keeps no request log (priority and type leave no trace
// in what it serves) and its UnloadAsset does nothing by design.
class ResourceSpy final : public Framework::IResourceManager
{
public:
    explicit ResourceSpy(Mirova::AssetResourceComponent& manager) : m_Manager(&manager) {}

    struct Request
    {
        std::string assetName;
        Engine::AssetType type;
        int priority;
    };
    const std::vector<Request>& Requests() const { return m_Requests; }
    int UnloadCount() const { return m_UnloadCount; }

    void LoadAsset(const std::string& assetName, Engine::AssetType assetType, int priority,
                   const Framework::LoadAssetCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        m_Requests.push_back({assetName, assetType, priority});
        if (m_Manager)
            m_Manager->LoadAsset(assetName, assetType, priority, callbacks, userData);
    }
    std::shared_ptr<Engine::Asset> LoadAssetSync(const std::string& assetName,
                                                 Engine::AssetType assetType) override
    {
        return m_Manager ? m_Manager->LoadAssetSync(assetName, assetType) : nullptr;
    }
    // Services hand assets back while the world is torn down: the manager may be gone by then.
    void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset) override
    {
        if (asset)
            ++m_UnloadCount;
        if (m_Manager)
            m_Manager->UnloadAsset(asset);
    }
    int UnloadUnusedAssets() override { return m_Manager ? m_Manager->UnloadUnusedAssets() : 0; }
    Framework::HasAssetResult HasAsset(const std::string& assetName) const override
    {
        return m_Manager ? m_Manager->HasAsset(assetName) : Framework::HasAssetResult::NotExist;
    }
    void LoadScene(const std::string& sceneAssetName, int priority,
                   const Framework::LoadSceneCallbacks* callbacks,
                   const Framework::UserData& userData) override
    {
        if (m_Manager)
            m_Manager->LoadScene(sceneAssetName, priority, callbacks, userData);
    }
    void UnloadScene(const std::string& sceneAssetName, const Framework::UnloadSceneCallbacks* callbacks,
                     const Framework::UserData& userData) override
    {
        if (m_Manager)
            m_Manager->UnloadScene(sceneAssetName, callbacks, userData);
    }
    void LoadBinary(const std::string& binaryAssetName, const Framework::LoadBinaryCallbacks* callbacks,
                    const Framework::UserData& userData) override
    {
        if (m_Manager)
            m_Manager->LoadBinary(binaryAssetName, callbacks, userData);
    }
    std::string GetBinaryPath(const std::string& binaryAssetName) const override
    {
        return m_Manager ? m_Manager->GetBinaryPath(binaryAssetName) : std::string();
    }
    int GetLoadWaitingAssetCount() const override
    {
        return m_Manager ? m_Manager->GetLoadWaitingAssetCount() : 0;
    }

private:
    Engine::Ref<Mirova::AssetResourceComponent> m_Manager;
    std::vector<Request> m_Requests;
    int m_UnloadCount = 0;
};

class ResourceFixture : public ::testing::Test
{
private:
    // Points the resource root at the test's folder for as long as the world lives.
    struct RootInUse
    {
        explicit RootInUse(const std::filesystem::path& root) { Engine::DataPaths::SetResourceRoot(root); }
        ~RootInUse() { Engine::DataPaths::SetResourceRoot({}); }
        RootInUse(const RootInUse&) = delete;
        RootInUse& operator=(const RootInUse&) = delete;
    };

    // Declared before the world: services hand their assets back while it is torn down.
    std::unique_ptr<ResourceSpy> m_Spy;
    TempFolder m_Root;
    RootInUse m_RootInUse{m_Root.Path()};

protected:
    ResourceFixture()
    {
        services = world.CreateObject("Framework");
        events = services->AddComponent<Framework::EventComponent>();
        resources = services->AddComponent<Framework::ResourceComponent>();
        manager = services->AddComponent<Mirova::AssetResourceComponent>();  // plugs itself in
    }

    // Writes `<resource root>/<relativePath>`: the asset "Assets/GameMain/Resources/<relativePath>".
    // Where a file written with WriteFile lies on disk.
    std::string FilePath(const std::string& relativePath) const { return (m_Root / relativePath).string(); }

    void WriteFile(const std::string& relativePath, const std::string& contents)
    {
        const std::filesystem::path path = m_Root / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << contents;
        if (!out)
            ADD_FAILURE() << "could not write " << path;
    }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Frames of 1/45 s until `seconds` of real time have gone by.
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5)); }
    std::int64_t Frame() const { return world.GetTime().frameCount; }

    // Loads asked for from now on answer `frames` frames after the request, through the
    // manager's own delay setting.
    void DelayLoads(int frames)
    {
        const float seconds = static_cast<float>((std::max(frames, 1) - 0.5) * kFrame);
        manager->m_MinLoadAssetRandomDelaySeconds = seconds;
        manager->m_MaxLoadAssetRandomDelaySeconds = seconds;
    }

    // Puts the spy between the resource service and the manager; it sees the loads from now on.
    ResourceSpy& SpyOnResources()
    {
        if (!m_Spy)
            m_Spy = std::make_unique<ResourceSpy>(*manager);
        resources->SetResourceManager(m_Spy.get());
        return *m_Spy;
    }

    template <class Args>
    Notifications<Args> Listen()
    {
        return Notifications<Args>(*events, world);
    }

    Engine::World world;
    Engine::SceneObject* services = nullptr;
    Framework::EventComponent* events = nullptr;
    Framework::ResourceComponent* resources = nullptr;
    Mirova::AssetResourceComponent* manager = nullptr;
};

}  // namespace TestSupport
