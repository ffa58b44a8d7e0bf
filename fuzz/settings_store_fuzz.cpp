// Fuzz target: the settings store loading the input as its settings.json, then reading every
// kind of value and saving. Works in a private scratch folder.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "platform/engine/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& folder = MirovaFuzz::FreshScratchFolder();
    MirovaFuzz::WriteFile(folder / "settings.json", MirovaFuzz::AsText(data, size));
    Engine::SettingsStore store(folder);
    for (const char* key : {"coins", "owner", "usedList", "volume", "music", ""})
    {
        store.GetKind(key);
        store.GetBool(key);
        store.GetInt(key);
        store.GetFloat(key);
        store.GetString(key);
        store.GetObject(key);
    }
    store.SetInt("coins", 1);
    store.Save();
    return 0;
}
