// The framework's language enumeration (the numbers are stored and compared by the game's
// language settings, so they never change), name <-> value mapping and locale detection.
// Standard library only.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Framework
{

enum class Language : int
{
    Unspecified = 0,
    Afrikaans = 1,
    Albanian = 2,
    Arabic = 3,
    Basque = 4,
    Belarusian = 5,
    Bulgarian = 6,
    Catalan = 7,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    Croatian = 10,
    Czech = 11,
    Danish = 12,
    Dutch = 13,
    English = 14,
    Estonian = 15,
    Faroese = 16,
    Finnish = 17,
    French = 18,
    Georgian = 19,
    German = 20,
    Greek = 21,
    Hebrew = 22,
    Hungarian = 23,
    Icelandic = 24,
    Indonesian = 25,
    Italian = 26,
    Japanese = 27,
    Korean = 28,
    Latvian = 29,
    Lithuanian = 30,
    Macedonian = 31,
    Malayalam = 32,
    Norwegian = 33,
    Persian = 34,
    Polish = 35,
    PortugueseBrazil = 36,
    PortuguesePortugal = 37,
    Romanian = 38,
    Russian = 39,
    SerbianCyrillic = 40,
    SerbianLatin = 41,
    Sinhala = 42,
    Slovak = 43,
    Slovenian = 44,
    Spanish = 45,
    Swedish = 46,
    Thai = 47,
    Turkish = 48,
    Ukrainian = 49,
    Vietnamese = 50,
};

// Every value above, in numeric order.
std::span<const Language> AllLanguages();

// The enumerator's name ("English"); empty for a number that names no language.
std::string_view LanguageName(Language language);

// The language whose name is exactly `name` (letter case counts, as stored settings carry
// the names verbatim); nothing for any other text, numbers included.
std::optional<Language> ParseLanguage(std::string_view name);

// The language with this number; nothing when the number names none.
std::optional<Language> LanguageFromValue(int value);

// Maps a POSIX locale ("pt_BR.UTF-8", "zh_TW", "sr_RS@latin", "ko") or a BCP 47 tag
// ("zh-Hant-TW") to a language; Unspecified for a language the enumeration lacks and for
// empty text, "C" or "POSIX" (no language known).
Language LanguageFromLocale(std::string_view locale);

// The process locale (LC_ALL, then LC_MESSAGES, then LANG; the first non-empty one) as a
// language; Unspecified when none is set.
Language LanguageFromEnvironment();

// The language of the device: the one set with SetDeviceLanguage (the program's --lang
// option, tests), else the process locale.
Language DetectDeviceLanguage();
// None returns to the process locale. Main thread, before the services start.
void SetDeviceLanguage(std::optional<Language> language);

// A language as a person names it on a command line: an enumerator name ("Japanese") or a
// locale ("ja_JP.UTF-8"); none when it names no language.
std::optional<Language> ParseLanguageOrLocale(std::string_view text);

}  // namespace Framework
