// The contest list over the shipped start scene and its template: opened from the main form's
// contest button, one tile per contest then "coming soon", the lock badge and medals, entering an
// open contest, unlocking a locked one by its rewarded ad (a failing ad leaves it locked), and a
// won contest stage whose medal the tile then shows, also when the stage is played through the
// main form's buttons and left through the leaderboard and the success dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "contest/LeaderBoardUI.h"
#include "contest/OlympicUI.h"
#include "contest/SportCell.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DROlympicConfig.h"
#include "data/rows/DRTheme.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/DataTableComponent.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
// The helpers form one route. ReachStartScreen brings up the main form, OpenFromMainForm clicks
// through to the list, Tile picks a slot from it, and PlayToTheEnd drives a stage that a tile has
// entered. The list is looked up again on each call to List, so a test takes a new pointer after
// the list has closed and reopened.
class OlympicUITest : public ShellTest::ContestFormsFixture
{
protected:
    // The main form's start screen at level 2, where the contest button shows.
    void ReachStartScreen()
    {
        // Set before the main form is reached, so the group is already in place when that form
        // comes up.
        abGroups.Set("div_olympic_type", ABTestManager::HasEntry);
        ReachMainForm();
        ProxyManager::UserProxy()->SetLevel(2);
        PlayerManager::Instance()->SwitchLevel(true, -1);
        // Cleared last. The tests compare whole event lists, and those must hold only what happens
        // after the start screen is up.
        TLog::ClearRecentEvents();
    }
    OlympicUI* OpenFromMainForm()
    {
        GuiForm* main = Form(UIFormType::UIMainForm);
        Click(*main, "startUI/olympicBtn");
        // The result of the wait is not checked here. If the list does not open, the method
        // returns null, and each caller asserts on that before it uses a tile.
        RunUntil([] { return List() != nullptr; });
        return List();
    }
    // Null while no list is open, which is also how the tests wait for it to close.
    static OlympicUI* List() { return FormAs<OlympicUI>(UIFormType::OlympicUI); }
    static OlymplcProxy& Contests() { return *ProxyManager::OlymplcProxy(); }
    // Slots count from 0 while the contest ids used here count from 1: slot 1 holds contest 2 and
    // slot 5 holds contest 6.
    static SportCell* Tile(OlympicUI& list, int index) { return list.Slots().GetSlot(index); }
    static bool ShownIn(SportCell& tile, const char* child)
    {
        // A child counts as shown only when its parents are active too. A child that does not
        // exist is reported as hidden, the same as an inactive one.
        Engine::SceneObject* node = tile.GetSceneObject().Find(child);
        return node && node->IsActiveInHierarchy();
    }
    // Returns the sprite name of a visible medal, to be compared with SportCell's medal constants.
    // A hidden image gives "none" whatever sprite it still holds.
    static std::string MedalOf(SportCell& tile)
    {
        if (!ShownIn(tile, "imgMedal"))
            return "none";
        const auto* image = tile.GetSceneObject().Find("imgMedal")->GetComponent<Engine::Image>();
        return image->GetSprite();
    }
    // Plays the running stage to its end as a player does: at each station the main form's choice
    // button that shows the theme's piece; the attack list sends its first attack on its own.
    void PlayToTheEnd()
    {
        PlayerManager& level = *PlayerManager::Instance();
        GuiForm& main = *Form(UIFormType::UIMainForm);
        // Step of the last station answered. It starts at -1 so that step 0 counts as new.
        int pickedStep = -1;
        int picks = 0;
        // The limit keeps a stage that never ends from looping forever. The round that sees the
        // win makes no pick, so a stage of four patterns takes five rounds.
        for (int station = 0; station < 10; ++station)
        {
            // Waits for the win or for a station that is ready to be answered: a new step, a known
            // correct piece, nothing selected yet and choices on offer. Without the step
            // comparison a station already answered could be taken a second time.
            const bool atStation = RunUntil(
                [&]
                {
                    return level.isWin() ||
                           (level.currentStep() != pickedStep && level.correctPart() &&
                            !level.currentSelectingBodyParts() && !level.bodyPartsWaitToChosen().empty());
                },
                45 * 40);
            ASSERT_TRUE(atStation) << "the stage neither offered a station nor ended";
            // Checked before the choices are read, because the wait also ends on a win, when there
            // may be no station to answer.
            if (level.isWin())
                break;
            const auto& offered = level.bodyPartsWaitToChosen();
            const auto it = std::find(offered.begin(), offered.end(), level.correctPart());
            ASSERT_NE(it, offered.end());
            // The button's number is the piece's position among the offered ones: a correct piece
            // in third place has index 2 and is clicked as Choice2.
            Click(main, "gamingUI/buttonsPart/buttonsRoot/Choice" + std::to_string(it - offered.begin()));
            // Proves that buttons and offered pieces share one order; otherwise the click would
            // have selected a different piece.
            EXPECT_EQ(level.currentSelectingBodyParts(), level.correctPart());
            pickedStep = level.currentStep();
            ++picks;
        }
        // One pick per pattern. A stage that ended early or skipped a station gives a smaller
        // count.
        EXPECT_EQ(picks, static_cast<int>(level.patterns().size()));
    }
    // Builds the expected parameters of one "oly_game" event. The level is fixed at "2" because
    // ReachStartScreen puts the player there.
    static Params Game(const std::string& theme, const char* action, const char* record, int olyLevel)
    {
        return {{"level", "2"},
                {"oly_level", std::to_string(olyLevel)},
                {"theme", theme},
                {"action", action},
                {"click_record", record}};
    }
};
}  // namespace

