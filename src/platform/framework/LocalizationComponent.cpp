/*
 * Resolves the current language and serves dictionary texts, which arrive one by one or as a whole
 * asset. Reads go through Find; an absent key gives GetRawString an empty text but GetString a
 * visible marker. LoadDictionary only sets up callbacks: once the asset is there, the parser fills
 * a temporary list and AddAll moves it into the dictionary. Along that path an empty error string
 * means success.
 */
#include "platform/framework/LocalizationComponent.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <unordered_set>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataAssetLoad.h"
#include "platform/framework/LoadEvents.h"

namespace Framework
{

Language LocalizationComponent::GetLanguage() const
{
    return m_Language == Language::Unspecified ? GetSystemLanguage() : m_Language;
}

// A set value wins even when it is Unspecified, in which case GetLanguage can answer Unspecified
// too.
Language LocalizationComponent::GetSystemLanguage() const
{
    return m_SystemLanguage ? *m_SystemLanguage : DetectDeviceLanguage();
}

bool LocalizationComponent::AddRawString(const std::string& key, std::string value)
{
    // try_emplace leaves an existing entry untouched; second is true only for a new key.
    return m_Dictionary.try_emplace(key, std::move(value)).second;
}

bool LocalizationComponent::HasRawString(std::string_view key) const
{
    return Find(key) != nullptr;
}

std::string LocalizationComponent::GetRawString(std::string_view key) const
{
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

bool LocalizationComponent::RemoveRawString(std::string_view key)
{
    auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end())
        return false;
    // Erases by iterator because erasing by a string_view key needs C++23.
    m_Dictionary.erase(it);
    return true;
}

// The pointer stays good while other keys are added, but not once its own entry is removed.
const std::string* LocalizationComponent::Find(std::string_view key) const
{
    auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? nullptr : &it->second;
}

std::string LocalizationComponent::Missing(std::string_view key) const
{
    // Texts are read every time a widget refreshes: one line per key is enough to find it.
    if (m_WarnedKeys.find(key) == m_WarnedKeys.end())
    {
        // Keys stay in this set, so one added and later removed again is not warned about twice.
        m_WarnedKeys.emplace(key);
        Engine::Log::Warning("Localization: key '" + std::string(key) + "' is not in the dictionary.");
    }
    return "<NoKey>" + std::string(key);
}

std::string LocalizationComponent::GetString(std::string_view key) const
{
    const std::string* value = Find(key);
    return value ? *value : Missing(key);
}

std::string LocalizationComponent::GetString(std::string_view key,
                                             std::span<const LocalizationArg> args) const
{
    const std::string* value = Find(key);
    if (!value)
        return Missing(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Visiting passes each argument on as string, long long or double, so "{0:.1f}" turns 3.14159
    // into "3.1" but throws for an integer.
    for (const LocalizationArg& arg : args)
        std::visit([&store](const auto& v) { store.push_back(v); }, arg.Value());
    try
    {
        // "{0}/{1}" with one argument throws and comes back as it stands; surplus arguments are
        // ignored.
        return fmt::vformat(*value, store);
    }
    catch (const fmt::format_error& e)
    {
        Engine::Log::Warning("Localization: text of key '" + std::string(key) + "' does not format with " +
                             std::to_string(args.size()) + " argument(s) (" + e.what() + "): " + *value);
        return *value;
    }
}

std::string LocalizationComponent::AddAll(std::vector<std::pair<std::string, std::string>>& entries)
{
    // Checks everything before adding anything: for keys A, B, A the third insert refuses and
    // neither A nor B is stored. The views point into entries, which must not change meanwhile.
    std::unordered_set<std::string_view> seen;
    for (const auto& [key, value] : entries)
    {
        if (HasRawString(key))
            return "Dictionary key '" + key + "' is already present.";
        if (!seen.insert(key).second)
            return "Dictionary key '" + key + "' is defined twice in the file.";
    }
    for (auto& [key, value] : entries)
        AddRawString(key, std::move(value));
    return {};
}

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& assetName,
                                           int priority, const UserData& userData)
{
    DataAssetLoad load{"Localization", this, assetName, priority, userData};
    // Runs after LoadDictionary has returned, hence the name captured by copy; the parser is
    // looked up only then.
    load.apply = [this, dictionaryName](const Engine::TextAsset& asset)
    {
        if (!m_Parser)
            return std::string("No dictionary parser is set.");
        // A local list keeps a parse that fails halfway out of the dictionary.
        std::vector<std::pair<std::string, std::string>> entries;
        std::string error = RunParser([&](std::string& e) { return m_Parser(asset, entries, e); },
                                      "The parser refused dictionary '" + dictionaryName + "'.");
        return error.empty() ? AddAll(entries) : error;
    };
    load.makeSuccess = [dictionaryName, assetName](float duration, const UserData& data) -> GameEventArgs*
    { return LoadDictionarySuccessEventArgs::Create(dictionaryName, assetName, duration, data); };
    load.makeFailure = [dictionaryName, assetName](const std::string& error,
                                                   const UserData& data) -> GameEventArgs*
    { return LoadDictionaryFailureEventArgs::Create(dictionaryName, assetName, error, data); };
    StartDataAssetLoad(*this, std::move(load));
}

}  // namespace Framework
