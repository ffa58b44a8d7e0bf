// The result dialogs over the shipped start scene, catwalk scene and form templates: the success
// dialog's swinging multiplier and its two claims, the choice between it and the clothes-unlock
// dialog with the unlock steps, the fail dialog's retry and skip, and the level end going on when
// a result form cannot open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ResultDialogsFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRGameProp.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include "ads/RemoteConfigManager.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "screens/FailDialog.h"
#include "screens/ResultFormat.h"
#include "screens/SuccessData.h"
#include "screens/SuccessDialog.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/ScoreGuideUI.h"
#include "ui/UIExtension.h"

using namespace Mirova;

namespace
{

// Opens the result dialogs either directly through UIExtension or by way of the level end, calls
// their button handlers and checks coins, unlock steps, level number and the ads shown. The
// payload travels as std::any: SuccessData for the success dialog, a bool for the fail dialog.
// Many tests hold a Ref to the first station of the standing level; when it turns empty a frame
// after a claim, the next level has been built. Tests that need a form to fail delete its template
// from a copied resource tree before the scene is reached.
class ResultDialogsTest : public ScreensTest::ResultDialogsFixture
{
protected:
    static SuccessDialog* Success()
    {
        return UIExtension::GetUIForm<SuccessDialog>(*GameEntry::UI, UIFormType::SuccessDialog);
    }
    static FailDialog* Fail()
    {
        return UIExtension::GetUIForm<FailDialog>(*GameEntry::UI, UIFormType::FailDialog);
    }

    // The defaults describe a plain win: claim item -1, no unlock view and no earlier steps. The
    // form opens over some frames, hence the wait before the reference is taken.
    SuccessDialog& OpenSuccess(float coin, int claim = -1, bool needUnlock = false, int last = 0)
    {
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::SuccessDialog,
                                std::any(SuccessData::Create(coin, claim, needUnlock, last)));
        EXPECT_TRUE(RunUntil([] { return Success() != nullptr; }));
        return *Success();
    }
    FailDialog& OpenFail(bool lostAgain)
    {
        // The any holds exactly a bool, and std::any_cast matches types exactly, so passing an int
        // here would not be read as the flag.
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::FailDialog, std::any(lostAgain));
        EXPECT_TRUE(RunUntil([] { return Fail() != nullptr; }));
        return *Fail();
    }

    // A path that is not found records a failure and yields the form's root, so the test goes on
    // to its other checks instead of dereferencing null.
    static Engine::SceneObject& Node(GuiForm& form, std::string_view path)
    {
        Engine::SceneObject* node = form.GetSceneObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : form.GetSceneObject();
    }
    // Asks for the whole chain of parents: a button that is active itself but sits in a hidden
    // group counts as not shown.
    static bool Shown(GuiForm& form, std::string_view path) { return Node(form, path).IsActiveInHierarchy(); }
    static Engine::Text& TextOf(GuiForm& form, std::string_view path)
    {
        return *Node(form, path).GetComponent<Engine::Text>();
    }
    // Compares the four channels exactly, with no tolerance, which suits colours that are assigned
    // rather than blended.
    static bool SameColour(Engine::Color a, Engine::Color b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    const DRGameProp& Prop(int id)
    {
        return *GameEntry::DataTable->GetDataTable<DRGameProp>()->GetDataRow(id);
    }
};

}  // namespace

// The success dialog --------------------------------------------------------------------------

