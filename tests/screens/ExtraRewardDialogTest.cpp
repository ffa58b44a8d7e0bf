// The contest offer over the shipped start scene and its template: whether it needs an ad (the
// free first entry of HasEntryFirstNoAd, else the contest's own lock), the close buttons that come
// after 1.5 s only when an ad is needed, and what playing does (the stage, the unlock, the flag).
#include <gtest/gtest.h>

#include "ContestFormsFixture.h"
#include "data/rows/DROlympicConfig.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "screens/ExtraRewardDialog.h"
#include "shell/Constant.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"

using namespace Mirova;

namespace
{
class ExtraRewardDialogTest : public ShellTest::ContestFormsFixture
{
protected:
    static const DROlympicConfig* Contest(int id)
    {
        return GameEntry::DataTable->GetDataTable<DROlympicConfig>()->GetDataRow(id);
    }
    static OlymplcProxy& Contests() { return *ProxyManager::OlymplcProxy(); }
    // Showad holds the unlocked state here: it turns true once the contest has been played or
    // OlympicUnlock has been called.
    static bool Unlocked(int id) { return Contests().GetOlympicData(id)->Showad; }
    // The default of false makes a missing setting count as a free entry that is still there.
    static bool FreeBonusUsed()
    {
        return GameEntry::Setting->GetBool(Constant::Setting::USE_FREE_BONUS, false);
    }

    // Hands the form the contest's table row as its user data; the last test hands it a bare id
    // instead.
    ExtraRewardDialog* OpenOffer(int contest)
    {
        return Open<ExtraRewardDialog>(UIFormType::BounceLevelUI, Contest(contest));
    }
    // Looks the form up afresh on each call and gives null once it is closed, which is what the
    // waits on Offer() rely on.
    static ExtraRewardDialog* Offer() { return FormAs<ExtraRewardDialog>(UIFormType::BounceLevelUI); }
};
}  // namespace

TEST_F(ExtraRewardDialogTest, TheFirstFreeEntryNeedsNoAdShowsNoCloseButtonAndUsesTheFlag)
{
    abGroups.Set("div_olympic_type", ABTestManager::HasEntryFirstNoAd);
    ReachMainForm();
    const DROlympicConfig* garden = Contest(1);
    ExtraRewardDialog* offer = OpenOffer(1);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->NeedLookVideo());
    EXPECT_FALSE(Shown(*offer, "panel/btnAd/adIcon"));
    // Three seconds is twice the 1.5 s delay of the close buttons, so a button that is still
    // hidden now is really left out and not just late.
    Seconds(3);
    EXPECT_FALSE(Shown(*offer, "btnClose")) << "a free entry can only be played";
    EXPECT_FALSE(Shown(*offer, "panel/btnThanks"));
    EXPECT_FALSE(Node(*offer, "panel/photo")->GetComponent<Engine::Image>()->GetSprite().empty());

    Click(*offer, "panel/btnAd");
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 0);
    EXPECT_TRUE(FreeBonusUsed());
    EXPECT_EQ(SavedSettings().value(std::string(Constant::Setting::USE_FREE_BONUS), false), true)
        << "the flag reached the disk";
    EXPECT_TRUE(Unlocked(1));
    // Entering the contest also grants its outfits, so each id in the row's ClothesItems must be
    // owned afterwards.
    for (int item : garden->ClothesItems)
        EXPECT_TRUE(ProxyManager::ItemProxy()->HasItem(item)) << item;
    EXPECT_EQ(PlayerManager::Instance()->OlympicId(), 1);
    EXPECT_EQ(Contests().GetOlympicLevel(), 1);
    EXPECT_TRUE(RunUntil([] { return Offer() == nullptr; }));
    // Both events carry oly_level 0 although the contest level is already 1 here, so the click is
    // logged before the entry is counted.
    EXPECT_EQ(
        Events("oly_entrance"),
        (std::vector<Params>{{{"level", "1"}, {"oly_level", "0"}, {"source", "2"}, {"action", "show"}},
                             {{"level", "1"}, {"oly_level", "0"}, {"source", "2"}, {"action", "click"}}}));
}

