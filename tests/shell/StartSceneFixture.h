// Fixture of the start-up flow tests: the shipped start scene over a resource tree (the built one,
// or a copy a test may damage), a fresh data folder with its settings and preference stores, a
// fake calendar clock, a chosen device language, and a recorder of the scene and loading events
// of the game's event bus. Every process-wide holder the flow touches is reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/World.h"
#include "platform/framework/Language.h"
#include "platform/framework/ProcedureComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedureChangeScene.h"
#include "shell/ProcedureDressroom.h"
#include "shell/ProcedureLaunch.h"
#include "shell/ProcedurePreload.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserLayerManager.h"
#include "state/UserPrefs.h"
#include "support/TestAdNetwork.h"
#include "ui/UIFormRegistry.h"
#include "web/WebViewController.h"

namespace ShellTest
{

constexpr double kFrame = 1.0 / 45;

// One notification of the game's event bus as a listener saw it.
struct Heard
{
    int id;
    std::any argument;  // the first argument; empty when there was none
};

class StartSceneFixture : public ::testing::Test
{
protected:
    // A test may call TearDown and SetUp again to start over with a fresh data folder.
    void SetUp() override
    {
        resourceRoot = MIROVA_RESOURCES_DIR;
        dataFolder = std::make_unique<TempFolder>();
        Engine::DataPaths::SetPersistentDataPath(DataPath());
        prefs = std::make_unique<Engine::PreferenceStore>(DataPath());
        Mirova::UserPrefs::SetStore(prefs.get());
        Mirova::TimeUtils::SetClock(&clock);
        Framework::SetDeviceLanguage(Framework::Language::English);
        ResetProcessState();
        ads.Install();
        Mirova::RegisterGameComponents();
        for (int id :
             {Mirova::Constant::Event::SceneLoadedSuccess, Mirova::Constant::Event::SceneChangeSuccess,
              Mirova::Constant::Event::SceneChangeUpdate, Mirova::Constant::Event::LoadingProcess})
        {
            Mirova::EventDelegate listener(
                [this, id](const Mirova::EventArgs& args) {
                    heard.push_back({id, args.empty() ? std::any() : args.front()});
                });
            Mirova::EventManager::Instance().AddEventListener(id, listener);
            listeners.emplace_back(id, listener);
        }
    }

    void TearDown() override
    {
        world.reset();
        for (const auto& [id, listener] : listeners)
            Mirova::EventManager::Instance().RemoveEventListener(id, listener);
        listeners.clear();
        heard.clear();
        ResetProcessState();
        Framework::SetDeviceLanguage(std::nullopt);
        Mirova::TimeUtils::SetClock(nullptr);
        Mirova::UserPrefs::SetStore(nullptr);
        prefs.reset();
        Engine::DataPaths::SetResourceRoot({});
        Engine::DataPaths::SetPersistentDataPath({});
        dataFolder.reset();
    }

    const std::filesystem::path& DataPath() const { return dataFolder->Path(); }

    static void ResetProcessState()
    {
        Mirova::MainController::CurSceneType = static_cast<Mirova::SceneType>(0);
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Mirova::UIFormRegistry::DestroyInstance();
        Mirova::UserLayerManager::DestroyInstance();
        Mirova::ProxyManager::DestroyInstance();
        Mirova::Constant::ConstValue::SetEndpoints({});
        Mirova::WebViewController::SetHosts({}, {});
    }

    // A copy of the built resource tree that the test may change before Start.
    std::filesystem::path CopyResources()
    {
        const std::filesystem::path copy = resourceCopy.Path() / "Resources";
        std::filesystem::copy(MIROVA_RESOURCES_DIR, copy, std::filesystem::copy_options::recursive);
        resourceRoot = copy;
        return copy;
    }

