// The settings service: the game's typed settings (bool, int, float, text, JSON objects) by
// key, over the engine's settings store. Changes reach the disk only with Save(). The store
// lives in the persistent data folder unless another folder is given before the component wakes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/SettingsStore.h"
#include "platform/framework/FrameworkComponent.h"

namespace Framework
{

class SettingComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(SettingComponent)

public:
    SettingComponent();
    explicit SettingComponent(std::filesystem::path folder);
    ~SettingComponent() override;

    // Where the settings file is kept; only before the store is opened (on Awake or first use),
    // since switching files afterwards would drop unsaved changes. A late call is refused (logged).
    void SetFolder(std::filesystem::path folder);

    bool HasSetting(std::string_view key) const { return Store().HasSetting(key); }
    bool RemoveSetting(std::string_view key) { return Store().RemoveSetting(key); }
    void RemoveAllSettings() { Store().RemoveAllSettings(); }

    bool GetBool(std::string_view key, bool defaultValue = false) const
    {
        return Store().GetBool(key, defaultValue);
    }
    bool SetBool(std::string_view key, bool value) { return Store().SetBool(key, value); }
    int GetInt(std::string_view key, int defaultValue = 0) const { return Store().GetInt(key, defaultValue); }
    bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const
    {
        return Store().GetFloat(key, defaultValue);
    }
    bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const
    {
        return Store().GetString(key, defaultValue);
    }
    bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }

    // Objects as the JSON of their members; include SettingsStoreObjects.h where these are used.
    template <typename T>
    std::optional<T> GetObject(std::string_view key) const
    {
        return Store().template GetObject<T>(key);
    }
    template <typename T>
    bool SetObject(std::string_view key, const T& value)
    {
        return Store().template SetObject<T>(key, value);
    }

    // Writes the whole store; false (logged) when it could not be written.
    bool Save() { return Store().Save(); }
    // Replaces what is in memory (unsaved changes included) with the file.
    void Load() { Store().Load(); }

    // The store itself, opened on first use.
    Engine::SettingsStore& Store() const;

protected:
    void Awake() override;

private:
    std::optional<std::filesystem::path> m_Folder;
    mutable std::unique_ptr<Engine::SettingsStore> m_Store;
};

}  // namespace Framework
