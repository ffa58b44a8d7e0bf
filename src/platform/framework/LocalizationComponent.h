// The localization service: the current and the system language, and the dictionary of
// localized strings by key, filled by loading a dictionary asset through the resource
// service. Depends on Language, the resource service and the notification pool.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Language.h"
#include "platform/framework/ResourceTypes.h"

namespace Engine
{
class TextAsset;
}

namespace Framework
{

// Reads a dictionary asset into (key, value) pairs in file order. Answers false with the
// reason in `error` when the file is malformed.
using DictionaryParser =
    std::function<bool(const Engine::TextAsset& asset,
                       std::vector<std::pair<std::string, std::string>>& entries, std::string& error)>;

// One argument of a formatted dictionary string: a number keeps its type so format options such
// as "{0:.1f}" apply; a flag reads "True" / "False".
class LocalizationArg
{
public:
    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>)LocalizationArg(T value)
        : m_Value(static_cast<long long>(value))
    {
    }
    template <class T>
    requires std::floating_point<T> LocalizationArg(T value) : m_Value(static_cast<double>(value)) {}
    template <class T>
    requires std::same_as<T, bool> LocalizationArg(T value) : m_Value(std::string(value ? "True" : "False"))
    {
    }
    LocalizationArg(std::string_view text) : m_Value(std::string(text)) {}
    LocalizationArg(const std::string& text) : m_Value(text) {}
    LocalizationArg(const char* text) : m_Value(std::string(text ? text : "")) {}

    const std::variant<std::string, long long, double>& Value() const { return m_Value; }

private:
    std::variant<std::string, long long, double> m_Value;
};

class LocalizationComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(LocalizationComponent)

public:
    // The current language; the system language until one is set. Setting Unspecified
    // returns to following the system language.
    Language GetLanguage() const;
    void SetLanguage(Language language) { m_Language = language; }
    // The device language: DetectDeviceLanguage() unless set here.
    Language GetSystemLanguage() const;
    void SetSystemLanguage(Language language) { m_SystemLanguage = language; }

    // Dictionary ---------------------------------------------------------------------------
    // False (and nothing changes) when the key is present already.
    bool AddRawString(const std::string& key, std::string value);
    bool HasRawString(std::string_view key) const;
    // The stored text, or empty when the key is absent.
    std::string GetRawString(std::string_view key) const;
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() { m_Dictionary.clear(); }
    int GetDictionaryCount() const { return static_cast<int>(m_Dictionary.size()); }

    // The text for the key; "<NoKey>" followed by the key when absent (warned once per key).
    std::string GetString(std::string_view key) const;
    // The text with "{0}", "{1}", ... replaced by the arguments (format options as in fmt). A text
    // that does not format with these arguments is answered unformatted, with a warning.
    std::string GetString(std::string_view key, std::span<const LocalizationArg> args) const;
    template <class... Args>
    requires(sizeof...(Args) > 0 && (std::constructible_from<LocalizationArg, const Args&> &&
                                     ...)) std::string GetString(std::string_view key, const Args&... args)
    const
    {
        const LocalizationArg list[] = {LocalizationArg(args)...};
        return GetString(key, std::span<const LocalizationArg>(list));
    }

    // The file-format parser used by LoadDictionary.
    void SetDictionaryParser(DictionaryParser parser) { m_Parser = std::move(parser); }

    // Loads `assetName` and adds its strings. Success fires LoadDictionarySuccessEventArgs; a
    // missing asset, no parser, a parse fault, or a key repeated in the file or already present
    // fires LoadDictionaryFailureEventArgs, logs a warning and adds nothing. Either arrives in a
    // later frame, carrying `userData`.
    void LoadDictionary(const std::string& dictionaryName, const std::string& assetName, int priority,
                        const UserData& userData = {});

private:
    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Dictionary = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    const std::string* Find(std::string_view key) const;
    // Answers the text of an absent key, warning the first time only.
    std::string Missing(std::string_view key) const;
    // Adds every entry or, on a repeated key, none; answers the reason it refused.
    std::string AddAll(std::vector<std::pair<std::string, std::string>>& entries);

    Language m_Language = Language::Unspecified;
    std::optional<Language> m_SystemLanguage;
    Dictionary m_Dictionary;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> m_WarnedKeys;
    DictionaryParser m_Parser;
};

}  // namespace Framework
