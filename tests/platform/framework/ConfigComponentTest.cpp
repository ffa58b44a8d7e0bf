/*
 * Tests the configuration service from two sides: values added, read and removed directly, and
 * values loaded from a text asset. Loads go through a small "name=value" parser that the fixture
 * installs, so the tests depend on no real configuration format. A load is asynchronous: a test
 * writes its file, subscribes to the notification, requests the load and then ticks the world. One
 * frame brings the values and the next brings the notification, which is why the load tests tick
 * twice before they look at what was announced.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/LoadEvents.h"
#include "platform/framework/ResourceFixture.h"

using namespace Framework;
using TestSupport::Lines;

namespace
{
const std::string kAsset = "Assets/GameMain/Resources/Configs/GlobalConfig.csv";

// "name=value" lines; the value read as an int where it is one, as "true" for the flag.
bool LineConfigParser(const Engine::TextAsset& asset, std::vector<ConfigEntry>& entries, std::string& error)
{
    for (std::string_view line : Lines(asset.GetText()))
    {
        // Only the first '=' splits, so a value may hold more of them: "A=b=c" gives the name "A"
        // and the value "b=c". An empty line has no '=' and would fail the whole parse.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
        {
            error = "no '=' in line '" + std::string(line) + "'";
            return false;
        }
        ConfigEntry entry;
        entry.name = std::string(line.substr(0, eq));
        entry.stringValue = std::string(line.substr(eq + 1));
        // The result is not checked: a value that does not start with a number, such as "true",
        // leaves intValue as ConfigEntry initialised it and is no parse error. Reading stops at
        // the first character that is not part of an integer, so "1.5" gives 1, and the float
        // taken from it is 1.0 as well.
        std::from_chars(entry.stringValue.data(), entry.stringValue.data() + entry.stringValue.size(),
                        entry.intValue);
        entry.floatValue = static_cast<float>(entry.intValue);
        entry.boolValue = entry.stringValue == "true";
        entries.push_back(entry);
    }
    return true;
}

class ConfigService : public TestSupport::ResourceFixture
{
protected:
    ConfigService()
    {
        config = services->AddComponent<ConfigComponent>();
        // Set before each test body runs; a test that needs another parser replaces it before its
        // load.
        config->SetConfigParser(LineConfigParser);
    }

    ConfigComponent* config = nullptr;
};
}  // namespace

TEST_F(ConfigService, ValuesAreAddedOnceAndRemovedByName)
{
    EXPECT_TRUE(config->AddConfig("Default.Coin", false, 100, 100.0f, "100"));
    // Every value differs from those of the first call, so the reads below would show even a
    // partial overwrite.
    EXPECT_FALSE(config->AddConfig("Default.Coin", true, 5, 5.0f, "5"));
    EXPECT_EQ(config->GetInt("Default.Coin"), 100) << "the first value stays";
    EXPECT_EQ(config->GetString("Default.Coin"), "100");
    EXPECT_FLOAT_EQ(config->GetFloat("Default.Coin"), 100.0f);
    EXPECT_FALSE(config->GetBool("Default.Coin"));

    EXPECT_TRUE(config->AddConfig("Scene.Catwalk", true, 1, 1.5f, "1"));
    EXPECT_EQ(config->Count(), 2);
    EXPECT_TRUE(config->RemoveConfig("Default.Coin"));
    EXPECT_FALSE(config->RemoveConfig("Default.Coin"));
    EXPECT_FALSE(config->HasConfig("Default.Coin"));
    config->RemoveAllConfigs();
    EXPECT_EQ(config->Count(), 0);
}

TEST_F(ConfigService, ReadingAnAbsentNameLogsItAndAnswersZeroOrTheDefault)
{
    config->AddConfig("Present", true, 7, 7.5f, "seven");
    Engine::LogCapture log;
    EXPECT_FALSE(config->GetBool("Missing.Bool"));
    EXPECT_EQ(config->GetInt("Missing.Int"), 0);
    EXPECT_FLOAT_EQ(config->GetFloat("Missing.Float"), 0.0f);
    EXPECT_EQ(config->GetString("Missing.String"), "");
    // The count is checked besides the names, so a read that logged its miss twice would fail
    // here.
    ASSERT_EQ(log.Entries().size(), 4u);
    for (const char* key : {"'Missing.Bool'", "'Missing.Int'", "'Missing.Float'", "'Missing.String'"})
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, key)) << key;

    // Without this the emptiness check at the end would still see the four errors from above.
    log.Clear();
    EXPECT_TRUE(config->GetBool("Missing", true));
    EXPECT_EQ(config->GetInt("Missing", 8), 8);
    EXPECT_FLOAT_EQ(config->GetFloat("Missing", 8.5f), 8.5f);
    EXPECT_EQ(config->GetString("Missing", "fallback"), "fallback");
    EXPECT_EQ(config->GetInt("Present", 8), 7) << "a default never hides a present value";
    EXPECT_EQ(config->GetString("Present", "fallback"), "seven");
    EXPECT_TRUE(log.Entries().empty()) << "a read with a default is no error";
}

TEST_F(ConfigService, ALoadedConfigIsAnnouncedInALaterFrameWithItsUserData)
{
    WriteFile("Configs/GlobalConfig.csv", "Default.Coin=100\nScene.Catwalk=1\nFlag=true");
    const TestSupport::ResourceSpy& spy = SpyOnResources();
    auto succeeded = Listen<LoadConfigSuccessEventArgs>();
    int owner = 0;
    config->LoadConfig("GlobalConfig", kAsset, 100, &owner);
    Tick(1);
    // The values can be read in the frame the asset is parsed, one frame before the notification.
    EXPECT_EQ(config->GetInt("Default.Coin", -1), 100);
    EXPECT_TRUE(succeeded->empty());

    Tick(1);
    ASSERT_EQ(succeeded->size(), 1u);
    const LoadConfigSuccessEventArgs& e = (*succeeded)[0];
    EXPECT_EQ(e.ConfigName, "GlobalConfig");
    EXPECT_EQ(e.AssetName, kAsset);
    EXPECT_TRUE(IsUserData(e.UserData, &owner));
    EXPECT_EQ(config->Count(), 3);
    EXPECT_TRUE(config->GetBool("Flag"));
    EXPECT_EQ(spy.Requests().at(0).priority, 100);
}

TEST_F(ConfigService, AFailedLoadIsAnnouncedWithItsReasonAndAddsNothing)
{
    const std::string root = "Assets/GameMain/Resources/Configs/";
    WriteFile("Configs/Malformed.csv", "A=1\nno equals sign");
    WriteFile("Configs/Twice.csv", "A=1\nB=2\nA=3");
    // "A" is new and stands before the clashing name, so adding entries one at a time until the
    // clash would leave it behind. The count of 1 below rules that out.
    WriteFile("Configs/Clash.csv", "A=1\nKept=2");
    struct Case
    {
        const char* what;
        std::string asset;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"missing asset", root + "Missing.csv", "(AssetError): Can not load this asset"},
        {"parse fault", root + "Malformed.csv", "no '=' in line 'no equals sign'"},
        {"name repeated in the file", root + "Twice.csv", "'A' is defined twice"},
        {"name already present", root + "Clash.csv", "'Kept' is already present"},
    };
    config->AddConfig("Kept", false, 9, 9.0f, "9");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Subscribed anew for each case, so the list starts empty and its size counts this load
        // alone.
        auto failed = Listen<LoadConfigFailureEventArgs>();
        Engine::LogCapture log;
        int owner = 0;
        config->LoadConfig("Bad", c.asset, 100, &owner);
        Tick(2);

        ASSERT_EQ(failed->size(), 1u);
        const LoadConfigFailureEventArgs& e = (*failed)[0];
        EXPECT_NE(e.ErrorMessage.find(c.reason), std::string::npos) << e.ErrorMessage;
        EXPECT_EQ(e.ConfigName, "Bad");
        EXPECT_TRUE(IsUserData(e.UserData, &owner));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.asset));
        EXPECT_EQ(config->Count(), 1) << "nothing of the file is kept";
        // Still the 9 added above, not the 2 that Clash.csv holds.
        EXPECT_EQ(config->GetInt("Kept"), 9);
    }
}

TEST_F(ConfigService, AThrowingOrMissingParserFailsTheLoad)
{
    WriteFile("Configs/GlobalConfig.csv", "A=1");
    auto failed = Listen<LoadConfigFailureEventArgs>();
    config->SetConfigParser(
        [](const Engine::TextAsset&, std::vector<ConfigEntry>& entries, std::string&) -> bool
        {
            // One entry is handed over before the throw, so the final count of 0 shows that what a
            // failed parser gathered is dropped.
            entries.push_back({"A", false, 1, 1.0f, "1"});
            throw std::invalid_argument("stoi");
        });
    config->LoadConfig("GlobalConfig", kAsset, 100);
    Tick(2);
    // The first load has ended by now, so only the second one meets the empty parser.
    config->SetConfigParser({});
    config->LoadConfig("GlobalConfig", kAsset, 100);
    Tick(2);

    ASSERT_EQ(failed->size(), 2u);
    EXPECT_EQ((*failed)[0].ErrorMessage, "stoi");
    EXPECT_EQ((*failed)[1].ErrorMessage, "No config parser is set.");
    EXPECT_EQ(config->Count(), 0);
}
