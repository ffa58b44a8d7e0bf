// The clothes-unlock dialog over the shipped start scene, catwalk scene and form templates: a
// completed outfit opens it instead of the success dialog, with the outfit's picture and the
// collection started over; both ways out give the outfit once, build the next level and run
// the success dialog's close follow-ups; the claim by ad and the close's interstitial by
// interval group.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ResultDialogsFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRItem.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/UIComponent.h"
#include "screens/ExtraRewardDialog.h"
#include "screens/SuccessDialog.h"
#include "screens/UnlockClothesDialog.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

using namespace Mirova;

namespace
{

// Outfit 101 leads the unlock sequence and takes two steps.
constexpr int kOutfit = 101;

// Drives the dialog on top of the result dialogs fixture. A completed outfit is set up through the
// same check a won level goes through, so the tests see the real way in; the dialog is then looked
// up afresh by form type.
class UnlockClothesDialogTest : public ScreensTest::ResultDialogsFixture
{
protected:
    // A won level whose step completes outfit 101: the dialog that comes instead of the
    // success dialog.
    UnlockClothesDialog& CompleteTheOutfit()
    {
        // One of the two steps is already counted, so the won level's step makes 1 + 1 = 2 and
        // completes the outfit. With UnlockTimes at 0 the level would leave it at 1 of 2.
        User().Data().UnlockingClothesId = kOutfit;
        User().Data().TotalUnlockTimes = 2;
        User().Data().UnlockTimes = 1;
        EXPECT_TRUE(SuccessDialog::CheckOpenSuccessForm(120, true));
        // The form does not have to be there when the check returns, so frames run until it can be
        // found; the dereference below relies on that.
        EXPECT_TRUE(RunUntil([] { return Dialog() != nullptr; }));
        return *Dialog();
    }

    static ItemProxy& Items() { return *ProxyManager::ItemProxy(); }
    static UnlockClothesDialog* Dialog()
    {
        return UIExtension::GetUIForm<UnlockClothesDialog>(*GameEntry::UI, UIFormType::UnlockClothes);
    }
    static const Engine::Image& Picture(UnlockClothesDialog& dialog)
    {
        Engine::SceneObject* node = dialog.GetSceneObject().Find("frame/cloth");
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<Engine::Image>();
    }
};

}  // namespace

TEST_F(UnlockClothesDialogTest, ACompletedOutfitOpensTheDialogWithItsPictureAndStartsTheCollectionOver)
{
    ReachLevel();
    UnlockClothesDialog& dialog = CompleteTheOutfit();
    ASSERT_NE(dialog.Item(), nullptr);
    EXPECT_EQ(dialog.Item()->Id(), kOutfit);
    const std::string picture = Picture(dialog).GetSprite();
    // Searching backwards from position 0 can match at the start alone, so the result is 0 for a
    // name with this prefix and npos otherwise.
    EXPECT_EQ(picture.rfind("Texture/UnlockClothes/icon_top_", 0), 0u) << picture;
    // The sprite name carries no extension, so ".png" is added to find the file under the
    // resources folder.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MIROVA_RESOURCES_DIR) / (picture + ".png")))
        << picture << " is drawn by the build";
    // The collection is cleared on opening, not on closing. From here on the dialog's own Item()
    // is what tells which outfit is to be given.
    EXPECT_EQ(User().Data().UnlockingClothesId, 0);
    EXPECT_EQ(User().Data().UnlockTimes, 0);
    EXPECT_EQ(SavedSettings()["UserProxy"]["UnlockingClothesId"], 0) << SavedSettings().dump();
    EXPECT_FALSE(Items().HasItem(kOutfit)) << "given when the dialog closes";
    EXPECT_EQ(UIExtension::GetUIForm(*GameEntry::UI, UIFormType::SuccessDialog), nullptr);
}

TEST_F(UnlockClothesDialogTest, TheCloseGivesTheOutfitOnceBuildsTheNextLevelAndOffersTheContest)
{
    ReachLevel();
    // The level just finished (8) asks for the first contest's offer.
    abGroups.Set("div_olympic_type", ABTestManager::HasEntry);
    User().SetLevel(9);
    UnlockClothesDialog& dialog = CompleteTheOutfit();
    // The reference turns false once the station is destroyed, which is how the tests notice that
    // a new level replaced the old one.
    const Engine::Ref<ChangePattern> station = FirstStation();
    dialog.OnClickClose();
    // No frame runs between the two taps, so the second reaches the same dialog object while it is
    // already closing.
    dialog.OnClickClose();  // a second tap gives nothing more
    EXPECT_EQ(Dialog(), nullptr) << "closed at once";
    EXPECT_EQ(Items().ItemCount(kOutfit), 1);
    Frames(1);
    EXPECT_FALSE(station) << "the next level is built";
    ASSERT_TRUE(RunUntil(
        [] { return UIExtension::GetUIForm(*GameEntry::UI, UIFormType::BounceLevelUI) != nullptr; }));

    // The next collection goes on with the sequence's next outfit.
    EXPECT_FALSE(SuccessDialog::CheckOpenSuccessForm(10, false));
    // The check above returns false, as no dialog is due, but it still has to pick an outfit
    // because opening the dialog had set the id to 0.
    EXPECT_NE(User().Data().UnlockingClothesId, kOutfit);
    EXPECT_GT(User().Data().UnlockingClothesId, 0);
}

