// The desktop stand-in of the publisher SDK, driven through the wrapper as the game drives it:
// its analytics lines, a failing write, the A/B sources and the user token kept secret.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TempFolder.h"
#include "platform/services/DesktopPublisherBridge.h"

using Services::DesktopPublisherBridge;

namespace
{
// 2027-01-02T03:04:05.678Z
const auto kWhen = std::chrono::system_clock::time_point(std::chrono::milliseconds(1798859045678LL));

// Splits at newlines. A final newline adds no empty entry and empty text gives an empty vector, so
// the size of the result is the number of lines written.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Owns everything a bridge needs and a copy of each log line published during a test. SetUp
// subscribes but installs no bridge: each test calls Start itself, so it can first put files in
// the folder.
class DesktopPublisherBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The callback captures this fixture, so TearDown has to unsubscribe before logLines is
        // destroyed.
        m_Subscription =
            Engine::Log::Subscribe([this](const Engine::LogLine& line) { logLines.emplace_back(line.text); });
    }
    void TearDown() override
    {
        // The bridge is a member and is destroyed only after TearDown, so the global wrapper lets
        // go of it here first.
        Tarnel::Tarnel::Install(nullptr);
        Engine::Log::Unsubscribe(m_Subscription);
    }

    // Builds a bridge over the fixture's folder and preferences, with a clock fixed at kWhen, and
    // installs it. It may be called repeatedly within a test: files in the folder carry over, but
    // a reference from an earlier call dangles.
    DesktopPublisherBridge& Start(std::vector<std::pair<std::string, std::string>> flags = {})
    {
        // emplace destroys the previous bridge, so the wrapper must stop pointing at it
        // beforehand.
        Tarnel::Tarnel::Install(nullptr);
        bridge.emplace(folder.Path(), prefs, std::move(flags), [] { return kWhen; });
        Tarnel::Tarnel::Install(&*bridge);
        return *bridge;
    }

    std::string Analytics() const { return FileText(folder / DesktopPublisherBridge::kAnalyticsFile); }

    // Declaration order matters: prefs is built from the folder's path, and destruction runs in
    // reverse, so the bridge goes before the preferences and the folder it was given.
    TempFolder folder;
    Engine::PreferenceStore prefs{folder.Path()};
    std::optional<DesktopPublisherBridge> bridge;
    std::vector<std::string> logLines;

private:
    int m_Subscription = 0;
};
}  // namespace

TEST_F(DesktopPublisherBridgeTest, EveryRecordAndReportIsOneLineWithItsParametersInOrder)
{
    Start();
    auto& usage = Tarnel::Tarnel::usage();
    usage.record("game_settlement", Tarnel::ToUsageMap({{"level", "3"}, {"result", "fail"}, {"coins", "0"}}));
    usage.recordAdRequest(7);
    usage.recordADShouldShow(7, "ev");
    usage.recordADShown(7, "ev", "pl");
    usage.recordADClick(7, "ev", "pl");
    // The space id is passed first here, yet the expected line has "20" before "7": the arguments
    // are listed in the order the bridge receives them, not the order of this call.
    usage.sendSSPRequest(7, 20, "s1", "unit");
    usage.sendSSPClick(7, 20, "s1", "unit");
    Tarnel::Tarnel::abTest().triggerDiversion("DIV_SPEEDER");
    // Leaves no line: the expected list goes straight from DIV_SPEEDER to the nested record.
    Tarnel::Tarnel::abTest().triggerDiversion("DIV_DEFAULT");
    Tarnel::UsageMap nested;
    nested.entries.push_back({"rate", 1.5f});
    Tarnel::UsageMap outer;
    // "z" goes in before "a", so output sorted by key would fail the comparison. The float and the
    // bool must come out as the texts "1.5" and "true".
    outer.entries.push_back({"z", nested});
    outer.entries.push_back({"a", true});
    usage.record("nested", outer);

    const std::string t = R"({"time":"2027-01-02T03:04:05.678Z",)";
    const std::vector<std::string> expected = {
        t + R"("path":"game_settlement","params":{"level":"3","result":"fail","coins":"0"}})",
        t + R"("path":"/KALEIDA/AD_REQUEST","params":{"adspace":"7"}})",
        t + R"("call":"recordADShouldShow","args":["7","ev"]})",
        t + R"("call":"recordADShown","args":["7","ev","pl"]})",
        t + R"("call":"recordADClick","args":["7","ev","pl"]})",
        t + R"("call":"sendSSPRequest","args":["20","7","s1","unit"]})",
        t + R"("call":"sendSSPClick","args":["20","7","s1","unit"]})",
        t + R"("call":"triggerDiversion","args":["DIV_SPEEDER"]})",
        t + R"("path":"nested","params":{"z":{"rate":"1.5"},"a":"true"}})",
    };
    // Comparing whole vectors also catches extra, missing or reordered lines.
    EXPECT_EQ(Lines(Analytics()), expected);
}

