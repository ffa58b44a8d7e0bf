// The level end: the referee rules, the end show over the shipped catwalk scene up to the result
// forms (won ordinary levels and contest stages, losses and retries), the slow motion of the
// impact, the rebuild of the level and the one-time grant of the starting clothes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "ads/ABTestManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DROlympicConfig.h"
#include "data/rows/DRThemeNames.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "shell/Constant.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"

namespace
{

using Mirova::PlayerManager;
using TestSupport::LevelFixture;

// Referee rules -----------------------------------------------------------------------------

struct RefereeCase
{
    // Shown through SCOPED_TRACE, so a failing expectation names its row.
    const char* name;
    // The arguments of ScoreReferees: both perfect counts, then both scores as they stood before
    // the referees.
    int perfect, enemyPerfect, score, enemyScore;
    std::vector<int> draws;  // player, rival, player, rival, ... (out-of-range values clamp to the bounds)
    // The points expected after the adjustments, so they can differ from the draws: a rival draw
    // of 6, 6, 6 is expected back as 6, 6, 5.
    std::array<int, 3> player, enemy;
    // Starting score plus the three expected points, for example 100 + 1 + 6 + 1 = 108 for the
    // rival in the first row.
    int playerTotal, enemyTotal;
    bool win;
};

// The player's range follows the perfect count: 1 to 4 up to a count of 2, 5 to 7 for 3 and 4, 8
// to 9 from 5 on. The rival draws from 1 to 6 throughout. The rescue applies only to equal perfect
// counts with the player behind. An odd extra gives its larger half to the last referee: 3 against
// 7 needs 5 more, split 2 + 3, so 1, 1, 1 becomes 1, 3, 4 and wins 8 to 7.
TEST(PlayerManagerLevelEndRefereeTest, PointsFollowThePerfectCountsAndTheRescueRules)
{
    const RefereeCase cases[] = {
        // Draws of 0 and 99 land on the lowest and the highest point of each range.
        {"perfect 0", 0, 1, 0, 100, {0, 0, 99, 99, 0, 0}, {1, 4, 1}, {1, 6, 1}, 6, 108, false},
        {"perfect 2", 2, 1, 0, 100, {0, 0, 99, 99, 0, 0}, {1, 4, 1}, {1, 6, 1}, 6, 108, false},
        {"perfect 3", 3, 1, 0, 100, {0, 1, 99, 1, 0, 2}, {5, 7, 5}, {1, 1, 2}, 17, 104, false},
        {"perfect 4", 4, 1, 0, 100, {0, 1, 99, 1, 0, 2}, {5, 7, 5}, {1, 1, 2}, 17, 104, false},
        {"perfect 5", 5, 1, 0, 100, {0, 1, 99, 1, 0, 2}, {8, 9, 8}, {1, 1, 2}, 25, 104, false},
        {"perfect 9", 9, 1, 0, 100, {0, 1, 99, 1, 0, 2}, {8, 9, 8}, {1, 1, 2}, 25, 104, false},
        {"rival 6,6,6", 0, 1, 100, 0, {1, 6, 1, 6, 1, 6}, {1, 1, 1}, {6, 6, 5}, 103, 17, true},
        {"player 6,6,6", 3, 1, 0, 100, {6, 1, 6, 1, 6, 2}, {6, 6, 7}, {1, 1, 2}, 19, 104, false},
        // Equal perfect counts: 3 against 8 is 5 behind, 6 extra split 3 + 3, a win by one.
        {"equal, behind by 5", 1, 1, 0, 5, {1, 1, 1, 1, 1, 1}, {1, 4, 4}, {1, 1, 1}, 9, 8, true},
        {"equal, behind by 4", 1, 1, 0, 4, {1, 1, 1, 1, 1, 1}, {1, 3, 4}, {1, 1, 1}, 8, 7, true},
        {"equal, ahead", 1, 1, 10, 0, {1, 1, 1, 1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 13, 3, true},
        {"unequal, behind", 0, 1, 0, 5, {1, 1, 1, 1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 3, 8, false},
        // A tie after the referees: the rival's last point drops by one...
        {"tie drop", 0, 1, 0, 0, {1, 1, 1, 1, 2, 2}, {1, 1, 2}, {1, 1, 1}, 4, 3, true},
        // ...but not below 1, and the tie then goes to the player.
        {"tie at 1", 0, 1, 0, 0, {1, 1, 1, 1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 3, 3, true},
    };
    for (const RefereeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine::Random random;
        // The draws are queued one at a time and consumed in the same order, player and rival
        // alternating, so the order inside a row matters.
        for (int draw : c.draws)
            random.ScriptInts({draw});
        const Mirova::RefereeOutcome out =
            PlayerManager::ScoreReferees(c.perfect, c.enemyPerfect, c.score, c.enemyScore, random);
        EXPECT_EQ(out.playerRefPoints, c.player);
        EXPECT_EQ(out.enemyRefPoints, c.enemy);
        EXPECT_EQ(out.playerScore, c.playerTotal);
        EXPECT_EQ(out.enemyScore, c.enemyTotal);
        EXPECT_EQ(out.win, c.win);
        // All six scripted draws must be used up. A changed number of draws would shift values
        // between player and rival, and this shows it even where the points happen to agree.
        EXPECT_EQ(random.ScriptedLeft(), 0u);
    }
}

TEST(PlayerManagerLevelEndRefereeTest, UnscriptedPointsStayInTheirRanges)
{
    Engine::Random random(7);
    for (int perfect : {2, 3, 5})
        for (int round = 0; round < 200; ++round)
        {
            // The inputs keep the rescue rules out of the way: the perfect counts always differ,
            // and the player's 27 points at most cannot reach the rival's 100, so neither the
            // extra split nor the tie rule can change a point.
            const auto out = PlayerManager::ScoreReferees(perfect, perfect + 1, 0, 100, random);
            const int low = perfect <= 2 ? 1 : perfect <= 4 ? 5 : 8;
            const int high = perfect <= 2 ? 4 : perfect <= 4 ? 7 : 9;
            for (int i = 0; i < 3; ++i)
            {
                // Only a completed 6, 6, 6 leaves the range (as 7).
                if (!(i == 2 && out.playerRefPoints == std::array<int, 3>{6, 6, 7}))
                {
                    EXPECT_GE(out.playerRefPoints[i], low);
                    EXPECT_LE(out.playerRefPoints[i], high);
                }
                EXPECT_GE(out.enemyRefPoints[i], 1);
                EXPECT_LE(out.enemyRefPoints[i], 6);
            }
        }
}

// The level end over the catwalk scene -----------------------------------------------------------

class PlayerManagerLevelEndTest : public LevelFixture
{
protected:
    // The recent events outlive a single test, so they are cleared here; otherwise the settlement
    // counts would include those of earlier tests. The log subscription follows the base set-up,
    // so lines written while the fixture is being built are not collected.
    void SetUp() override
    {
        LevelFixture::SetUp();
        Mirova::TLog::ClearRecentEvents();
        m_LogId =
            Engine::Log::Subscribe([this](const Engine::LogLine& line) { logLines.emplace_back(line.text); });
    }

    // Unsubscribes first because the callback holds this and appends to logLines; it must not run
    // once the fixture is being taken down.
    void TearDown() override
    {
        Engine::Log::Unsubscribe(m_LogId);
        LevelFixture::TearDown();
    }

    // Guide already shown, so the stations do not pause the walk.
    void Load(int level = 1)
    {
        // Set before LoadLevel so that the flag is already in place while the level is built.
        Settings().SetBool(Mirova::Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, true);
        LoadLevel(level);
    }

    const Mirova::DRGameProp& Prop(int id)
    {
        const auto* row = tables->GetDataTable<Mirova::DRGameProp>()->GetDataRow(id);
        EXPECT_NE(row, nullptr);
        return *row;
    }

    // Walks the started level onto the final stage; the level end has run when this returns.
    void WalkToTheEnd()
    {
        // An ASSERT_ macro returns only from the function it stands in, which must be void; after
        // a failure here the calling test still goes on.
        ASSERT_TRUE(WalkToFinalStage());
        ASSERT_FALSE(Manager().isGameStart());
    }

    // Counts matching lines, not occurrences, over the whole test so far. A check that something
    // happened later therefore needs a count from before, such as the 0 and then 1 for form 10017.
    int Count(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : logLines)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Copies the settlement events recorded since SetUp, so the result does not change when later
    // events arrive.
    std::vector<Mirova::TLogEvent> Settlements() const
    {
        std::vector<Mirova::TLogEvent> out;
        for (const Mirova::TLogEvent& e : Mirova::TLog::RecentEvents())
            if (e.name == "game_settlement")
                out.push_back(e);
        return out;
    }

    // A missing key gives a visible marker instead of an empty string, so a failed comparison
    // tells an absent parameter from an empty one.
    static std::string Param(const Mirova::TLogEvent& e, const std::string& key)
    {
        for (const auto& [k, v] : e.params)
            if (k == key)
                return v;
        return "<none>";
    }

    Mirova::UserProxy& User() { return *Mirova::ProxyManager::UserProxy(); }

    std::vector<std::string> logLines;

private:
    int m_LogId = 0;
};

struct WinCase
{
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Plays the first contest stage instead of the ordinary level. A win then earns a medal and
    // leaves the user's level alone.
    bool contest;
    bool skipButton;  // the player taps skip (twice) before the 13 s timer
};

class PlayerManagerLevelEndWinTest : public PlayerManagerLevelEndTest,
                                     public ::testing::WithParamInterface<WinCase>
{
};

// Game-time waits below allow for the slow motion of the impact (about 0.9 s of game time lost).
TEST_P(PlayerManagerLevelEndWinTest, AttackListThenTheLeaderboardOpensOnce)
{
    const WinCase& c = GetParam();
    Load(1);
    const Mirova::DROlympicConfig* contest = Mirova::ProxyManager::OlymplcProxy()->OlympicList().front();
    if (c.contest)
    {
        // The contest counter rises when the stage is entered, not when it is won, so it is
        // compared right after the switch.
        const int startedBefore = Mirova::ProxyManager::OlymplcProxy()->GetOlympicLevel();
        Manager().SwitchOlympic(contest->Id(), contest->Theme);
        EXPECT_EQ(Manager().OlympicId(), contest->Id());
        EXPECT_EQ(Manager().currentTheme()->Id(), contest->Theme);
        EXPECT_EQ(form.beginGames, std::vector<bool>{false});
        EXPECT_EQ(Mirova::ProxyManager::OlymplcProxy()->GetOlympicLevel(), startedBefore + 1);
        Steps(1);
    }
    // The 1.5 comes back as the speed_up parameter of the settlement event; a plain StartLevel
    // reports 1.
    ASSERT_TRUE(StartLevel(1.5f));
    Manager().AddPlayerScore(1000);  // far ahead of anything the rival can reach
    WalkToTheEnd();

    // The level end detaches the main camera from the player model; SwitchLevel attaches it to the
    // new model again.
    EXPECT_FALSE(Manager().mainCamera->GetSceneObject().IsChildOf(PlayerModel()->GetSceneObject()));
    EXPECT_FALSE(Manager().frontCamera->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(form.selectViewHides, 1);
    ASSERT_EQ(Manager().PlayerRefPoints().size(), 3u);

    // Long enough for the show to reach the attack list. A won level waits there for the player's
    // choice, so nothing is settled yet.
    Seconds(13.6f);
    EXPECT_EQ(form.kickLists, 1);
    ASSERT_FALSE(form.enemyPoints.empty());
    EXPECT_EQ(form.enemyPoints.back(), Manager().CurrentEnemyScore());
    ASSERT_FALSE(form.playerPoints.empty());
    EXPECT_EQ(form.playerPoints.back().point, Manager().CurrentScore());
    EXPECT_FLOAT_EQ(form.playerPoints.back().delay, 1.15f);

    // Read before the prop is chosen, because the choice settles the win at once. The reward is
    // rate times score and is expected twice below: as the growth of the total score and as the
    // coins of the event.
    const int levelBefore = User().Level();
    const int totalBefore = User().Rank().totalScore;
    const int reward = Manager().Rate() * Manager().CurrentScore();
    Manager().SelectGameProp(Prop(901));
    Manager().SelectGameProp(Prop(901));  // a double tap settles nothing more
    EXPECT_TRUE(Manager().isWin());
    // Exactly one entry, so the second tap did not end the level again.
    EXPECT_EQ(form.levelEnds, std::vector<bool>{true});
    EXPECT_EQ(User().Level(), levelBefore + (c.contest ? 0 : 1));
    if (c.contest)
    {
        EXPECT_EQ(Mirova::ProxyManager::OlymplcProxy()->GetOlympicData(contest->Id())->Medal, 1);
    }

    if (c.skipButton)
    {
        // Late enough for the skip button to be shown, yet before the timer would open the
        // leaderboard by itself.
        Seconds(7.5f);
        EXPECT_EQ(form.skipButtons, std::vector<bool>{true});
        EXPECT_EQ(Count("form 10017 did not open"), 0);
        Manager().SkipToNextLevel(false);
        Manager().SkipToNextLevel(false);
    }
    // Outlasts the 13 s timer even with about 0.9 s lost to the slow motion. After a skip, 23.5 s
    // have passed in all, so a timer still running would have opened the form a second time.
    Seconds(16);

    // The form cannot open in this set-up, so the log line about the failure stands for the
    // request to open it. One line means one request, despite two skips or a skip followed by the
    // timer.
    EXPECT_EQ(Count("form 10017 did not open"), 1);
    EXPECT_EQ(User().Rank().totalScore, totalBefore + reward);
    const auto settlements = Settlements();
    ASSERT_EQ(settlements.size(), 1u);
    const Mirova::TLogEvent& e = settlements.front();
    // The win has already raised the level, so the event names the level just played: after
    // winning level 1 the user is at 2 and the event says 1.
    EXPECT_EQ(Param(e, "level"), std::to_string(User().Level() - 1));
    EXPECT_EQ(Param(e, "result"), "success");
    EXPECT_EQ(Param(e, "coins"), std::to_string(reward));
    EXPECT_EQ(Param(e, "theme"), Manager().themeName()->ThemeName);
    EXPECT_EQ(Param(e, "user_level"), "A");
    EXPECT_EQ(Param(e, "speed_up"), "1.5");
    EXPECT_EQ(form.skipButtons.back(), false);
}

// Runs two of the four combinations: an ordinary level ended by the skip button and a contest
// stage ended by the timer.
INSTANTIATE_TEST_SUITE_P(, PlayerManagerLevelEndWinTest,
                         ::testing::Values(WinCase{"OrdinaryLevelSkipButton", false, true},
                                           WinCase{"ContestStageTimer", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerManagerLevelEndTest, LostLevelAttacksWithAnOwnedPropAndOpensTheFailDialog)
{
    Load(1);
    Manager().AllCorrect = true;  // the rival gets every station right, the player taps nothing
    ASSERT_TRUE(StartLevel());
    WalkToTheEnd();
    // Makes sure the level is really lost before the rest is judged. The rival has more perfect
    // stations, so the rescue for equal counts cannot turn the result.
    ASSERT_LT(Manager().CurrentScore(), Manager().CurrentEnemyScore());

    // A loss offers no attack list: the attack and the settlement follow without a tap. The
    // failure is counted and the level stays.
    Seconds(14);
    EXPECT_EQ(form.kickLists, 0);
    EXPECT_EQ(form.levelEnds, std::vector<bool>{false});
    EXPECT_EQ(Manager().failTimes(), 1);
    EXPECT_EQ(User().Level(), 1);

    Seconds(9);
    // A loss asks for form 10007, where a win asks for 10017; again the log line stands for the
    // request.
    EXPECT_EQ(Count("form 10007 did not open"), 1);
    const auto settlements = Settlements();
    ASSERT_EQ(settlements.size(), 1u);
    EXPECT_EQ(Param(settlements.front(), "result"), "fail");
    EXPECT_EQ(Param(settlements.front(), "level"), "1");
    EXPECT_EQ(Param(settlements.front(), "coins"), "0");
    EXPECT_EQ(Param(settlements.front(), "speed_up"), "1");
}

TEST_F(PlayerManagerLevelEndTest, WithoutTheSettlementPropAWinAttacksWithAnOwnedPropAtOnce)
{
    // The flag is static and shared with the other tests. The destructor puts it back even when an
    // ASSERT_ leaves the test early.
    struct Restore
    {
        ~Restore() { Mirova::ABTestManager::HasSettlementProp = true; }
    } restore;
    Mirova::ABTestManager::HasSettlementProp = false;
    Load(1);
    ASSERT_TRUE(StartLevel());
    Manager().AddPlayerScore(1000);
    WalkToTheEnd();
    const int levelBefore = User().Level();

    // About the same wait that brings up the attack list in the ordinary win, but here the win is
    // settled by then with no prop selected.
    Seconds(14);
    EXPECT_EQ(form.kickLists, 0);
    EXPECT_EQ(form.levelEnds, std::vector<bool>{true});
    EXPECT_TRUE(Manager().isWin());
    EXPECT_EQ(User().Level(), levelBefore + 1);
}

// Adding one to INT_MAX would overflow a signed int, which is undefined behaviour, so the level
// has to stay where it is. Calling LevelSuccess directly reaches the settlement without a walk.
TEST_F(PlayerManagerLevelEndTest, AWinAtTheTopLevelKeepsTheLevelThere)
{
    Load(INT_MAX);
    Manager().LevelSuccess(Prop(901), true);
    EXPECT_EQ(User().Level(), INT_MAX);
    Seconds(14);
    const auto settlements = Settlements();
    ASSERT_EQ(settlements.size(), 1u);
    EXPECT_EQ(Param(settlements.front(), "level"), std::to_string(INT_MAX - 1));
    // Moving on from the highest level must still find a theme for the rebuilt scene.
    Manager().SwitchLevel(true, -1);
    EXPECT_NE(Manager().currentTheme(), nullptr);
}

TEST_F(PlayerManagerLevelEndTest, SwitchLevelRebuildsAndCountsFailuresUntilANewLevel)
{
    Load(1);
    struct Step
    {
        const char* name;
        bool newLevel;
        int failTimesAfterSwitch;
    };
    // The order matters, as the failures carry over: the first loss gives 1, the retry keeps it,
    // the second loss gives 2, and only the new level resets it to 0.
    const Step steps[] = {{"retry", false, 1}, {"new level", true, 0}};
    for (int i = 0; i < 2; ++i)
    {
        const Step& s = steps[i];
        SCOPED_TRACE(s.name);
        Manager().LevelSuccess(Prop(902), false);
        EXPECT_EQ(Manager().failTimes(), i + 1);
        Seconds(9);
        // The events add up over both rounds, so each loss contributes exactly one.
        EXPECT_EQ(Settlements().size(), static_cast<std::size_t>(i + 1));

        // A copy of the handles, since the manager's own list is refilled by the rebuild. A Ref
        // tests false once its object is destroyed, which is how the checks below tell old
        // stations from new ones.
        const std::vector<Engine::Ref<Mirova::ChangePattern>> oldStations = Manager().patterns();
        Engine::Ref<Mirova::Player> oldPlayer(PlayerModel());
        Engine::Ref<Engine::SceneObject> oldLane(Find("PlayerManager/Road/lRoad"));
        // An empty handle would pass the later check for destruction without proving anything.
        ASSERT_TRUE(oldLane);
        const int backToStarts = form.backToStarts;

        Manager().SwitchLevel(s.newLevel, -1);
        // The old objects are checked only after one step has run, which gives their destruction
        // time to take effect.
        Steps(1);
        EXPECT_EQ(Manager().failTimes(), s.failTimesAfterSwitch);
        EXPECT_EQ(form.backToStarts, backToStarts + 1);
        for (const auto& station : oldStations)
            EXPECT_FALSE(station);
        EXPECT_FALSE(oldPlayer);
        EXPECT_FALSE(oldLane);
        EXPECT_FALSE(Manager().patterns().empty());
        EXPECT_NE(Find("PlayerManager/Road/lRoad"), nullptr);
        ASSERT_NE(PlayerModel(), nullptr);
        EXPECT_TRUE(Manager().mainCamera->GetSceneObject().IsChildOf(PlayerModel()->GetSceneObject()));
        EXPECT_EQ(Manager().CurrentScore(), 0);
        EXPECT_FALSE(Manager().isGameStart());
    }
}

TEST_F(PlayerManagerLevelEndTest, SwitchLevelForgetsTheLastStationsOfferAndPicks)
{
    Load(1);
    ASSERT_TRUE(StartLevel());
    const int lastStation = static_cast<int>(Manager().patterns().size()) - 1;
    ASSERT_TRUE(WalkToStation(lastStation));
    ASSERT_NE(Manager().correctPart(), nullptr);
    // Taken while the last station is current, to be used for the late tap after the walk has
    // ended.
    const Mirova::DRBodyParts& oldPiece = *Manager().correctPart();
    Seconds(1.5f);  // the rival picks too
    ASSERT_NE(Manager().enemySelectingBodyParts(), nullptr);
    WalkToTheEnd();
    Manager().PlayerChangeClothes(oldPiece, 0);  // a tap on the offer still shown after the end
    // The offer must still be there at this point, or the empty lists after the switch would show
    // nothing.
    ASSERT_FALSE(Manager().bodyPartsWaitToChosen().empty());

    // The offer and both picks are checked without a step in between, so SwitchLevel itself has to
    // clear them.
    Manager().SwitchLevel(true, -1);
    EXPECT_TRUE(Manager().bodyPartsWaitToChosen().empty());
    EXPECT_EQ(Manager().correctPart(), nullptr);
    EXPECT_TRUE(Manager().errorParts().empty());
    EXPECT_EQ(Manager().currentSelectingBodyParts(), nullptr);
    EXPECT_EQ(Manager().enemySelectingBodyParts(), nullptr);

    // The new level's first station, untapped, scores nothing when the second settles it.
    Steps(1);
    ASSERT_TRUE(StartLevel());
    const int scoreAtStart = Manager().CurrentScore();
    ASSERT_TRUE(WalkToStation(0));
    ASSERT_TRUE(WalkToStation(1));
    // Reaching the second station settles the first. A pick left over from the old level would be
    // scored here and raise the total.
    EXPECT_EQ(Manager().currentStep(), 2);
    EXPECT_EQ(Manager().CurrentScore(), scoreAtStart);
}

// The parameter says whether the level is rebuilt while the slow motion is running.
class PlayerManagerLevelEndSlowMotionTest : public PlayerManagerLevelEndTest,
                                            public ::testing::WithParamInterface<bool>
{
};

TEST_P(PlayerManagerLevelEndSlowMotionTest, EndsAfterOneRealSecond)
{
    const bool rebuild = GetParam();
    Load(1);
    Manager().LevelSuccess(Prop(901), false);
    // Steps until the impact slows the game, giving up after 500 steps so that a missing slow
    // motion fails instead of hanging.
    ASSERT_TRUE(StepUntil([&] { return world->GetTime().timeScale < 1; }, 500));
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.1f);
    if (rebuild)
        Manager().SwitchLevel(false, -1);  // the models and the show go; the slow motion must not stay
    Seconds(0.5f);                         // half a real second is only 0.05 s of game time
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.1f);
    // Now 1.1 real seconds have passed but only about 0.11 s of game time. An end measured in game
    // time would still be far off, so this tells the two clocks apart.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(, PlayerManagerLevelEndSlowMotionTest, ::testing::Bool(),
                         [](const auto& info)
                         { return std::string(info.param ? "RebuiltMeanwhile" : "LeftAlone"); });

// Loading the level has already made the grant, so the counts taken first are those after it. The
// test then calls the grant again with the flag set, and once more with the flag cleared.
TEST_F(PlayerManagerLevelEndTest, StartingClothesAreGrantedOncePerInstallation)
{
    Load(1);
    Mirova::ItemProxy& items = *Mirova::ProxyManager::ItemProxy();
    const int granted[] = {107, 103, 111};  // the UnlockLevel 0 rows of the shipped table
    std::vector<int> counts;
    for (int id : granted)
    {
        EXPECT_TRUE(items.HasItem(id)) << id;
        counts.push_back(items.ItemCount(id));
    }
    const int later = items.ItemCount(506);  // granted at level 6, not at the start

    // Durable at once: a later launch reads the flag from the file.
    Engine::SettingsStore onDisk(data.Path());
    EXPECT_TRUE(onDisk.GetBool(Mirova::Constant::ConstValue::KEY_HAS_UNLOCK_INIT_BEFORE, false));

    Manager().UnlockInitialClothes();
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(items.ItemCount(granted[i]), counts[i]) << granted[i];

    // Only the flag holds it back: without it the same rows are granted again.
    Settings().SetBool(Mirova::Constant::ConstValue::KEY_HAS_UNLOCK_INIT_BEFORE, false);
    Manager().UnlockInitialClothes();
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(items.ItemCount(granted[i]), counts[i] + 1) << granted[i];
    // Neither call may touch an item that belongs to a later level.
    EXPECT_EQ(items.ItemCount(506), later);
}

}  // namespace
