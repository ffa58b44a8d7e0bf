// Fuzz target: the preference store opening the input as its prefs.json, reading each type
// and writing one change. Works in a private scratch folder.
#include "FuzzInput.h"
#include "platform/engine/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& folder = MirovaFuzz::FreshScratchFolder();
    MirovaFuzz::WriteFile(folder / "prefs.json", MirovaFuzz::AsText(data, size));
    Engine::PreferenceStore prefs(folder);
    for (const char* key : {"coins", "owner", "volume", ""})
    {
        prefs.HasKey(key);
        prefs.GetInt(key);
        prefs.GetFloat(key);
        prefs.GetString(key);
    }
    prefs.SetInt("coins", 1);
    return 0;
}