// After the free entry (or with the plain entry type) the offer follows the contest's lock.
TEST_F(ExtraRewardDialogTest, AnOfferNeedsAnAdExactlyWhenNoFreeEntryIsLeftAndTheContestIsLocked)
{
    struct Case
    {
        int type;
        bool freeUsed;
        bool unlocked;
        bool needsAd;
    };
    // An ad is needed when the contest is locked and no free entry applies. The flag counts only
    // for HasEntryFirstNoAd: with plain HasEntry, an unused flag and a locked contest still need
    // an ad, as the fourth row shows.
    const Case cases[] = {
        {ABTestManager::HasEntryFirstNoAd, false, false, false},
        {ABTestManager::HasEntryFirstNoAd, true, false, true},
        {ABTestManager::HasEntryFirstNoAd, true, true, false},
        {ABTestManager::HasEntry, false, false, true},
        {ABTestManager::HasEntry, false, true, false},
    };
    ReachMainForm();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " free used " << c.freeUsed << " unlocked " << c.unlocked);
        // The group and the flag change while the main form is already up, so the offer has to
        // read them when it opens. Both are written for each case because the values of the case
        // before would otherwise carry over.
        abGroups.Set("div_olympic_type", c.type);
        GameEntry::Setting->SetBool(Constant::Setting::USE_FREE_BONUS, c.freeUsed);
        // An unlock is not undone within the loop, so locked cases use contest 3, which must stay
        // untouched, and unlocked ones share contest 2.
        const int contest = c.unlocked ? 2 : 3;
        // Two cases use the unlocked contest 2; the check keeps the second from unlocking it
        // again.
        if (c.unlocked && !Unlocked(2))
            Contests().OlympicUnlock(2);
        ExtraRewardDialog* offer = OpenOffer(contest);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->NeedLookVideo(), c.needsAd);
        EXPECT_EQ(Shown(*offer, "panel/btnAd/adIcon"), c.needsAd);
        // The waits of 1.4 s and then 0.2 s put one check just before the 1.5 s mark and one just
        // after it, at 1.6 s.
        Seconds(1.4);
        EXPECT_FALSE(Shown(*offer, "btnClose"));
        Seconds(0.2);
        EXPECT_EQ(Shown(*offer, "btnClose"), c.needsAd);
        EXPECT_EQ(Shown(*offer, "panel/btnThanks"), c.needsAd);
        // Closed from code because an offer that needs no ad has no close button to click. The
        // wait makes sure the next case opens a new form and does not find this one.
        offer->Close();
        ASSERT_TRUE(RunUntil([] { return Offer() == nullptr; }));
    }
    EXPECT_FALSE(Unlocked(3)) << "looking at an offer unlocks nothing";
}

TEST_F(ExtraRewardDialogTest, PlayingALockedContestWatchesTheAdThenStartsAndUnlocksIt)
{
    abGroups.Set("div_olympic_type", ABTestManager::HasEntry);
    ReachMainForm();
    ExtraRewardDialog* offer = OpenOffer(4);
    ASSERT_NE(offer, nullptr);
    Click(*offer, "panel/btnAd");
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_oly_beauty_R");
    EXPECT_TRUE(offer->ShowedVideo());
    EXPECT_TRUE(Unlocked(4));
    EXPECT_FALSE(FreeBonusUsed()) << "only the free entry uses the flag";
    EXPECT_EQ(PlayerManager::Instance()->OlympicId(), 4);
    EXPECT_TRUE(RunUntil([] { return Offer() == nullptr; }));

    // An open contest is entered without an ad and without granting its outfits again.
    const int outfit = Contest(4)->ClothesItems.front();
    // Counted after the first entry has granted the outfit, so an equal count later proves that
    // the second entry added nothing.
    const int owned = ProxyManager::ItemProxy()->ItemCount(outfit);
    offer = OpenOffer(4);
    ASSERT_NE(offer, nullptr);
    Click(*offer, "panel/btnAd");
    ads.Settle();
    // The count of shows runs on through the test, so a value still at 1 means the second entry
    // showed no ad.
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(ProxyManager::ItemProxy()->ItemCount(outfit), owned);
    // The level counts entries and not different contests: contest 4 was entered twice, which
    // gives 2.
    EXPECT_EQ(Contests().GetOlympicLevel(), 2);
}

TEST_F(ExtraRewardDialogTest, AFailedAdOrNoThanksLeavesTheContestLockedAndNoStageStarted)
{
    abGroups.Set("div_olympic_type", ABTestManager::HasEntry);
    ads.network.failDisplay = true;
    ReachMainForm();
    ExtraRewardDialog* offer = OpenOffer(5);
    ASSERT_NE(offer, nullptr);
    Click(*offer, "panel/btnAd");
    ads.Settle();
    // A show that fails to display is still counted, so 1 proves that the ad was tried.
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(Offer(), offer) << "the offer stays open";
    EXPECT_FALSE(Unlocked(5));
    // Contest ids start at 1 in these tests, so an id below 1 means that no contest stage is
    // running.
    EXPECT_LT(PlayerManager::Instance()->OlympicId(), 1);

    // The thanks button appears only after 1.5 s, so the click has to wait for it.
    Seconds(1.6);
    Click(*offer, "panel/btnThanks");
    EXPECT_TRUE(RunUntil([] { return Offer() == nullptr; }));
    EXPECT_FALSE(Unlocked(5));
    EXPECT_LT(PlayerManager::Instance()->OlympicId(), 1);
}

TEST_F(ExtraRewardDialogTest, OpenedWithoutAContestItClosesAtOnce)
{
    ReachMainForm();
    // The string is neither a contest row nor an id. The open request itself must still succeed,
    // because it is the form that closes again within the next frames.
    ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::BounceLevelUI, std::string("garden")));
    Frames(5);
    EXPECT_EQ(Offer(), nullptr);
    // The console's way: the contest's id.
    ExtraRewardDialog* offer = Open<ExtraRewardDialog>(UIFormType::BounceLevelUI, 6);
    ASSERT_NE(offer, nullptr);
    // Both sides are compared as row pointers, so the id must have been resolved to the data
    // table's own row.
    EXPECT_EQ(offer->Config(), Contest(6));
}
