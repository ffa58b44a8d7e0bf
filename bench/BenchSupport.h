// What the game benchmarks share: a fresh data folder per run and the reset of every
// process-wide holder a game run fills, so each run starts cold.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/ProcedureComponent.h"

#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedurePreload.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserLayerManager.h"
#include "state/UserPrefs.h"
#include "ui/UIFormRegistry.h"

namespace BenchSupport
{

constexpr double kFrame = 1.0 / 45;

template <class P>
bool IsCurrent()
{
    auto* procedures = Mirova::GameEntry::Procedure;
    return procedures && procedures->GetCurrentProcedure() != nullptr &&
           procedures->GetCurrentProcedure() == procedures->GetProcedure<P>();
}

// Loads the start scene into `world` and runs frames on `clock` until the catwalk procedure is
// current; the launch page's bar is skipped as soon as every load is in. Answers the frames it
// took, 0 when it did not get there within `maxFrames`.
inline int RunToCatwalk(Engine::World& world, Engine::FakeClock& clock, int maxFrames)
{
    auto scene = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher");
    if (!scene)
        return 0;
    world.GetScenes().LoadSceneAsync(scene);
    for (int frame = 1; frame <= maxFrames; ++frame)
    {
        clock.Advance(kFrame);
        world.Tick(kFrame);
        if (IsCurrent<Mirova::ProcedureCatwalk>())
            return frame;
        if (IsCurrent<Mirova::ProcedurePreload>())
        {
            auto& preload = *Mirova::GameEntry::Procedure->GetProcedure<Mirova::ProcedurePreload>();
            const auto& flags = preload.LoadedFlags();
            const bool loaded = !flags.empty() && std::all_of(flags.begin(), flags.end(),
                                                              [](const auto& flag) { return flag.second; });
            if (loaded && !preload.IsAgreed())
                preload.LoadingFinish();
        }
    }
    return 0;
}

// A new empty folder under the temp directory; empty when none could be made.
inline std::filesystem::path FreshFolder(const char* prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

inline void ResetProcessState()
{
    Mirova::MainController::CurSceneType = static_cast<Mirova::SceneType>(0);
    Mirova::AssetTableXMLProvider::ResetForTests();
    Mirova::AssetTable::DestroyInstance();
    Mirova::UIFormRegistry::DestroyInstance();
    Mirova::UserLayerManager::DestroyInstance();
    Mirova::ProxyManager::DestroyInstance();
    Mirova::EventManager::DestroyInstance();
}

// One cold game run: a fresh data folder with its preference store, the process state reset
// and a fake clock installed; all of it undone, and the folder removed, when it ends.
class FreshRun
{
public:
    explicit FreshRun(const char* prefix) : m_Data(FreshFolder(prefix))
    {
        Engine::DataPaths::SetPersistentDataPath(m_Data);
        m_Prefs = std::make_unique<Engine::PreferenceStore>(m_Data);
        Mirova::UserPrefs::SetStore(m_Prefs.get());
        ResetProcessState();
        Mirova::TimeUtils::SetClock(&m_Clock);
    }
    ~FreshRun()
    {
        Mirova::TimeUtils::SetClock(nullptr);
        ResetProcessState();
        Mirova::UserPrefs::SetStore(nullptr);
        m_Prefs.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Data, ec);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

    Engine::FakeClock& GetClock() { return m_Clock; }

private:
    std::filesystem::path m_Data;
    std::unique_ptr<Engine::PreferenceStore> m_Prefs;
    Engine::FakeClock m_Clock;
};

}  // namespace BenchSupport
