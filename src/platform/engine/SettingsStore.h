// The settings store: typed values (bool, int, float, string) and JSON objects by key, kept in
// memory and made durable only by Save(), as one JSON file written through FileSystem::WriteAtomic.
// Typed objects (GetObject<T>/SetObject<T>) are defined in SettingsStoreObjects.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

enum class SettingKind
{
    None,  // no such key
    Bool,
    Int,
    Float,
    String,
    Object,  // a JSON object or array
};

class SettingsStore
{
public:
    static constexpr const char* kFileName = "settings.json";

    // Loads "<folder>/<fileName>" at once (see Load); the folder is created at the first Save.
    explicit SettingsStore(const std::filesystem::path& folder, std::string_view fileName = kFileName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Replaces what is in memory with the file. A missing file gives an empty store; a damaged
    // one (not JSON, not an object, a value of no stored kind) is moved aside and the ".bak" copy
    // is used when sound, else the store starts empty. A file that is there but cannot be read
    // is no damaged one: nothing is moved, the store starts empty and will not save over it.
    // Every step but a first run is logged.
    void Load();
    // Writes the whole store atomically, keeping the previous file as ".bak". False on failure
    // (a full disk), when the file on disk stays the last complete save; the next Save tries
    // again with everything in memory. A run of failures is logged once, and the first save
    // that works again says so. Always false after a load that could not move a damaged file
    // aside or could not read the file: saving then would replace bytes never read.
    bool Save();

    // While one is open, Save() only notes that a save is owed (answering false only when the
    // store may not write at all); the outermost batch, when it closes, makes that one save.
    // A run of saves that belong together, such as every proxy registering at start-up, so
    // reaches the disk in one write, and the ".bak" copy is the file from before the run. Open
    // it where the run is made, within one call: it must not outlive the store.
    class SaveBatch
    {
    public:
        explicit SaveBatch(SettingsStore* store);  // null: no batch
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        SettingsStore* m_Store;
    };

    bool HasSetting(std::string_view key) const;
    SettingKind GetKind(std::string_view key) const;
    bool RemoveSetting(std::string_view key);  // answers whether the key was there
    void RemoveAllSettings();

    // Getters answer the default for a missing key or one of another kind, except that numbers
    // convert: an int reads as a float, and a float reads as an int truncated toward zero (the
    // default when it does not fit). Setters replace any kind; they refuse (logged, false) an
    // empty key, text that is not UTF-8 and floats that are not finite, leaving the old value.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool SetString(std::string_view key, std::string_view value);

    // None when the key is missing or holds a plain value. Only objects and arrays are stored.
    std::optional<nlohmann::json> GetObject(std::string_view key) const;
    bool SetObject(std::string_view key, const nlohmann::json& value);
    // Through T's to_json/from_json; include SettingsStoreObjects.h where these are used.
    template <typename T>
    std::optional<T> GetObject(std::string_view key) const;
    template <typename T>
    bool SetObject(std::string_view key, const T& value);

    const std::filesystem::path& GetFilePath() const { return m_FilePath; }

private:
    bool Store(std::string_view key, const nlohmann::json& value);
    const nlohmann::json* Find(std::string_view key) const;
    void ReportUnreadableObject(std::string_view key, std::string_view error) const;

    std::filesystem::path m_FilePath;
    std::unique_ptr<nlohmann::json> m_Values;  // always a JSON object
    std::string m_NotWritable;                 // why Save must not write; empty when it may
    int m_FailedSaves = 0;                     // since the last save that worked
    int m_OpenBatches = 0;
    bool m_SaveOwed = false;  // a Save() asked for inside the open batches
};

}  // namespace Engine