TEST_F(OlympicUITest, TheListShowsOneTilePerContestInTableOrderThenComingSoon)
{
    ReachStartScreen();
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    const std::vector<const DROlympicConfig*> rows = Contests().OlympicList();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SportCell* tile = Tile(*list, static_cast<int>(i));
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->GetSceneObject().IsActiveInHierarchy());
        // Compares pointers: the tile must refer to the table's own row, which also fixes the
        // order of the tiles.
        EXPECT_EQ(tile->Config(), rows[i]);
        EXPECT_EQ(tile->GetSceneObject().Find("label/textSprotName")->GetComponent<Engine::Text>()->GetText(),
                  rows[i]->SportsType);
        EXPECT_TRUE(ShownIn(*tile, "imgAd")) << "a locked contest wears the ad badge";
        EXPECT_EQ(MedalOf(*tile), "none");
        const auto* picture = tile->GetSceneObject().Find("picture")->GetComponent<Engine::Image>();
        // The picture is a texture of its own and not an atlas sprite, so the atlas name is empty
        // and the sprite holds a path.
        EXPECT_TRUE(picture->GetAtlas().empty());
        EXPECT_NE(picture->GetSprite().find("Textures/Olympic/"), std::string::npos) << picture->GetSprite();
    }
    Engine::SceneObject* soon = Node(*list, "panel/root/comingSoon");
    ASSERT_NE(soon, nullptr);
    // Last among its siblings: under a parent with seven children the index must be 6.
    EXPECT_EQ(soon->GetSiblingIndex(), static_cast<int>(soon->GetParent()->GetChildCount()) - 1);
    EXPECT_EQ(TextOf(*list, "panel/root/comingSoon/label/text"), "Coming soon");
    EXPECT_EQ(
        Events("oly_entrance"),
        (std::vector<Params>{{{"level", "2"}, {"oly_level", "0"}, {"source", "1"}, {"action", "show"}}}));
}

