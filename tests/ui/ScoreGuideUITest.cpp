// The rating prompt: its show rules as a table, then in the running game "later" twice and never
// again, a day's wait after one "later", a four-star rating (the thanks, no store), five stars
// (the store page) and the events it logs.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "SettingScreensFixture.h"
#include "ads/RemoteConfigManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "ui/GlobalToast.h"
#include "ui/ScoreGuideUI.h"

namespace
{
using Mirova::GameEntry;
using Mirova::ScoreGuideUI;
using Mirova::TLog;
using Mirova::UIFormType;
using Params = std::vector<std::pair<std::string, std::string>>;

// The first tests check the prompt's decision as a pure function, with the version, the record,
// both counters, the stored time and the present time passed in. The others run the game with a
// remote record that asks for the prompt, click through it, and then check the stored counters,
// the saved file, the logged events and the store pages opened. Waiting is simulated by advancing
// the test's clock, which counts in seconds like the constant below.
constexpr std::int64_t kDay = 86400;
// The two platforms disagree on purpose: the prompt opens in these tests only if the android entry
// is the one read. With version 0 no app counts as older, so should_show alone decides.
constexpr const char* kAsked =
    R"({"ios":{"version":0,"should_show":false},"android":{"version":0,"should_show":true}})";

TEST(ScoreGuideUIRules, TheVersionReadsAsItsDigitsWithoutDots)
{
    // The digits are joined and read as one number, so 0.1.0 becomes 010, which is 10, and 2.10.4
    // becomes 2104. Any character besides digits and dots gives no number, and so does a text
    // without digits. The last case joins to 22 digits, more than a long long can hold.
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"1.2.3", 123},
        {"0.1.0", 10},
        {"12", 12},
        {"2.10.4", 2104},
        {"1.2.3-beta", std::nullopt},
        {"", std::nullopt},
        {"...", std::nullopt},
        {"v1.2", std::nullopt},
        {"-1.2", std::nullopt},
        {"1 .2", std::nullopt},
        {"99999999999.99999999999", std::nullopt},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(ScoreGuideUI::VersionNumber(version), expected) << '"' << version << '"';
}

