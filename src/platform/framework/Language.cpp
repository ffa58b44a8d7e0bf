#include "platform/framework/Language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Framework
{
namespace
{
struct LanguageEntry
{
    Language language;
    std::string_view name;
};

#define MIROVA_LANGUAGE(Name) LanguageEntry{Language::Name, #Name}
constexpr std::array kLanguages = {
    MIROVA_LANGUAGE(Unspecified),
    MIROVA_LANGUAGE(Afrikaans),
    MIROVA_LANGUAGE(Albanian),
    MIROVA_LANGUAGE(Arabic),
    MIROVA_LANGUAGE(Basque),
    MIROVA_LANGUAGE(Belarusian),
    MIROVA_LANGUAGE(Bulgarian),
    MIROVA_LANGUAGE(Catalan),
    MIROVA_LANGUAGE(ChineseSimplified),
    MIROVA_LANGUAGE(ChineseTraditional),
    MIROVA_LANGUAGE(Croatian),
    MIROVA_LANGUAGE(Czech),
    MIROVA_LANGUAGE(Danish),
    MIROVA_LANGUAGE(Dutch),
    MIROVA_LANGUAGE(English),
    MIROVA_LANGUAGE(Estonian),
    MIROVA_LANGUAGE(Faroese),
    MIROVA_LANGUAGE(Finnish),
    MIROVA_LANGUAGE(French),
    MIROVA_LANGUAGE(Georgian),
    MIROVA_LANGUAGE(German),
    MIROVA_LANGUAGE(Greek),
    MIROVA_LANGUAGE(Hebrew),
    MIROVA_LANGUAGE(Hungarian),
    MIROVA_LANGUAGE(Icelandic),
    MIROVA_LANGUAGE(Indonesian),
    MIROVA_LANGUAGE(Italian),
    MIROVA_LANGUAGE(Japanese),
    MIROVA_LANGUAGE(Korean),
    MIROVA_LANGUAGE(Latvian),
    MIROVA_LANGUAGE(Lithuanian),
    MIROVA_LANGUAGE(Macedonian),
    MIROVA_LANGUAGE(Malayalam),
    MIROVA_LANGUAGE(Norwegian),
    MIROVA_LANGUAGE(Persian),
    MIROVA_LANGUAGE(Polish),
    MIROVA_LANGUAGE(PortugueseBrazil),
    MIROVA_LANGUAGE(PortuguesePortugal),
    MIROVA_LANGUAGE(Romanian),
    MIROVA_LANGUAGE(Russian),
    MIROVA_LANGUAGE(SerbianCyrillic),
    MIROVA_LANGUAGE(SerbianLatin),
    MIROVA_LANGUAGE(Sinhala),
    MIROVA_LANGUAGE(Slovak),
    MIROVA_LANGUAGE(Slovenian),
    MIROVA_LANGUAGE(Spanish),
    MIROVA_LANGUAGE(Swedish),
    MIROVA_LANGUAGE(Thai),
    MIROVA_LANGUAGE(Turkish),
    MIROVA_LANGUAGE(Ukrainian),
    MIROVA_LANGUAGE(Vietnamese),
};
#undef MIROVA_LANGUAGE

// The table is indexed by value; this keeps a gap or a reordering from slipping in.
constexpr bool IndexedByValue()
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (static_cast<std::size_t>(kLanguages[i].language) != i)
            return false;
    return true;
}
static_assert(IndexedByValue(), "language table must list every value in numeric order");

constexpr std::array kLanguageValues = []
{
    std::array<Language, kLanguages.size()> values{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        values[i] = kLanguages[i].language;
    return values;
}();

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Locale languages whose mapping ignores the region.
constexpr std::array<std::pair<std::string_view, Language>, 11> kPlainLocales = {{
    {"en", Language::English},
    {"ja", Language::Japanese},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"id", Language::Indonesian},
    {"in", Language::Indonesian},  // the legacy code some systems still report
    {"ru", Language::Russian},
    {"th", Language::Thai},
    {"ko", Language::Korean},
    {"fr", Language::French},
    {"vi", Language::Vietnamese},
}};
}  // namespace

std::span<const Language> AllLanguages()
{
    return kLanguageValues;
}

std::string_view LanguageName(Language language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguages.size() ? kLanguages[index].name : std::string_view();
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    for (const LanguageEntry& entry : kLanguages)
        if (entry.name == name)
            return entry.language;
    return std::nullopt;
}

std::optional<Language> LanguageFromValue(int value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= kLanguages.size())
        return std::nullopt;
    return kLanguages[static_cast<std::size_t>(value)].language;
}

Language LanguageFromLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]; BCP 47 tags ("zh-Hant-TW") are read alike.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, cut));
    const std::string rest = cut == std::string_view::npos ? std::string() : Lower(locale.substr(cut + 1));

    if (language == "zh")
    {
        const bool traditional = rest.starts_with("tw") || rest.starts_with("hk") || rest.starts_with("mo") ||
                                 rest.starts_with("hant");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (language == "pt")
        return rest.starts_with("br") ? Language::PortugueseBrazil : Language::PortuguesePortugal;
    for (const auto& [code, mapped] : kPlainLocales)
        if (language == code)
            return mapped;
    return Language::English;
}

Language LanguageFromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
            return LanguageFromLocale(value);
    }
    return Language::English;
}

}  // namespace Framework