TEST_F(UnlockClothesDialogTest, TheClaimByAdClosesOnTheRewardAndAFailedAdLeavesItOpen)
{
    ReachLevel();
    UnlockClothesDialog& dialog = CompleteTheOutfit();
    const Engine::Ref<ChangePattern> station = FirstStation();

    // The rewarded ad is asked for but cannot be shown. The dialog has to stay, with no outfit
    // given and no level built, so the player can try again.
    ads.network.failDisplay = true;
    dialog.OnClaimClick();
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_clothes_unlock_R");
    Frames(3);
    // Comparing addresses shows that this is the same dialog still open, not a second one opened
    // in its place.
    EXPECT_EQ(Dialog(), &dialog);
    EXPECT_FALSE(Items().HasItem(kOutfit));
    EXPECT_TRUE(station) << "no level is built";

    ads.network.failDisplay = false;
    // The retry uses the same dialog, so the failed claim must not have used up the one-time guard
    // that a close sets.
    dialog.OnClaimClick();
    ads.Settle();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Items().ItemCount(kOutfit), 1);
    EXPECT_EQ(ads.network.Shows(false), 0) << "the claim asks for no interstitial";
    Frames(1);
    EXPECT_FALSE(station);
}

TEST_F(UnlockClothesDialogTest, TheCloseAsksForTheIntervalGroupsInterstitial)
{
    using Interval = ABTestManager::InterstitialInterval;
    using Kind = CPAdManager::InterstitialValType;
    // One interval group with what the close must do in it: how many interstitials it shows and
    // which value type it leaves on the ad manager. A request count of 0 also means that no
    // placement name is expected.
    struct Case
    {
        Interval group;
        int requests;
        Kind kind;
    };
    ReachLevel();
    User().SetLevel(3);  // past the levels that show no interstitial
    for (const Case c : {Case{Interval::Default, 1, Kind::ValTypeFinshLevel1},
                         Case{Interval::Experience1, 1, Kind::ValTypeFinshLevel2},
                         Case{Interval::Experience2, 0, Kind::ValTypeDefault}})
    {
        SCOPED_TRACE(static_cast<int>(c.group));
        // The reset comes before the group is chosen, so it cannot overwrite the choice.
        ResetSwitches();
        ads.network.calls.clear();
        ABTestManager::Interval = c.group;
        // Put back before each close, because the value outlives a case. Otherwise the third case,
        // which expects the default, would still see the ValTypeFinshLevel2 left by the second.
        Mirova::CPAdManager::Instance()->currencyValType = Kind::ValTypeDefault;
        UnlockClothesDialog& dialog = CompleteTheOutfit();
        dialog.OnClickClose();
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(ads.network.Shows(false), c.requests);
        EXPECT_EQ(ads.network.LastShown(false), c.requests ? "walk_level_clothes_unlock_F" : "");
        EXPECT_EQ(Mirova::CPAdManager::Instance()->currencyValType, c.kind);
        // Takes back the outfit this close gave, so the next case can have it given again. A
        // failure ends the test, as the later cases would start from a different inventory.
        ASSERT_TRUE(Items().UseItem(kOutfit)) << "owned again for the next case";
        // The close leaves the building of the next level to a later frame, so it is let through
        // before the next case opens its dialog.
        Frames(2);
    }
}

TEST_F(UnlockClothesDialogTest, OpenedWithoutAKnownItemItGivesNothingLeavesTheCollectionAndStillGoesOn)
{
    ReachLevel();
    // The form is opened directly here, so a half-done collection is set by hand. It must survive,
    // which shows that the reset depends on a known item.
    User().Data().UnlockingClothesId = kOutfit;
    User().Data().UnlockTimes = 1;
    // Three ways to have no item: no data at all, a string that spells a real id but has the wrong
    // type, and an int of the right type that matches no item.
    for (const std::any& data : {std::any(), std::any(std::string("101")), std::any(99999)})
    {
        // The capture lives for one pass, so every kind of bad data has to log its own warning.
        Engine::LogCapture log;
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::UnlockClothes, data));
        ASSERT_TRUE(RunUntil([] { return Dialog() != nullptr; }));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UnlockClothesDialog: "));
        EXPECT_EQ(Dialog()->Item(), nullptr);
        EXPECT_EQ(User().Data().UnlockingClothesId, kOutfit) << "the collection is kept";
        // Taken anew in each pass, because the close in the pass before replaced the station.
        const Engine::Ref<ChangePattern> station = FirstStation();
        Dialog()->OnClickClose();
        Frames(1);
        EXPECT_FALSE(station) << "the game goes on";
        EXPECT_FALSE(Items().HasItem(kOutfit));
    }
}