TEST_F(ResultDialogsTest, ThePointerSwingsOverFiveSectorsOfTwelveDegreesAndColoursTheRateUnderIt)
{
    ReachLevel();
    SuccessDialog& dialog = OpenSuccess(150);
    // Five sectors over the 60 degrees from 30 to -30 are 12 degrees wide each and need six
    // borders.
    EXPECT_EQ(dialog.Angles(), (std::vector<float>{30, 18, 6, -6, -18, -30}));
    ASSERT_EQ(dialog.GetRates().size(), 5u);
    const Engine::Color white(1, 1, 1, 1);
    std::vector<bool> seen(5, false);
    // Starts out white, so a sector the pointer never visits fails the colour checks after the
    // loop.
    std::vector<Engine::Color> underPointer(5, white);
    for (int frame = 0; frame < 90; ++frame)
    {
        Frames(1);
        const float angle = dialog.CurrentAngle();
        // The engine reports angles from 0 to 360, so the right half of the swing reads as 330 to
        // 360: -12 degrees is 348. The extra hundredth allows for float rounding at the two ends.
        ASSERT_TRUE((angle >= 0 && angle <= 30.01f) || (angle >= 329.99f && angle < 360)) << angle;
        const int sector = dialog.ArrowIndex(angle);
        seen[static_cast<std::size_t>(sector)] = true;
        EXPECT_EQ(dialog.PreIndex(), sector);
        // The claim shows the reward times the rate under the pointer; for a rate of 3 that is 150
        // x 3, shown as "450".
        EXPECT_EQ(TextOf(dialog, "adGo/claimBtnText").GetText(),
                  ResultFormat::Amount(150.0 * dialog.GetRates()[static_cast<std::size_t>(sector)]));
        for (int i = 0; i < 5; ++i)
        {
            const Engine::Text& rate = TextOf(dialog, "rates/rate" + std::to_string(i) + "/text");
            EXPECT_EQ(rate.GetText(), "X" + std::to_string(dialog.GetRates()[static_cast<std::size_t>(i)]));
            if (i == sector)
                underPointer[static_cast<std::size_t>(i)] = rate.GetColor();
            else
                EXPECT_TRUE(SameColour(rate.GetColor(), white)) << "frame " << frame << " rate " << i;
        }
    }
    // Green under the pointer, red in the middle sector.
    const Engine::Color green = underPointer[0];
    EXPECT_FALSE(SameColour(green, white));
    // Sector 0 supplies the reference colour, and sectors 1, 3 and 4 have to repeat it; the middle
    // one, 2, is checked apart.
    for (int i : {1, 3, 4})
        EXPECT_TRUE(SameColour(underPointer[static_cast<std::size_t>(i)], green)) << i;
    EXPECT_FALSE(SameColour(underPointer[2], green));
    EXPECT_FALSE(SameColour(underPointer[2], white));
    // Only the stronger channel is compared, so the exact shades may change without breaking the
    // test.
    EXPECT_GT(underPointer[2].r, underPointer[2].g) << "red";
    EXPECT_GT(green.g, green.r) << "green";
    EXPECT_EQ(seen, std::vector<bool>(5, true)) << "the pointer swings the whole way, there and back";
}

TEST_F(ResultDialogsTest,
       AnAdClaimPaysTheWholePartOfTheRewardTimesTheRateUnderThePointerAndBuildsTheNextLevel)
{
    ReachLevel();
    struct Case
    {
        float reward;
        int paid;
    };
    // 150 x 3 pays 450. 12.5 x 3 is 37.5, of which the whole part, 37, is paid. The second round
    // runs on the level that the first claim built.
    for (const Case c : {Case{150, 450}, Case{12.5f, 37}})
    {
        SCOPED_TRACE(c.reward);
        SuccessDialog& dialog = OpenSuccess(c.reward);
        // The expected amounts hold for rate 3 alone, so the claim waits until the pointer is over
        // it and follows without a frame in between, which would let the pointer move on.
        ASSERT_TRUE(RunUntil([&] { return dialog.CurrentRate() == 3; }, 90));
        // This reference does not keep the station alive; it turns empty when the old level is
        // torn down, which is how the rebuild is noticed.
        const Engine::Ref<ChangePattern> station = FirstStation();
        const int coins = User().Coin();
        dialog.OnClickAdsButton();
        ads.Settle();
        EXPECT_EQ(ads.network.LastShown(true), "walk_level_finish_double_R");
        EXPECT_EQ(User().Coin(), coins + c.paid);
        EXPECT_EQ(Success(), nullptr) << "closed at once";
        Frames(1);
        EXPECT_FALSE(station) << "the next level is built";
    }
}

