/*
 * Checks the language enumeration with its name, number and locale conversions, and the dictionary
 * of LocalizationComponent. The language tests call free functions directly, while the service
 * tests run in a resource fixture whose component is given a small "key|value" parser. Strings
 * then arrive either through AddRawString or from a file that LoadDictionary requests; the file's
 * outcome is announced some ticks later, and GetString fills in the placeholders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/Language.h"
#include "platform/framework/LoadEvents.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceFixture.h"

using namespace Framework;
using TestSupport::Lines;

namespace
{
const std::string kAsset = "Assets/GameMain/Resources/Localization/uiText_English.csv";

// "key|value" lines.
bool BarDictionaryParser(const Engine::TextAsset& asset,
                         std::vector<std::pair<std::string, std::string>>& entries, std::string& error)
{
    for (std::string_view line : Lines(asset.GetText()))
    {
        // The first bar splits the line, so a value may contain more of them: "1|a|b" gives the
        // key "1" and the value "a|b".
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
        {
            error = "no '|' in line '" + std::string(line) + "'";
            // Lines read before the bad one are already in entries at this point. The caller has
            // to discard them on false, which the malformed case of the failure test checks.
            return false;
        }
        // With the bar as the last character, bar + 1 equals the length, which substr accepts, and
        // the value is empty.
        entries.emplace_back(line.substr(0, bar), line.substr(bar + 1));
    }
    return true;
}

class LocalizationService : public TestSupport::ResourceFixture
{
protected:
    LocalizationService()
    {
        localization = services->AddComponent<LocalizationComponent>();
        // The parser must be set before a dictionary is loaded, as it defines the file format
        // these tests write.
        localization->SetDictionaryParser(BarDictionaryParser);
    }

    LocalizationComponent* localization = nullptr;
};
}  // namespace

TEST(LanguageEnumeration, TheGamesLanguagesHaveTheirFixedNamesAndNumbers)
{
    // Names and numbers are written out by hand, so renaming or reordering the enumeration fails
    // here instead of silently changing what a stored number or name means.
    const std::vector<std::pair<std::string_view, int>> languages = {
        {"English", 14},
        {"Japanese", 27},
        {"German", 20},
        {"PortuguesePortugal", 37},
        {"Spanish", 45},
        {"Indonesian", 25},
        {"Russian", 39},
        {"Thai", 47},
        {"Korean", 28},
        {"French", 18},
        {"Vietnamese", 50},
        {"ChineseSimplified", 8},
        {"ChineseTraditional", 9},
    };
    for (const auto& [name, value] : languages)
    {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(LanguageName(static_cast<Language>(value)), name);
        // Stops the test before the optional is dereferenced if the name is not recognised.
        ASSERT_TRUE(ParseLanguage(name).has_value());
        EXPECT_EQ(static_cast<int>(*ParseLanguage(name)), value);
        EXPECT_EQ(LanguageFromValue(value), static_cast<Language>(value));
    }
}

TEST(LanguageEnumeration, EveryValueRoundTripsAndUnknownTextParsesToNothing)
{
    ASSERT_EQ(AllLanguages().size(), 51u);
    for (Language language : AllLanguages())
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language) << static_cast<int>(language);

    // Parsing wants the exact name: other letter case, a trailing blank, a number as text and a
    // mere part of a name are all refused.
    for (std::string_view text : {"", "english", "ENGLISH", "English ", "14", "Klingon", "Chinese"})
        EXPECT_FALSE(ParseLanguage(text).has_value()) << "'" << text << "'";
    EXPECT_FALSE(LanguageFromValue(-1).has_value());
    // The highest number in the table above is 50, so 51 is the first one past it.
    EXPECT_FALSE(LanguageFromValue(51).has_value());
    // A value outside the enumeration gets an empty name, which in turn parses to nothing.
    EXPECT_EQ(LanguageName(static_cast<Language>(99)), "");
}

TEST(LanguageEnumeration, ALocaleMapsToItsLanguageAndAnUnknownOneToUnspecified)
{
    // Covers the parts of a locale that matter and those that do not. The territory separates
    // pt_BR from pt_PT and zh_TW from zh_CN, the encoding after the dot is ignored, and the
    // modifier after '@' decides for Serbian but not for fr_CA@euro.
    const std::vector<std::pair<std::string_view, Language>> locales = {
        {"en_US.UTF-8", Language::English},
        {"ja_JP.UTF-8", Language::Japanese},
        {"de_DE", Language::German},
        {"pt_PT.UTF-8", Language::PortuguesePortugal},
        {"pt", Language::PortuguesePortugal},
        {"pt_BR.UTF-8", Language::PortugueseBrazil},
        {"es_MX", Language::Spanish},
        {"id_ID", Language::Indonesian},
        {"ru_RU.KOI8-R", Language::Russian},
        {"th_TH", Language::Thai},
        {"ko_KR.UTF-8", Language::Korean},
        {"fr_CA@euro", Language::French},
        {"vi_VN", Language::Vietnamese},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"zh_CN.GB18030", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        {"sv_SE", Language::Swedish},
        {"it_IT.UTF-8", Language::Italian},
        {"nb_NO", Language::Norwegian},
        {"sr_RS", Language::SerbianCyrillic},
        {"sr_RS@latin", Language::SerbianLatin},
        {"xx_YY", Language::Unspecified},
        {"C", Language::Unspecified},
        {"POSIX", Language::Unspecified},
        {"", Language::Unspecified},
    };
    for (const auto& [locale, language] : locales)
        EXPECT_EQ(LanguageFromLocale(locale), language) << "'" << locale << "'";
}

TEST(LanguageEnumeration, TheDeviceLanguageIsTheOneSetElseTheProcessLocale)
{
    // Restores the locale variables and the device language whatever the test does.
    struct Environment
    {
        // An empty optional marks a variable that was not set, which is different from one set to
        // an empty text. The names are string literals, so keeping their pointers is enough.
        std::vector<std::pair<const char*, std::optional<std::string>>> saved;
        Environment()
        {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            {
                const char* value = std::getenv(name);
                // The text is copied before the variable is removed, since the pointer from getenv
                // need not stay valid after that.
                saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
                ::unsetenv(name);
            }
        }
        ~Environment()
        {
            // A variable that was absent is removed again instead of being set to an empty text.
            for (const auto& [name, value] : saved)
                value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
            SetDeviceLanguage(std::nullopt);
        }
    } environment;

    // With no device language set and all three variables removed, nothing is left to detect from.
    SetDeviceLanguage(std::nullopt);
    EXPECT_EQ(DetectDeviceLanguage(), Language::Unspecified);
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(DetectDeviceLanguage(), Language::Korean);
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);  // LC_ALL wins over LANG
    EXPECT_EQ(DetectDeviceLanguage(), Language::Japanese);
    // A language set explicitly beats both variables. Taking it back makes the locale count again,
    // as the last expectation shows.
    SetDeviceLanguage(Language::Thai);
    EXPECT_EQ(DetectDeviceLanguage(), Language::Thai);
    SetDeviceLanguage(std::nullopt);
    EXPECT_EQ(DetectDeviceLanguage(), Language::Japanese);
}

TEST_F(LocalizationService, TheLanguageFollowsTheSystemUntilOneIsSet)
{
    localization->SetSystemLanguage(Language::Korean);
    EXPECT_EQ(localization->GetSystemLanguage(), Language::Korean);
    EXPECT_EQ(localization->GetLanguage(), Language::Korean);

    localization->SetLanguage(Language::Japanese);
    // An explicit choice is in force, so the change of the system language is stored but does not
    // show in GetLanguage yet.
    localization->SetSystemLanguage(Language::Thai);
    EXPECT_EQ(localization->GetLanguage(), Language::Japanese);

    // Unspecified withdraws the choice. The answer is then the current system language, Thai, and
    // not the Korean that applied before the choice.
    localization->SetLanguage(Language::Unspecified);
    EXPECT_EQ(localization->GetLanguage(), Language::Thai);
}

TEST_F(LocalizationService, RawStringsAreAddedOnceAndAnAbsentKeyIsWarnedOnce)
{
    EXPECT_TRUE(localization->AddRawString("13", "Level {0}"));
    // A key that is taken keeps its first text; the refused one is dropped.
    EXPECT_FALSE(localization->AddRawString("13", "other"));
    EXPECT_EQ(localization->GetRawString("13"), "Level {0}");
    EXPECT_EQ(localization->GetString("13"), "Level {0}") << "no formatting without arguments";
    // Reading the raw string of an absent key gives an empty text and must not use up the one
    // warning for '404' that is expected below.
    EXPECT_EQ(localization->GetRawString("404"), "");

    Engine::LogCapture log;
    EXPECT_EQ(localization->GetString("404"), "<NoKey>404");
    EXPECT_EQ(localization->GetString("404"), "<NoKey>404");
    EXPECT_EQ(localization->GetString("404", 1), "<NoKey>404");
    EXPECT_EQ(localization->GetString("405"), "<NoKey>405");
    // Four lookups, two entries: '404' warns on its first lookup and stays quiet for the next two,
    // with or without arguments, and '405' adds its own.
    EXPECT_EQ(log.Entries().size(), 2u) << "one warning per key";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'404'"));

    EXPECT_TRUE(localization->RemoveRawString("13"));
    EXPECT_FALSE(localization->HasRawString("13"));
    localization->AddRawString("1", "a");
    localization->RemoveAllRawStrings();
    EXPECT_EQ(localization->GetDictionaryCount(), 0);
}

TEST_F(LocalizationService, PlaceholdersTakeTheArgumentsByPosition)
{
    localization->AddRawString("1", "{0} beats {1}");
    // The number selects the argument, so a translation can change the word order without a change
    // to the call.
    localization->AddRawString("2", "{1} loses to {0}");
    localization->AddRawString("3", "Lv. {0}");
    localization->AddRawString("4", "x{0:.1f} {1}");
    localization->AddRawString("5", "{{0}} is literal, {0} is not");

    EXPECT_EQ(localization->GetString("1", "Anna", "Bea"), "Anna beats Bea");
    EXPECT_EQ(localization->GetString("2", std::string("Anna"), std::string_view("Bea")),
              "Bea loses to Anna");
    EXPECT_EQ(localization->GetString("3", 12), "Lv. 12");
    // 1.25 is exactly representable and lies midway between 1.2 and 1.3; rounding a tie to the
    // even digit gives 1.2. A bool is written as True, with a capital.
    EXPECT_EQ(localization->GetString("4", 1.25f, true), "x1.2 True");
    // Doubled braces stand for single ones, so "{{0}}" comes out as "{0}" and takes no argument.
    EXPECT_EQ(localization->GetString("5", -3), "{0} is literal, -3 is not");
    // The same lookup with a ready-made list, whose elements may differ in type.
    const std::vector<LocalizationArg> args = {"a", 2};
    EXPECT_EQ(localization->GetString("1", args), "a beats 2");
}

TEST_F(LocalizationService, AnUnformattableTextIsAnsweredRawWithAWarning)
{
    // All are formatted with the single text argument "x". "{0} and {1}" thus lacks its second
    // argument, and "{0:d}" asks for an integer where a text is given.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"unclosed", "Lv. {0"},
        {"too few arguments", "{0} and {1}"},
        {"format option for the wrong type", "{0:d}"},
        {"mixed automatic and manual", "{} {0}"},
    };
    for (const auto& [what, text] : texts)
    {
        SCOPED_TRACE(what);
        // Without this the second text would be refused, because key "9" would still hold the
        // first one.
        localization->RemoveAllRawStrings();
        localization->AddRawString("9", text);
        // A new capture for each text, so a warning from an earlier round cannot satisfy the
        // check.
        Engine::LogCapture log;
        EXPECT_EQ(localization->GetString("9", "x"), text);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'9'"));
    }
}

TEST_F(LocalizationService, ALoadedDictionaryIsAnnouncedInALaterFrameWithItsUserData)
{
    WriteFile("Localization/uiText_English.csv", "12|Hello\n13|Level {0}");
    auto succeeded = Listen<LoadDictionarySuccessEventArgs>();
    int owner = 0;
    // The address of owner serves as user data and is compared by identity when the notification
    // arrives.
    localization->LoadDictionary("uiText_English", kAsset, 100, &owner);
    Tick(1);
    // One tick is not enough; the announcement arrives with the second.
    EXPECT_TRUE(succeeded->empty());
    Tick(1);

    ASSERT_EQ(succeeded->size(), 1u);
    const LoadDictionarySuccessEventArgs& e = (*succeeded)[0];
    EXPECT_EQ(e.DictionaryName, "uiText_English");
    EXPECT_EQ(e.AssetName, kAsset);
    EXPECT_TRUE(IsUserData(e.UserData, &owner));
    // By the time success is announced, the strings are already available.
    EXPECT_EQ(localization->GetString("13", 4), "Level 4");
}

TEST_F(LocalizationService, AFailedLoadIsAnnouncedWithItsReasonAndAddsNothing)
{
    const std::string root = "Assets/GameMain/Resources/Localization/";
    // The repeated key 1 makes the whole file fail, so neither a nor c may end up in the
    // dictionary.
    WriteFile("Localization/Twice.csv", "1|a\n2|b\n1|c");
    // Key 3 would be fine by itself and comes before the clash on 7. It is there to show whether
    // entries are added before all of them have been checked; the malformed file below is built
    // the same way.
    WriteFile("Localization/Clash.csv", "3|c\n7|d");
    WriteFile("Localization/Malformed.csv", "3|c\nno bar");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {root + "Missing.csv", "(AssetError): Can not load this asset"},
        {root + "Twice.csv", "'1' is defined twice in the file"},
        {root + "Clash.csv", "'7' is already present"},
        {root + "Malformed.csv", "no '|' in line 'no bar'"},
    };
    // The only string present before the loads, and the one that the clash case collides with.
    localization->AddRawString("7", "kept");
    for (const auto& [asset, reason] : cases)
    {
        SCOPED_TRACE(asset);
        // Listening starts anew for each case, so the list holds that case's failure alone.
        auto failed = Listen<LoadDictionaryFailureEventArgs>();
        int owner = 0;
        localization->LoadDictionary("uiText_Bad", asset, 100, &owner);
        Tick(2);

        ASSERT_EQ(failed->size(), 1u);
        const LoadDictionaryFailureEventArgs& e = (*failed)[0];
        EXPECT_NE(e.ErrorMessage.find(reason), std::string::npos) << e.ErrorMessage;
        EXPECT_EQ(e.DictionaryName, "uiText_Bad");
        EXPECT_TRUE(IsUserData(e.UserData, &owner));
        // Still just the string added at the start: a failed file leaves none of its entries
        // behind, and the clashing one does not overwrite "kept".
        EXPECT_EQ(localization->GetDictionaryCount(), 1);
        EXPECT_EQ(localization->GetRawString("7"), "kept");
    }
}
