// The plain preference store: int, float and string values by key, each change written to
// "prefs.json" in the data folder at once (no save call). Same file format and recovery as the
// settings store, which it is built on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/SettingsStore.h"

namespace Engine
{

class PreferenceStore
{
public:
    static constexpr const char* kFileName = "prefs.json";

    explicit PreferenceStore(const std::filesystem::path& folder);

    // The store in DataPaths' persistent folder, opened on first use: set the data folder before.
    static PreferenceStore& Instance();

    // A key holds one type: the last set wins, and reading it as another type (an int as a
    // float included) answers the default. A failed write (logged once while writes keep
    // failing) leaves the file as it was; the value stays in memory and reaches the disk with
    // the next change.
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The changes made while it is open reach the file in one write, when it closes (see
    // SettingsStore::SaveBatch).
    SettingsStore::SaveBatch BatchWrites() { return SettingsStore::SaveBatch(&m_Store); }

    const std::filesystem::path& GetFilePath() const { return m_Store.GetFilePath(); }

private:
    SettingsStore m_Store;
};

}  // namespace Engine