TEST_F(ResultDialogsTest, AnAdThatDoesNotRewardLeavesTheDialogOpenAndPaysNothing)
{
    ReachLevel();
    ads.network.failDisplay = true;
    SuccessDialog& dialog = OpenSuccess(150);
    const int coins = User().Coin();
    dialog.OnClickAdsButton();
    Frames(5);
    EXPECT_EQ(User().Coin(), coins);
    // Compares addresses, so a dialog that was closed and opened anew would not pass for the one
    // left open.
    EXPECT_EQ(Success(), &dialog);
    EXPECT_TRUE(dialog.IsSwinging());
}

TEST_F(ResultDialogsTest, ThePlainClaimAndCloseShowAfterTwoSecondsAndPayTheReward)
{
    ReachLevel();
    User().SetLevel(3);  // past the levels that show no interstitial
    // The same claim is made under both intervals: under Experience2 it shows no interstitial,
    // under Default exactly one. TearDown puts the static switch back for the next test.
    for (const auto interval :
         {ABTestManager::InterstitialInterval::Experience2, ABTestManager::InterstitialInterval::Default})
    {
        ABTestManager::Interval = interval;
        // The ad log is emptied per round, so the counts below belong to this claim alone.
        ads.network.calls.clear();
        SuccessDialog& dialog = OpenSuccess(150.75f);
        EXPECT_EQ(TextOf(dialog, "defaultGo/defaultCashText").GetText(), "150.75");
        // The cast rounds down, so this stops no later than 1.9 seconds; the further 0.2 seconds
        // plus one frame below then carry the clock over the two-second mark.
        Frames(static_cast<int>(1.9 / ShellTest::kFrame));
        EXPECT_FALSE(Shown(dialog, "defaultGo"));
        EXPECT_FALSE(Shown(dialog, "closeBtn"));
        Frames(static_cast<int>(0.2 / ShellTest::kFrame) + 1);
        EXPECT_TRUE(Shown(dialog, "defaultGo"));
        EXPECT_TRUE(Shown(dialog, "closeBtn"));

        const Engine::Ref<ChangePattern> station = FirstStation();
        const int coins = User().Coin();
        dialog.OnClickDefault();
        dialog.OnClickDefault();  // a second tap pays nothing more
        // The text shows 150.75 but whole coins are paid. A second payment from the repeated tap
        // would make it 300.
        EXPECT_EQ(User().Coin(), coins + 150);
        EXPECT_EQ(Success(), nullptr);
        Frames(1);
        EXPECT_FALSE(station);
        if (interval == ABTestManager::InterstitialInterval::Default)
        {
            EXPECT_EQ(ads.network.Shows(false), 1);
            EXPECT_EQ(ads.network.LastShown(false), "walk_level_finish_get_F");
            EXPECT_EQ(Mirova::CPAdManager::Instance()->currencyValType,
                      CPAdManager::InterstitialValType::ValTypeFinshLevel1);
        }
        else
            EXPECT_EQ(ads.network.Shows(false), 0) << "its interstitial came with the leaderboard";
    }
}

// The success dialog's close offers the rating prompt from level 4 on; the prompt's own rules
// (here: the remote record asks for it) decide whether it opens.
TEST_F(ResultDialogsTest, FromLevelFourTheSuccessDialogsCloseOffersTheRatingPrompt)
{
    ReachLevel();
    // With the remote record always asking for the prompt, the level is the only thing that
    // differs between the cases.
    RemoteConfigManager::Instance()->evaluationShouldShow = R"({"android":{"version":0,"should_show":true}})";
    for (const auto& [level, offered] : {std::pair{3, false}, std::pair{4, true}, std::pair{9, true}})
    {
        User().SetLevel(level);
        SuccessDialog& dialog = OpenSuccess(40);
        // Waits past the two seconds after which the plain claim appears.
        Frames(static_cast<int>(2.2 / ShellTest::kFrame));
        dialog.OnClickDefault();
        Frames(3);
        ScoreGuideUI* prompt = UIExtension::GetUIForm<ScoreGuideUI>(*GameEntry::UI, UIFormType::ScoreGuideUI);
        EXPECT_EQ(prompt != nullptr, offered) << "level " << level;
        if (prompt)
            prompt->Close();
        Frames(2);
    }
}

