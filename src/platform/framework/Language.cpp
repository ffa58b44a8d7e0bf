/*
 * Turns language names, numbers and locale strings into Language values, and finds the language of
 * the device. One table, indexed by the numeric value, serves the name and number lookups, while
 * locale strings go through their own code list with special rules for Chinese, Portuguese and
 * Serbian. The device language is an override if one is set, otherwise it is read from the
 * environment on each call. Unknown input gives an empty result or Unspecified, never an error.
 */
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

// Builds the value and its text from one token, so a name in the table cannot differ from its
// enumerator.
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
    // Entry i must hold the value i, which LanguageName and LanguageFromValue rely on when they
    // index directly. It runs at compile time, so an entry in the wrong place stops the build.
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (static_cast<std::size_t>(kLanguages[i].language) != i)
            return false;
    return true;
}
static_assert(IndexedByValue(), "language table must list every value in numeric order");

// Computed at compile time and kept for the whole run, so the span AllLanguages returns stays
// valid.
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
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ISO 639 codes of the languages whose mapping ignores the region (Chinese, Portuguese and
// Serbian are told apart by region or script below). Legacy codes some systems still report
// ("in", "iw", "no") are listed too.
constexpr std::array<std::pair<std::string_view, Language>, 48> kPlainLocales = {{
    {"af", Language::Afrikaans},  {"sq", Language::Albanian},   {"ar", Language::Arabic},
    {"eu", Language::Basque},     {"be", Language::Belarusian}, {"bg", Language::Bulgarian},
    {"ca", Language::Catalan},    {"hr", Language::Croatian},   {"cs", Language::Czech},
    {"da", Language::Danish},     {"nl", Language::Dutch},      {"en", Language::English},
    {"et", Language::Estonian},   {"fo", Language::Faroese},    {"fi", Language::Finnish},
    {"fr", Language::French},     {"ka", Language::Georgian},   {"de", Language::German},
    {"el", Language::Greek},      {"he", Language::Hebrew},     {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},  {"is", Language::Icelandic},  {"id", Language::Indonesian},
    {"in", Language::Indonesian}, {"it", Language::Italian},    {"ja", Language::Japanese},
    {"ko", Language::Korean},     {"lv", Language::Latvian},    {"lt", Language::Lithuanian},
    {"mk", Language::Macedonian}, {"ml", Language::Malayalam},  {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},  {"no", Language::Norwegian},  {"fa", Language::Persian},
    {"pl", Language::Polish},     {"ro", Language::Romanian},   {"ru", Language::Russian},
    {"si", Language::Sinhala},    {"sk", Language::Slovak},     {"sl", Language::Slovenian},
    {"es", Language::Spanish},    {"sv", Language::Swedish},    {"th", Language::Thai},
    {"tr", Language::Turkish},    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
}};

// Holds the language set by SetDeviceLanguage; empty means the environment decides.
std::optional<Language>& DeviceLanguageOverride()
{
    static std::optional<Language> language;
    return language;
}
}  // namespace

std::span<const Language> AllLanguages()
{
    return kLanguageValues;
}

std::string_view LanguageName(Language language)
{
    const auto index = static_cast<std::size_t>(language);
    // A value outside the table gives an empty view instead of a read past its end.
    return index < kLanguages.size() ? kLanguages[index].name : std::string_view();
}

// The match is exact and case-sensitive: "German" is found, "german" is not. "Unspecified" is a
// valid name and gives that value, not an empty result.
std::optional<Language> ParseLanguage(std::string_view name)
{
    for (const LanguageEntry& entry : kLanguages)
        if (entry.name == name)
            return entry.language;
    return std::nullopt;
}

std::optional<Language> LanguageFromValue(int value)
{
    // The sign is tested first, since a negative number cast to size_t would turn into a huge one.
    if (value < 0 || static_cast<std::size_t>(value) >= kLanguages.size())
        return std::nullopt;
    return kLanguages[static_cast<std::size_t>(value)].language;
}

Language LanguageFromLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]; BCP 47 tags ("zh-Hant-TW") are read alike.
    const std::size_t at = locale.find('@');
    // The modifier is taken before the next line cuts it off. "sr_RS.UTF-8@latin" gives modifier
    // "latin", then locale "sr_RS", language "sr" and rest "rs", which ends as SerbianLatin.
    const std::string modifier = at == std::string_view::npos ? std::string() : Lower(locale.substr(at + 1));
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t cut = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, cut));
    const std::string rest = cut == std::string_view::npos ? std::string() : Lower(locale.substr(cut + 1));

    if (language == "zh")
    {
        // Only the start of the rest counts, so a script given first beats the region:
        // "zh-Hant-TW" has rest "hant-tw" and is traditional, "zh-Hans-HK" has "hans-hk" and is
        // simplified. Plain "zh" is simplified.
        const bool traditional = rest.starts_with("tw") || rest.starts_with("hk") || rest.starts_with("mo") ||
                                 rest.starts_with("hant");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    // Anything but Brazil, including "pt" with no region, becomes European Portuguese.
    if (language == "pt")
        return rest.starts_with("br") ? Language::PortugueseBrazil : Language::PortuguesePortugal;
    if (language == "sr")
        return modifier == "latin" || rest.starts_with("latn") ? Language::SerbianLatin : Language::SerbianCyrillic;
    // The whole code must match, so "en_US" maps through "en", but a three-letter "eng" ends as
    // Unspecified.
    for (const auto& [code, mapped] : kPlainLocales)
        if (language == code)
            return mapped;
    return Language::Unspecified;
}

Language LanguageFromEnvironment()
{
    // Follows the POSIX precedence. The first variable that is not empty decides alone: with
    // LC_ALL set to "C" the result is Unspecified, even if LANG holds "de_DE.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
            return LanguageFromLocale(value);
    }
    return Language::Unspecified;
}

Language DetectDeviceLanguage()
{
    const std::optional<Language>& language = DeviceLanguageOverride();
    // An override of Unspecified still counts as set and keeps the environment from being read.
    return language ? *language : LanguageFromEnvironment();
}

// Passing an empty optional removes the override.
void SetDeviceLanguage(std::optional<Language> language)
{
    DeviceLanguageOverride() = language;
}

std::optional<Language> ParseLanguageOrLocale(std::string_view text)
{
    // Names go first, so "Unspecified" is accepted here as a name. A locale such as "de_AT" fails
    // as a name and becomes German below, while unknown text gives an empty result.
    if (std::optional<Language> named = ParseLanguage(text))
        return named;
    const Language fromLocale = LanguageFromLocale(text);
    if (fromLocale == Language::Unspecified)
        return std::nullopt;
    return fromLocale;
}

}  // namespace Framework
