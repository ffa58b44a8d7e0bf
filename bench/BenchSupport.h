// What the start-up and level benchmarks share: a fresh data folder per run and the reset of
// every process-wide holder a game run fills, so each run starts cold.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/EventManager.h"
#include "shell/MainController.h"
#include "state/ProxyManager.h"
#include "state/UserLayerManager.h"
#include "ui/UIFormRegistry.h"

namespace BenchSupport
{

// A new empty folder under the temp directory; empty when none could be made.
inline std::filesystem::path FreshFolder(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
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

}  // namespace BenchSupport