TEST_F(DesktopPublisherBridgeTest, AFailingWriteIsLoggedOnceAndItsLinesReachTheFileWithTheNext)
{
    Start();
    const auto path = folder / DesktopPublisherBridge::kAnalyticsFile;
    std::filesystem::create_directory(path);  // nothing can be appended to a folder
    auto& usage = Tarnel::Tarnel::usage();
    usage.record("one", {});
    usage.record("two", {});
    // Removes the folder, which is still empty, and so frees the path. The next record can then
    // create the file, and the two held lines must come out ahead of its own.
    std::filesystem::remove(path);
    usage.record("three", {});

    const auto lines = Lines(Analytics());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("path":"one")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("path":"two")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("path":"three")"), std::string::npos);
    // Two writes failed, but only the first may be reported.
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.starts_with("Analytics: cannot write"); }),
              1);
}

TEST_F(DesktopPublisherBridgeTest, TheLastLinesAreKeptAsWrittenUpToTheBound)
{
    auto& kept = Start();
    auto& usage = Tarnel::Tarnel::usage();
    // Five records over the bound plus the ad call below make kKeptLines + 6 lines, so e0 to e5
    // drop out and e6 is the oldest one kept.
    const std::size_t total = DesktopPublisherBridge::kKeptLines + 5;
    for (std::size_t i = 0; i < total; ++i)
        usage.record("e" + std::to_string(i), Tarnel::ToUsageMap({{"n", std::to_string(i)}}));
    usage.recordADShown(7, "ev", "pl");

    const auto written = Lines(Analytics());
    ASSERT_EQ(written.size(), total + 1);
    // Must stop the test on a mismatch, since the comparison and the front and back calls below
    // rely on this size.
    ASSERT_EQ(kept.RecentLines().size(), DesktopPublisherBridge::kKeptLines);
    // The newest lines, oldest first, each exactly as in the file.
    EXPECT_TRUE(std::equal(kept.RecentLines().begin(), kept.RecentLines().end(),
                           written.end() - static_cast<long>(DesktopPublisherBridge::kKeptLines)));
    EXPECT_NE(kept.RecentLines().front().find(R"("path":"e6")"), std::string::npos);
    EXPECT_NE(kept.RecentLines().back().find(R"("call":"recordADShown")"), std::string::npos);
}

