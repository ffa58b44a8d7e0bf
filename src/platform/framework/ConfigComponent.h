// The configuration service: named values, each held at once as bool, int, float and the
// text as written, filled by loading a configuration asset through the resource service.
// Depends on the resource service and the notification pool (through DataAssetLoad).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

namespace Engine
{
class TextAsset;
}

namespace Framework
{

// One configuration value in its four forms, as a parser produces it.
struct ConfigEntry
{
    std::string name;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Reads a configuration asset (text or, when asset.IsBinary(), bytes) into entries in file
// order. Answers false with the reason in `error` when the file is malformed.
using ConfigParser = std::function<bool(const Engine::TextAsset& asset, std::vector<ConfigEntry>& entries,
                                        std::string& error)>;

class ConfigComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(ConfigComponent)

public:
    // False (and nothing changes) when the name is present already.
    bool AddConfig(const std::string& name, bool boolValue, int intValue, float floatValue,
                   std::string stringValue);
    bool HasConfig(std::string_view name) const;
    bool RemoveConfig(std::string_view name);
    void RemoveAllConfigs() { m_Configs.clear(); }
    int Count() const { return static_cast<int>(m_Configs.size()); }

    // Without a default, an absent name is the caller's error: it is logged with the name
    // and the answer is false / 0 / 0.0 / "".
    bool GetBool(std::string_view name) const;
    bool GetBool(std::string_view name, bool defaultValue) const;
    int GetInt(std::string_view name) const;
    int GetInt(std::string_view name, int defaultValue) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(std::string_view name, float defaultValue) const;
    std::string GetString(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;

    // The file-format parser used by LoadConfig.
    void SetConfigParser(ConfigParser parser) { m_Parser = std::move(parser); }

    // Loads `assetName` and adds its values. Success fires LoadConfigSuccessEventArgs; a missing
    // asset, no parser, a parse fault, or a name repeated in the file or already present fires
    // LoadConfigFailureEventArgs, logs a warning and adds nothing. Either arrives in a later
    // frame, carrying `userData`.
    void LoadConfig(const std::string& configName, const std::string& assetName, int priority,
                    const UserData& userData = {});

private:
    struct Value
    {
        bool boolValue;
        int intValue;
        float floatValue;
        std::string stringValue;
    };
    // Null, and the error line, when the name is absent.
    const Value* Require(std::string_view name) const;
    const Value* Find(std::string_view name) const;
    // Adds every entry or, on a repeated name, none; answers the reason it refused.
    std::string AddAll(const std::vector<ConfigEntry>& entries);

    std::map<std::string, Value, std::less<>> m_Configs;
    ConfigParser m_Parser;
};

}  // namespace Framework