TEST_F(OlympicUITest, ALockedTileUnlocksByItsAdThenEntersTheContest)
{
    ReachStartScreen();
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    SportCell* tile = Tile(*list, 1);
    const DROlympicConfig* row = tile->Config();
    ASSERT_TRUE(tile->GetSceneObject().IsActiveInHierarchy());
    // Goes through the Button component, so the link from button to tile is covered as well. Other
    // tests call OnPointerClick directly.
    tile->GetSceneObject().GetComponent<Engine::Button>()->Click();  // the tile's own tap
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_oly_beauty_R");
    EXPECT_TRUE(Contests().GetOlympicData(row->Id())->Showad);
    EXPECT_FALSE(ShownIn(*tile, "imgAd")) << "the tile was refreshed";
    EXPECT_EQ(PlayerManager::Instance()->OlympicId(), row->Id());
    // The contest is entered at once, but the list may need further frames to close, so this is
    // waited for.
    EXPECT_TRUE(RunUntil([] { return List() == nullptr; }));
    // The ad rewards, then closes.
    EXPECT_EQ(Events("oly_game"),
              (std::vector<Params>{Game(row->SportsType, "1", "1", 1), Game(row->SportsType, "1", "3", 1)}));
}

TEST_F(OlympicUITest, AFailingAdLeavesTheTileLockedAndTheListOpen)
{
    ReachStartScreen();
    // Set before the tile is tapped, so the first ad it asks for already fails.
    ads.network.failDisplay = true;
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    SportCell* tile = Tile(*list, 0);
    tile->OnPointerClick();
    ads.Settle();
    // The failed display still counts as one show, which proves that the ad was tried.
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_FALSE(Contests().GetOlympicData(tile->Config()->Id())->Showad);
    EXPECT_TRUE(ShownIn(*tile, "imgAd"));
    // The same pointer as before: the list was neither closed nor replaced.
    EXPECT_EQ(List(), list);
    EXPECT_LT(PlayerManager::Instance()->OlympicId(), 1);
    // A failed ad leaves one event with record "2" and contest level 0, where a rewarded one
    // leaves records "1" and "3" with contest level 1.
    EXPECT_EQ(Events("oly_game"), (std::vector<Params>{Game(tile->Config()->SportsType, "1", "2", 0)}));
}

TEST_F(OlympicUITest, OpenTilesShowTheirLastMedalAndEnterWithoutAnAd)
{
    ReachStartScreen();
    // The contest data is prepared before the list opens, so the tiles show it from the start.
    // Contests 3, 4 and 5 sit in slots 2, 3 and 4.
    Contests().OlympicUnlock(3);
    Contests().OlympicScore(3, 1);
    Contests().OlympicUnlock(4);
    Contests().OlympicScore(4, 0);
    Contests().OlympicUnlock(5);  // open, never finished
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    // Score 1 gives gold and score 0 gives silver, so a stored 0 must be told apart from a contest
    // without a score, which shows no medal.
    EXPECT_EQ(MedalOf(*Tile(*list, 2)), SportCell::GoldMedal);
    EXPECT_EQ(MedalOf(*Tile(*list, 3)), SportCell::SilverMedal);
    EXPECT_EQ(MedalOf(*Tile(*list, 4)), "none");
    for (int i : {2, 3, 4})
        EXPECT_FALSE(ShownIn(*Tile(*list, i), "imgAd")) << i;

    SportCell* tile = Tile(*list, 2);
    // Copied before the tap, because the tile goes away with the list and the name is needed
    // afterwards.
    const std::string theme = tile->Config()->SportsType;
    tile->OnPointerClick();
    EXPECT_EQ(ads.network.Shows(true), 0);
    EXPECT_EQ(PlayerManager::Instance()->OlympicId(), 3);
    EXPECT_TRUE(RunUntil([] { return List() == nullptr; }));
    EXPECT_EQ(Events("oly_game"), (std::vector<Params>{Game(theme, "2", "1", 1)}));
}