    // The settings file of the data folder as the game will find it: set values before Start.
    void StoreSetting(const std::function<void(Engine::SettingsStore&)>& write)
    {
        Engine::SettingsStore store(DataPath());
        write(store);
        ASSERT_TRUE(store.Save());
    }
    // The settings file as the game left it (what reached the disk).
    nlohmann::json SavedSettings() const
    {
        const std::string text = FileText(DataPath() / "settings.json");
        return text == "<missing>" ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    // Loads the start scene (after `edit` changed its JSON, when given) and runs its first frame:
    // GameEntry has started and the machine has entered ProcedureLaunch.
    void Start(const std::function<void(nlohmann::json&)>& edit = {})
    {
        Engine::DataPaths::SetResourceRoot(resourceRoot);
        world = std::make_unique<Engine::World>();
        auto shipped = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher");
        ASSERT_TRUE(shipped);
        auto json = std::make_unique<nlohmann::json>(shipped->GetJson());
        if (edit)
            edit(*json);
        auto scene = std::make_shared<Engine::SceneAsset>(shipped->GetName(), std::move(json));
        auto op = world->GetScenes().LoadSceneAsync(scene);
        ASSERT_TRUE(RunUntil(
            [&] {
                return op->IsDone() && Mirova::GameEntry::Procedure &&
                       Mirova::GameEntry::Procedure->IsRunning();
            },
            10));
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            clock.Advance(kFrame);
            world->Tick(kFrame);
        }
    }
    // Runs frames until the condition holds (checked after each); false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 300)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition())
                return true;
            Frames(1);
        }
        return condition();
    }

    // The ad service of the run: every ad loads, and a shown one runs to its end over the next
    // frames (a test that does not run frames calls ads.Settle()).
    TestSupport::WatchedAds ads{true};

    Framework::ProcedureComponent& Procedures() { return *Mirova::GameEntry::Procedure; }
    Framework::ProcedureBase* Current() { return Procedures().GetCurrentProcedure(); }
    template <class T>
    bool IsCurrent()
    {
        return Current() != nullptr && Current() == Procedures().GetProcedure<T>();
    }
    Mirova::ProcedurePreload& Preload() { return *Procedures().GetProcedure<Mirova::ProcedurePreload>(); }
    bool AllLoaded()
    {
        const auto& flags = Preload().LoadedFlags();
        return !flags.empty() &&
               std::all_of(flags.begin(), flags.end(), [](const auto& flag) { return flag.second; });
    }

    // Start, wait for every load, agree on the launch page's behalf and run into the catwalk.
    void ReachCatwalk()
    {
        Start();
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<Mirova::ProcedurePreload>() && AllLoaded(); }));
        Preload().LoadingFinish();
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<Mirova::ProcedureCatwalk>(); }));
    }
    // SwitchScene on the current procedure, then frames until `T` is current.
    template <class T>
    bool SwitchTo(std::string_view sceneKey)
    {
        auto* current = dynamic_cast<Mirova::ProcedureBase*>(Current());
        if (!current)
            return false;
        current->SwitchScene(sceneKey, false);
        return RunUntil([&] { return IsCurrent<T>(); });
    }

    // The notifications of one id heard so far, as `T` (a wrong type fails the test).
    template <class T>
    std::vector<T> HeardOf(int id) const
    {
        std::vector<T> values;
        for (const Heard& h : heard)
            if (h.id == id)
            {
                const T* value = std::any_cast<T>(&h.argument);
                EXPECT_NE(value, nullptr) << "event " << id << " carries " << h.argument.type().name();
                if (value)
                    values.push_back(*value);
            }
        return values;
    }
    // The scene-change ids heard so far (200, 201, 202), in order, runs of 202 folded into one.
    std::vector<int> SceneEventOrder() const
    {
        std::vector<int> order;
        for (const Heard& h : heard)
        {
            if (h.id == Mirova::Constant::Event::LoadingProcess)
                continue;
            if (h.id == Mirova::Constant::Event::SceneChangeUpdate && !order.empty() && order.back() == h.id)
                continue;
            order.push_back(h.id);
        }
        return order;
    }

    std::unique_ptr<TempFolder> dataFolder;
    TempFolder resourceCopy;
    std::filesystem::path resourceRoot;
    Engine::FakeClock clock;
    std::unique_ptr<Engine::PreferenceStore> prefs;
    std::unique_ptr<Engine::World> world;
    std::vector<Heard> heard;
    std::vector<std::pair<int, Mirova::EventDelegate>> listeners;
};

}  // namespace ShellTest