TEST_F(DesktopPublisherBridgeTest, TheTokenIsMadeOnceKeptInThePreferencesAndWrittenNowhereElse)
{
    Start();
    const std::string token = Tarnel::Tarnel::usage().getToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Tarnel::Tarnel::usage().getToken(), token);
    // Gives the analytics file some content, so the search for the token below has more than the
    // preferences to look through.
    Tarnel::Tarnel::usage().record("page", Tarnel::ToUsageMap({{"url", "https://example.org/"}}));

    // A second store reads from disk, which shows that the token was saved and not merely held in
    // memory.
    Engine::PreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString(DesktopPublisherBridge::kTokenKey), token);
    // This bridge is never installed, so it is called directly. std::get throws if the answer is
    // not a string.
    DesktopPublisherBridge again(folder.Path(), reopened);
    EXPECT_EQ(std::get<std::string>(again.Call(again.GetEntryObject(), "getToken", {})), token);

    EXPECT_NE(FileText(folder / Engine::PreferenceStore::kFileName).find(token), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        // Matches by prefix, so files whose names extend the preference file's name are skipped
        // too.
        if (!entry.path().filename().string().starts_with(Engine::PreferenceStore::kFileName))
        {
            EXPECT_EQ(FileText(entry.path()).find(token), std::string::npos) << entry.path();
        }
    }
    EXPECT_NE(Analytics().find("page"), std::string::npos);
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(DesktopPublisherBridgeTest, ParametersComeFromTheFlagsThenAbJsonThenTheDefault)
{
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Start runs.
    std::ofstream(folder / DesktopPublisherBridge::kAbFile) << R"({"div_speeder":1,"div_olympic_type":"2"})";
    // div_speeder is also in the file, where the flag's "3" must beat 1. div_dressing_room is
    // given twice, and the later "1" wins.
    Start({{"div_speeder", "3"}, {"div_dressing_room", "0"}, {"div_dressing_room", "1"}});
    auto& ab = Tarnel::Tarnel::abTest();
    EXPECT_EQ(ab.GetParamStringValue("div_speeder", "0"), "3");
    EXPECT_EQ(ab.GetParamStringValue("div_olympic_type", "0"), "2");
    EXPECT_EQ(ab.GetParamStringValue("div_dressing_room", "0"), "1");
    EXPECT_EQ(ab.GetParamStringValue("div_ad_optimize", "0"), "0");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(DesktopPublisherBridgeTest, AbJsonOfTheWrongShapeIsIgnoredWithOneLineEach)
{
    struct Case
    {
        const char* file;
        const char* speeder;  // the answer for div_speeder with the default "0"
        int warnings;
    };
    // In the third case the array, the bool, the fraction and the null cost one warning each,
    // while the integer beside them is still used. A document that is not an object costs one
    // warning as a whole.
    const Case cases[] = {
        {"not json", "0", 1},
        {R"(["div_speeder",1])", "0", 1},
        {R"({"div_speeder":2,"a":[1],"b":true,"c":1.5,"d":null})", "2", 4},
        {R"({"div_speeder":{"x":1}})", "0", 1},
    };
    for (const Case& c : cases)
    {
        std::ofstream(folder / DesktopPublisherBridge::kAbFile) << c.file;
        // Cleared before Start so that the count covers this case alone.
        logLines.clear();
        Start();
        EXPECT_EQ(Tarnel::Tarnel::abTest().GetParamStringValue("div_speeder", "0"), c.speeder) << c.file;
        EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                                [](const std::string& l) { return l.starts_with("ab.json: "); }),
                  c.warnings)
            << c.file;
    }
}

// Needs no fixture, because ParseAbFlag is static.
TEST(DesktopPublisherBridgeFlags, AnAbFlagIsANameAnEqualsSignAndAValue)
{
    struct Case
    {
        const char* flag;
        bool ok;
        const char* name;
        const char* value;
    };
    // The split is at the first equals sign, so "a=b=c" gives "a" and "b=c". An empty value is
    // accepted, an empty name is not.
    const Case cases[] = {
        {"div_speeder=1", true, "div_speeder", "1"},
        {"a=b=c", true, "a", "b=c"},
        {"a=", true, "a", ""},
        {"=1", false, "", ""},
        {"div_speeder", false, "", ""},
    };
    for (const Case& c : cases)
    {
        std::pair<std::string, std::string> parsed;
        EXPECT_EQ(DesktopPublisherBridge::ParseAbFlag(c.flag, parsed), c.ok) << c.flag;
        // For a refused flag only the return value is checked, not what is left in parsed.
        if (c.ok)
        {
            EXPECT_EQ(parsed, (std::pair<std::string, std::string>{c.name, c.value})) << c.flag;
        }
    }
}