TEST_F(ResultDialogsTest, TheUnlockViewShowsTheOutfitFillingFromTheStepsBeforeToTheStepsAfter)
{
    ReachLevel();
    User().Data().UnlockingClothesId = 122;
    User().Data().TotalUnlockTimes = 3;
    User().Data().UnlockTimes = 2;
    // One step was done before this win and two are done now, out of three: the picture starts at
    // 1/3, shown as 33%, and fills to 2/3, shown as 67%.
    SuccessDialog& dialog = OpenSuccess(100, 122, true, 1);
    EXPECT_TRUE(Shown(dialog, "ClothGo"));
    EXPECT_FALSE(Shown(dialog, "IconGo"));
    EXPECT_EQ(dialog.ClaimItemId(), 122);
    auto& cloth = *Node(dialog, "ClothGo/cloth").GetComponent<Engine::Image>();
    // rfind with start position 0 can match at the very beginning only, so this is a test for the
    // prefix.
    EXPECT_EQ(cloth.GetSprite().rfind("Texture/UnlockClothes/icon_top_", 0), 0u) << cloth.GetSprite();
    EXPECT_EQ(Node(dialog, "ClothGo/cloth_mask").GetComponent<Engine::Image>()->GetSprite(),
              cloth.GetSprite());
    EXPECT_NEAR(cloth.GetFillAmount(), 1.0f / 3, 1e-4);
    EXPECT_EQ(TextOf(dialog, "ClothGo/badge/precentText").GetText(), "33%");
    // The fill is animated; after one second it must have come to rest at the new value.
    Frames(static_cast<int>(1.0 / ShellTest::kFrame));
    EXPECT_NEAR(cloth.GetFillAmount(), 2.0f / 3, 1e-4);
    EXPECT_EQ(TextOf(dialog, "ClothGo/badge/precentText").GetText(), "67%");
    dialog.Close();

    // The same item and steps without the flag: the flag, not the item id, decides on the unlock
    // view, and the claim item falls back to -1.
    SuccessDialog& plain = OpenSuccess(100, 122, false, 1);
    EXPECT_FALSE(Shown(plain, "ClothGo"));
    EXPECT_TRUE(Shown(plain, "IconGo"));
    EXPECT_EQ(plain.ClaimItemId(), -1);
}

// Success or clothes unlock -------------------------------------------------------------------