TEST_F(OlympicUITest, AWonContestStageKeepsThePlayersLevelAndItsTileShowsTheGoldMedal)
{
    ReachStartScreen();
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    Tile(*list, 5)->OnPointerClick();  // unlocked by its ad and entered
    ads.Settle();
    PlayerManager* level = PlayerManager::Instance();
    ASSERT_EQ(level->OlympicId(), 6);
    const DRGameProp* prop = GameEntry::DataTable->GetDataTable<DRGameProp>()->GetDataRow(901);
    ASSERT_NE(prop, nullptr);
    // Reports the win directly instead of playing the stage, so this test covers only what a win
    // stores and shows.
    level->LevelSuccess(*prop, true);
    EXPECT_EQ(ProxyManager::UserProxy()->Level(), 2);
    EXPECT_EQ(Contests().GetOlympicData(6)->Medal, 1);

    // Back to the start screen, the same call ReachStartScreen makes, because the list is opened
    // from its contest button.
    level->SwitchLevel(true, -1);
    list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MedalOf(*Tile(*list, 5)), SportCell::GoldMedal);
}

TEST_F(OlympicUITest, AContestStagePlayedFromItsTileIsWonWithoutRaisingTheLevelAndItsTileThenShowsTheMedal)
{
    ReachStartScreen();
    Contests().OlympicUnlock(2);  // open: its tile enters without an ad
    // A copy taken before the stage, since the win changes the stored rank.
    const UserRankData before = ProxyManager::UserProxy()->Rank();
    OlympicUI* list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    SportCell* tile = Tile(*list, 1);
    ASSERT_EQ(tile->Config()->Id(), 2);
    // Read while the list is open; the stage's theme is compared with it after the list has
    // closed.
    const int contestTheme = tile->Config()->Theme;
    ASSERT_TRUE(tile->GetSceneObject().IsActiveInHierarchy());
    ASSERT_TRUE(tile->GetSceneObject().GetComponent<Engine::Button>()->Click());
    EXPECT_TRUE(RunUntil([] { return List() == nullptr; }));
    PlayerManager& level = *PlayerManager::Instance();
    ASSERT_EQ(level.OlympicId(), 2);
    ASSERT_NE(level.currentTheme(), nullptr);
    EXPECT_EQ(level.currentTheme()->Id(), contestTheme);
    EXPECT_TRUE(RunUntil([&] { return level.isGameStart(); })) << "the stage did not start";

    PlayToTheEnd();
    ASSERT_TRUE(level.isWin());
    EXPECT_EQ(ProxyManager::UserProxy()->Level(), 2) << "a contest stage does not raise the level";
    EXPECT_EQ(Contests().GetOlympicData(2)->Medal, 1);

    // Out through the leaderboard (a contest stage's title) and the success dialog's plain claim;
    // the win still climbs the ladder.
    ASSERT_TRUE(
        RunUntil([] { return FormAs<LeaderBoardUI>(UIFormType::GlobalLeaderBoardUI) != nullptr; }, 45 * 20));
    // Climbing the ladder makes the rank number smaller.
    EXPECT_LT(ProxyManager::UserProxy()->Rank().currentRank, before.currentRank);
    LeaderBoardUI& board = *FormAs<LeaderBoardUI>(UIFormType::GlobalLeaderBoardUI);
    EXPECT_EQ(TextOf(board, "header/levelText"), "Olympic Beauty");
    ASSERT_TRUE(RunUntil([&] { return board.ScrollFinished(); }, 45 * 5));
    Click(board, "closeButton");
    ASSERT_TRUE(RunUntil([] { return Form(UIFormType::SuccessDialog) != nullptr; }));
    Seconds(2.5);
    Click(*Form(UIFormType::SuccessDialog), "defaultGo");
    ASSERT_TRUE(RunUntil([] { return Form(UIFormType::SuccessDialog) == nullptr; }));
    // Checked again after the claim, which is a second point at which the level could have gone
    // up.
    EXPECT_EQ(ProxyManager::UserProxy()->Level(), 2);
    EXPECT_EQ(TextOf(*Form(UIFormType::UIMainForm), "startUI/levelBadge/levelText"), "Level 2");

    list = OpenFromMainForm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(MedalOf(*Tile(*list, 1)), SportCell::GoldMedal);
    EXPECT_FALSE(ShownIn(*Tile(*list, 1), "imgAd"));
    // The medal belongs to contest 2 alone, so the five other slots must stay without one.
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(MedalOf(*Tile(*list, i)), "none") << i;
}
