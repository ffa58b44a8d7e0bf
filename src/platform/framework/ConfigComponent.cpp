/*
 * Stores named values in one ordered map and answers typed reads from it. Getters without a
 * default look up through Require, which logs an absent name; those with a default use Find, which
 * stays silent; both kinds end in Pick. Loading hands a set of callbacks to StartDataAssetLoad,
 * and when the text asset arrives the parser fills a local list that AddAll checks in full before
 * it stores anything. Along that path an empty error string means success.
 */
#include "platform/framework/ConfigComponent.h"

#include <set>
#include <utility>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataAssetLoad.h"
#include "platform/framework/LoadEvents.h"

namespace Framework
{
namespace
{
// One form of the value, or `fallback` when there is no value.
template <class V, class T>
T Pick(const V* value, T V::*form, T fallback)
{
    // Copies the chosen form out, so a caller's result outlives removal of the entry.
    return value ? value->*form : std::move(fallback);
}
}  // namespace

bool ConfigComponent::AddConfig(const std::string& name, bool boolValue, int intValue, float floatValue,
                                std::string stringValue)
{
    // try_emplace leaves an entry that is already there untouched, and second tells whether a new
    // one went in.
    return m_Configs.try_emplace(name, Value{boolValue, intValue, floatValue, std::move(stringValue)}).second;
}

bool ConfigComponent::HasConfig(std::string_view name) const
{
    return Find(name) != nullptr;
}

bool ConfigComponent::RemoveConfig(std::string_view name)
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = m_Configs.find(name);
    if (it == m_Configs.end())
        return false;
    m_Configs.erase(it);
    return true;
}

const ConfigComponent::Value* ConfigComponent::Find(std::string_view name) const
{
    auto it = m_Configs.find(name);
    return it == m_Configs.end() ? nullptr : &it->second;
}

const ConfigComponent::Value* ConfigComponent::Require(std::string_view name) const
{
    const Value* value = Find(name);
    if (!value)
        Engine::Log::Error("Config: '" + std::string(name) +
                           "' does not exist; read it with a default where it may be absent.");
    return value;
}

bool ConfigComponent::GetBool(std::string_view name) const
{
    return Pick(Require(name), &Value::boolValue, false);
}
bool ConfigComponent::GetBool(std::string_view name, bool defaultValue) const
{
    return Pick(Find(name), &Value::boolValue, defaultValue);
}
int ConfigComponent::GetInt(std::string_view name) const
{
    return Pick(Require(name), &Value::intValue, 0);
}
int ConfigComponent::GetInt(std::string_view name, int defaultValue) const
{
    return Pick(Find(name), &Value::intValue, defaultValue);
}
float ConfigComponent::GetFloat(std::string_view name) const
{
    return Pick(Require(name), &Value::floatValue, 0.0f);
}
float ConfigComponent::GetFloat(std::string_view name, float defaultValue) const
{
    return Pick(Find(name), &Value::floatValue, defaultValue);
}
std::string ConfigComponent::GetString(std::string_view name) const
{
    return Pick(Require(name), &Value::stringValue, std::string());
}
std::string ConfigComponent::GetString(std::string_view name, std::string_view defaultValue) const
{
    return Pick(Find(name), &Value::stringValue, std::string(defaultValue));
}

// Works in two passes, checking every name before storing the first, so a clash at the last entry
// still leaves the map as it was.
std::string ConfigComponent::AddAll(const std::vector<ConfigEntry>& entries)
{
    // These views point into the entries' own names, so the list must not change while the set is
    // in use.
    std::set<std::string_view> seen;
    for (const ConfigEntry& entry : entries)
    {
        if (HasConfig(entry.name))
            return "Config '" + entry.name + "' is already present.";
        if (!seen.insert(entry.name).second)
            return "Config '" + entry.name + "' is defined twice in the file.";
    }
    // The names are known to be new and distinct by now, so AddConfig's answer can be ignored.
    for (const ConfigEntry& entry : entries)
        AddConfig(entry.name, entry.boolValue, entry.intValue, entry.floatValue, entry.stringValue);
    return {};
}

void ConfigComponent::LoadConfig(const std::string& configName, const std::string& assetName, int priority,
                                 const UserData& userData)
{
    DataAssetLoad load{"Config", this, assetName, priority, userData};
    // The raw this is usable here because the component is also the requester, whose liveness is
    // tested before apply runs.
    load.apply = [this, configName](const Engine::TextAsset& asset)
    {
        // The parser is looked up when the asset arrives, so one set after the request but before
        // the arrival is used.
        if (!m_Parser)
            return std::string("No config parser is set.");
        std::vector<ConfigEntry> entries;
        // The refusal text is not empty, so a parser that answers false without a reason still
        // counts as failed below.
        std::string error = RunParser([&](std::string& e) { return m_Parser(asset, entries, e); },
                                      "The parser refused config '" + configName + "'.");
        return error.empty() ? AddAll(entries) : error;
    };
    load.makeSuccess = [configName, assetName](float duration, const UserData& data) -> GameEventArgs*
    { return LoadConfigSuccessEventArgs::Create(configName, assetName, duration, data); };
    load.makeFailure = [configName, assetName](const std::string& error,
                                               const UserData& data) -> GameEventArgs*
    { return LoadConfigFailureEventArgs::Create(configName, assetName, error, data); };
    StartDataAssetLoad(*this, std::move(load));
}

}  // namespace Framework