TEST_F(ResultDialogsTest, WonLevelsMoveTheUnlockOnAndTheLastStepOpensTheUnlockDialogAndPaysAtOnce)
{
    // Without the unlock dialog's template, so that its fallback is seen too.
    std::filesystem::remove(CopyResources() / "UI/UIForms/UIUnlockClothes#10009.prefab");
    // The template was removed before this call, so the game comes up on a resource tree that
    // lacks it.
    ReachLevel();
    // The first outfit of the sequence that the player does not own takes two steps.
    EXPECT_FALSE(SuccessDialog::CheckOpenSuccessForm(120, true));
    EXPECT_EQ(User().Data().UnlockingClothesId, 101);
    EXPECT_EQ(User().Data().UnlockTimes, 1);
    // One step of two is done, so the call above returned false and the success dialog opens, with
    // the outfit view.
    ASSERT_TRUE(RunUntil([] { return Success() != nullptr; }));
    EXPECT_TRUE(Shown(*Success(), "ClothGo"));
    EXPECT_EQ(Success()->ClaimItemId(), 101);
    Success()->OnClickDefault();

    const Engine::Ref<ChangePattern> station = FirstStation();
    const int coins = User().Coin();
    // The capture has to exist before the call below, or the warning about the missing form could
    // be missed.
    Engine::LogCapture log;
    // This win is the second and last step, so the call returns true and takes the unlock path.
    // The reward of 130.9 is cut to 130 and is paid without waiting for a claim.
    EXPECT_TRUE(SuccessDialog::CheckOpenSuccessForm(130.9f, true));
    EXPECT_EQ(User().Coin(), coins + 130) << "paid at once, whole coins";
    EXPECT_EQ(GameEntry::Setting->GetInt("LastShowClothesItemId", 0), 101);
    EXPECT_EQ(SavedSettings()["LastShowClothesItemId"], 101);
    // The unlock dialog cannot open: the game goes on to the next level.
    ASSERT_TRUE(RunUntil([&] { return !station; }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the clothes-unlock dialog did not open"));
    EXPECT_EQ(Success(), nullptr) << "no success dialog on the unlock path";
}

TEST_F(ResultDialogsTest, AnItemAboveThreeStepsStopsAtThreeAndIsNeverCompletedByWonLevels)
{
    ReachLevel();
    User().Data().UnlockingClothesId = 108;
    User().Data().TotalUnlockTimes = 4;
    User().Data().UnlockTimes = 0;
    // UnlockTimes runs 1, 2, 3, 3, 3, 3. With four steps needed the item never completes, so the
    // call keeps returning false and the item stays selected.
    for (int i = 1; i <= 6; ++i)
    {
        EXPECT_FALSE(SuccessDialog::CheckOpenSuccessForm(10, false)) << i;
        EXPECT_EQ(User().Data().UnlockTimes, std::min(i, 3)) << i;
    }
    EXPECT_EQ(GameEntry::Setting->GetInt("LastShowClothesItemId", 0), 0);
    EXPECT_EQ(User().Data().UnlockingClothesId, 108);
    Frames(3);
    EXPECT_EQ(Success(), nullptr) << "a skipped level shows no success dialog";

    // An item owned meanwhile is dropped for the next one the player lacks.
    ProxyManager::ItemProxy()->AddItem(108);
    // Item 108 is owned now, so the call picks another one and counts this win as its first step:
    // 1, not 4.
    EXPECT_FALSE(SuccessDialog::CheckOpenSuccessForm(10, false));
    EXPECT_NE(User().Data().UnlockingClothesId, 108);
    EXPECT_EQ(User().Data().UnlockTimes, 1);
}

// The fail dialog -----------------------------------------------------------------------------

TEST_F(ResultDialogsTest, TheFailDialogOffersTheSkipOnlyToALevelLostMoreThanOnce)
{
    ReachLevel();
    FailDialog& first = OpenFail(false);
    EXPECT_TRUE(Shown(first, "retryButton"));
    EXPECT_FALSE(Shown(first, "skipButton"));
    EXPECT_FALSE(Shown(first, "smallRetryButton"));
    // The first dialog must be gone before the next one opens; otherwise the wait in OpenFail
    // would be satisfied by the old form.
    first.Close();
    FailDialog& again = OpenFail(true);
    EXPECT_FALSE(Shown(again, "retryButton"));
    EXPECT_TRUE(Shown(again, "skipButton"));
    EXPECT_TRUE(Shown(again, "smallRetryButton"));
}

TEST_F(ResultDialogsTest, RetryKeepsTheLevelAndItsFailureCount)
{
    ReachLevel();
    User().SetLevel(3);  // past the levels that show no interstitial
    // Setting the level number alone leaves the standing level as it is; the switch rebuilds it,
    // and the wait below repeats the condition of ReachLevel.
    Level()->SwitchLevel(true, -1);
    ASSERT_TRUE(RunUntil([] { return Level() && Level()->MainForm() && !Level()->patterns().empty(); }));
    // Despite the method's name, false records a loss, which raises the failure count to 1.
    Level()->LevelSuccess(Prop(901), false);
    ASSERT_EQ(Level()->failTimes(), 1);
    // Level number, theme and station are noted before the retry: the first two must survive it,
    // while the station must be replaced.
    const int level = User().Level();
    const int theme = Level()->currentTheme()->Id();
    const Engine::Ref<ChangePattern> station = FirstStation();
    FailDialog& dialog = OpenFail(false);
    dialog.OnClickRetry();
    EXPECT_EQ(Fail(), nullptr);
    EXPECT_EQ(ads.network.LastShown(false), "walk_level_fail_retry_F");
    EXPECT_EQ(Mirova::CPAdManager::Instance()->currencyValType,
              CPAdManager::InterstitialValType::ValTypeFailRetry);
    Frames(1);
    EXPECT_FALSE(station) << "the level is built again";
    EXPECT_EQ(User().Level(), level);
    EXPECT_EQ(Level()->failTimes(), 1);
    EXPECT_EQ(Level()->currentTheme()->Id(), theme);
}

TEST_F(ResultDialogsTest, ASkipByAdRaisesTheLevelBeforeTheNextLevelIsBuilt)
{
    ReachLevel();
    // A loss comes first, so that the failure count is above zero and its reset to 0 after the
    // skip can be seen.
    Level()->LevelSuccess(Prop(901), false);
    const int level = User().Level();
    FailDialog& dialog = OpenFail(true);

    ads.network.failDisplay = true;
    dialog.OnClickSkip();
    ads.Settle();
    EXPECT_EQ(Fail(), &dialog) << "an ad that does not reward changes nothing";
    EXPECT_EQ(User().Level(), level);

    // The second attempt uses the dialog that the failed ad left open.
    ads.network.failDisplay = false;
    const Engine::Ref<ChangePattern> station = FirstStation();
    dialog.OnClickSkip();
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_fail_skip_R");
    EXPECT_EQ(Fail(), nullptr);
    // Checked before the next frame runs: the number has to rise first, because the rebuild
    // redraws the start screen from it.
    EXPECT_EQ(User().Level(), level + 1);
    Frames(1);
    EXPECT_FALSE(station);
    EXPECT_EQ(Level()->failTimes(), 0);
    // The main form's start screen was redrawn by the rebuild, after the level had risen.
    auto* form = UIExtension::GetUIForm<UIMainForm>(*GameEntry::UI, UIFormType::UIMainForm);
    ASSERT_NE(form, nullptr);
    // Had the rebuild come before the rise, the badge would still carry the old number.
    EXPECT_EQ(TextOf(*form, "startUI/levelBadge/levelText").GetText(), "Level " + std::to_string(level + 1));
    EXPECT_EQ(User().Data().UnlockTimes, 1) << "the skipped level moved the unlock on";
    Frames(3);
    EXPECT_EQ(Success(), nullptr);
}

// The level end when a result form cannot open ------------------------------------------------

TEST_F(ResultDialogsTest, AWonLevelWhoseLeaderboardCannotOpenGoesOnToTheSuccessDialogWithItsReward)
{
    // Done before the scene is reached, so that the leaderboard's template is missing when the
    // level end asks for it.
    std::filesystem::remove(CopyResources() / "UI/UIForms/UILeaderBoard#10017.prefab");
    ReachLevel();
    Level()->LevelSuccess(Prop(901), true);
    // Rate times score, so rate 4 and score 34 would give 136. It is taken before the switch to
    // the next level, while the level still holds both.
    const int reward = Level()->Rate() * Level()->CurrentScore();
    Engine::LogCapture log;
    Level()->SkipToNextLevel(false);
    ASSERT_TRUE(RunUntil([] { return Success() != nullptr; }));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "form 10017 did not open"));
    EXPECT_FLOAT_EQ(Success()->CurrencyValue(), static_cast<float>(reward));
}

TEST_F(ResultDialogsTest, ALostLevelOpensTheFailDialogWithTheLostAgainFlag)
{
    ReachLevel();
    Level()->LevelSuccess(Prop(901), false);
    Level()->SkipToNextLevel(false);
    ASSERT_TRUE(RunUntil([] { return Fail() != nullptr; }));
    // A first loss: the flag handed to the dialog must be false, so no skip is offered.
    EXPECT_FALSE(Fail()->SkipOffered());
}