TEST(ScoreGuideUIRules, ThePromptOpensOnlyWhenAskedForNotYetRatedLaterFewerThanTwiceAndADayAfterALater)
{
    // A fixed time keeps the table independent of the real clock; the stored times are derived
    // from it.
    const std::int64_t now = 1'800'000'000;
    const std::string fresh = "0";
    const std::string aDayAgo = std::to_string(now - kDay);
    // One second short of a day, for the refusing side of the limit: 86400 seconds open the
    // prompt, 86399 do not.
    const std::string almostADayAgo = std::to_string(now - (kDay - 1));
    // Writes an android entry only; fmt prints the bool as true or false, which is valid JSON as
    // it stands.
    auto record = [](int version, bool show)
    { return fmt::format(R"({{"android":{{"version":{0},"should_show":{1}}}}})", version, show); };
    struct Case
    {
        const char* what;
        std::string version;
        std::string record;
        int submits, laters;
        std::string timestamp;
        bool opens;
    };
    // Version 1.2.3 reads as 123, so a record of 124 opens the prompt without should_show, while
    // 123 does not, as the app must be strictly below it. An app version that cannot be read
    // refuses even when should_show is true. A stored time that cannot be read imposes no wait.
    const Case cases[] = {
        {"the built-in record", "1.2.3", std::string(Mirova::ScoreConfigData::kDefaultText), 0, 0, fresh,
         false},
        {"should_show", "1.2.3", record(0, true), 0, 0, fresh, true},
        {"an app below the record's version", "1.2.3", record(124, false), 0, 0, fresh, true},
        {"an app at the record's version", "1.2.3", record(123, false), 0, 0, fresh, false},
        {"an app that is no dotted number", "1.2.x", record(999, true), 0, 0, fresh, false},
        {"a record that is no JSON", "1.2.3", "{", 0, 0, fresh, false},
        {"rated once", "1.2.3", record(0, true), 1, 0, fresh, false},
        {"later twice", "1.2.3", record(0, true), 0, 2, fresh, false},
        {"later once, a day ago", "1.2.3", record(0, true), 0, 1, aDayAgo, true},
        {"later once, 86399 s ago", "1.2.3", record(0, true), 0, 1, almostADayAgo, false},
        {"a stored time that is no number", "1.2.3", record(0, true), 0, 1, "yesterday", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreGuideUI::ShouldOpen({c.version, c.record, c.submits, c.laters, c.timestamp, now}),
                  c.opens)
            << c.what;
}

// Runs the prompt inside the started game, with a record that asks for it already in place before
// a test calls Show.
class ScoreGuideUITest : public UITest::SettingScreensFixture
{
protected:
    void SetUp() override
    {
        SettingScreensFixture::SetUp();
        ReachCatwalk();
        Mirova::RemoteConfigManager::Instance()->evaluationShouldShow = kAsked;
    }
    // Show(), counting the close action's runs; answers the prompt when it opened.
    ScoreGuideUI* Show()
    {
        // The rules are applied inside this call. When they refuse, no form appears, the wait runs
        // out and the caller gets null.
        ScoreGuideUI::Show([this] { ++closeActions; });
        RunUntil([] { return FormOf<ScoreGuideUI>(UIFormType::ScoreGuideUI) != nullptr; }, 30);
        return FormOf<ScoreGuideUI>(UIFormType::ScoreGuideUI);
    }
    static int Setting(std::string_view key) { return GameEntry::Setting->GetInt(key, 0); }
    // Keeps the events in the order they were logged, each with its parameters in order, so
    // comparisons with the result depend on both.
    static std::vector<Params> RateEvents()
    {
        std::vector<Params> events;
        for (const Mirova::TLogEvent& event : TLog::RecentEvents())
            if (event.name == "rate_show")
                events.push_back(event.params);
        return events;
    }
    // Goes through the button rather than its handler, so a button that does not take the click
    // fails the test with its path.
    void Click(ScoreGuideUI& prompt, std::string_view path)
    {
        EXPECT_TRUE(Node(prompt, path).GetComponent<Engine::Button>()->Click()) << path;
    }

    int closeActions = 0;
};

TEST_F(ScoreGuideUITest, LaterTwiceAndThePromptNeverOpensAgainButAfterOneLaterItOpensADayLater)
{
    ScoreGuideUI* prompt = Show();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetTipText()->GetText(), GameEntry::Localization->GetString("8"));
    EXPECT_TRUE(prompt->GetUsText()->GetSceneObject().IsActiveInHierarchy()) << "the first showing";
    EXPECT_FALSE(prompt->GetSubmitButton()->IsInteractable());
    // Read before the click, because the click stores the present time, which is compared with the
    // saved file below.
    const std::int64_t laterAt = Mirova::TimeUtils::GetTimeStamp(true);
    Click(*prompt, "Panle/laterButton");
    Frames(2);
    EXPECT_EQ(FormOf(UIFormType::ScoreGuideUI), nullptr);
    EXPECT_EQ(Setting(ScoreGuideUI::PREFSKEY_LATER_COUNT), 1);
    EXPECT_EQ(SavedSettings().value("PrefsKey-Timestamp", ""), std::to_string(laterAt))
        << "saved when it closed";

    // 86398 seconds is still within the wait; the 2 added further down make it a full day of
    // 86400.
    clock.Advance(kDay - 2);
    EXPECT_EQ(Show(), nullptr) << "within a day of the later";
    // Both calls of Show so far are counted, so the prompt closed by its later button has not
    // added a run.
    EXPECT_EQ(closeActions, 1) << "the close action runs at once in its place";
    clock.Advance(2);
    prompt = Show();
    ASSERT_NE(prompt, nullptr) << "more than 86399 s after the later";
    EXPECT_EQ(prompt->GetTipText()->GetText(), GameEntry::Localization->GetString("12"));
    EXPECT_FALSE(prompt->GetUsText()->GetSceneObject().IsActiveInHierarchy());
    Click(*prompt, "Panle/laterButton");
    Frames(2);

    // Far beyond the one-day wait, so only the count of two can be what refuses here.
    clock.Advance(30 * kDay);
    EXPECT_EQ(Show(), nullptr) << "later twice: never again";
    // A showing logs its running number, and the answer logs the number again with the action and
    // the stars. The two refused calls leave no event.
    EXPECT_EQ(RateEvents(), (std::vector<Params>{{{"record", "1"}},
                                                 {{"record", "1"}, {"action", "later"}, {"star", "0"}},
                                                 {{"record", "2"}},
                                                 {{"record", "2"}, {"action", "later"}, {"star", "0"}}}));
}

TEST_F(ScoreGuideUITest, AFourStarRatingLightsFourStarsShowsTheThanksSubmitsAndNeverOpensTheStore)
{
    ScoreGuideUI* prompt = Show();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->GetSubmitButton()->IsInteractable());
    // Calls the handler directly, past the disabled button, to show that it checks for stars
    // itself.
    prompt->OnSubmitButton();  // no stars yet: nothing happens
    EXPECT_EQ(Setting(ScoreGuideUI::PREFSKEY_SUBMIT_COUNT), 0);
    EXPECT_NE(FormOf(UIFormType::ScoreGuideUI), nullptr);

    Click(*prompt, "Panle/stars/star4");
    EXPECT_EQ(prompt->GetStarCount(), 4);
    // Nodes are numbered from 1 and GetStar from 0, so a click on star4 lights indexes 0 to 3 and
    // leaves index 4 unlit.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(prompt->GetStar(i)->GetSprite(),
                  i < 4 ? prompt->GetSelectSprite() : prompt->GetUnSelectSprite())
            << "star " << i;
    EXPECT_TRUE(prompt->GetSubmitButton()->IsInteractable());
    Click(*prompt, "Panle/submitButton");
    EXPECT_EQ(Setting(ScoreGuideUI::PREFSKEY_SUBMIT_COUNT), 1);
    // Only the panel is hidden; the form stays open to carry the thanks and closes later by
    // itself.
    EXPECT_FALSE(prompt->GetPanel()->IsActiveSelf());
    EXPECT_TRUE(Node(*prompt, "toast").IsActiveSelf());
    EXPECT_TRUE(RunUntil([] { return FormOf<Mirova::GlobalToast>(UIFormType::GlobalToast) != nullptr; }, 20));
    EXPECT_EQ(FormOf<Mirova::GlobalToast>(UIFormType::GlobalToast)->GetTextLab()->GetText(),
              GameEntry::Localization->GetString("11"));

    // The two waits bracket the 2 seconds: after 1.5 the form is still there, and after 2.2 it has
    // closed and run the close action.
    Seconds(1.5);
    EXPECT_EQ(closeActions, 0);
    EXPECT_NE(FormOf(UIFormType::ScoreGuideUI), nullptr);
    Seconds(0.7);
    EXPECT_EQ(closeActions, 1) << "2 s after the submit";
    EXPECT_EQ(FormOf(UIFormType::ScoreGuideUI), nullptr);
    EXPECT_TRUE(Opened().empty()) << "no store page";
    EXPECT_EQ(SavedSettings().value("PrefsKey-Submit-Count", 0), 1);
    EXPECT_EQ(RateEvents().back(), (Params{{"record", "1"}, {"action", "submit"}, {"star", "4"}}));

    clock.Advance(30 * kDay);
    EXPECT_EQ(Show(), nullptr) << "rated: never again";
}

TEST_F(ScoreGuideUITest, FiveStarsCloseThePromptAndOpenTheStorePage)
{
    ScoreGuideUI* prompt = Show();
    ASSERT_NE(prompt, nullptr);
    Click(*prompt, "Panle/stars/star5");
    Click(*prompt, "Panle/submitButton");
    // Checked without running a frame: five stars close the form within the click, with no thanks
    // shown first.
    EXPECT_EQ(FormOf(UIFormType::ScoreGuideUI), nullptr);
    const Mirova::BuildInfo* build = GameEntry::BuiltinData->BuildInfo();
    ASSERT_NE(build, nullptr);
    // Makes sure the build has a store address, so that the comparison below is made with a real
    // page.
    ASSERT_FALSE(build->AndroidAppUrl.empty());
    EXPECT_EQ(Opened(), (std::vector<std::string>{build->AndroidAppUrl}));
    EXPECT_EQ(RateEvents().back(), (Params{{"record", "1"}, {"action", "submit"}, {"star", "5"}}));
}

}  // namespace
