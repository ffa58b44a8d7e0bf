/*
 * Runs the dressing room inside the started game and reads the result back from the form's unlock
 * buttons, the player's coins and the shop state. A test reaches the catwalk first, sets its
 * coins, then enters the room; from there it taps a button, changes the coins or leaves again.
 * Coins and unlocked pieces live in the proxies, while the form and the room manager are looked up
 * anew on each use because they come and go with the room. A tap that may show an ad is followed
 * by a settling step before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "gameplay/DressRoomManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetResourceComponent.h"
#include "resources/PrefabPoolManager.h"
#include "shop/DressingRoomUI.h"
#include "shop/DressingUnlockButton.h"
#include "state/ShopProxy.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

using namespace Mirova;
using ShellTest::StartSceneFixture;

namespace
{

class DressingRoomScreen : public StartSceneFixture
{
protected:
    // Works from the catwalk, so ReachCatwalk has to come first. A failed ASSERT ends only this
    // helper and not the test that called it, since gtest returns from the current function.
    void EnterRoom()
    {
        ASSERT_TRUE(SwitchTo<ProcedureDressroom>(Constant::Config::SceneDressingRoom));
        // The procedure hands the form to the room once the open notification arrives.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                // The order of the conditions matters: the form and the manager are each tested
                // for null before they are used, as both are missing for the first frames after
                // the switch.
                return Form() != nullptr && Form()->IsAvailable() && DressRoomManager::Instance() &&
                       DressRoomManager::Instance()->GetDressingRoomUI() == Form();
            }));
    }
    DressingRoomUI* Form()
    {
        return UIExtension::GetUIForm<DressingRoomUI>(*GameEntry::UI, UIFormType::DressingRoomUI);
    }
    UserProxy& User() { return *ProxyManager::UserProxy(); }
    // Adds the signed difference, so it can also take coins away: going from 599 to 0 adds -599.
    // The change takes the same AddCoin path as other coin changes, which is what the badge test
    // relies on.
    void SetCoins(int coins) { User().AddCoin(coins - User().Coin()); }
    // Per shown button: 'c' price badge, 'a' ad badge, '?' neither or both.
    std::string Badges()
    {
        std::string badges;
        for (const auto& ref : Form()->UnlockButtons())
        {
            const bool coin = ref->coinTrans->IsActiveSelf();
            const bool ad = ref->adsTrans->IsActiveSelf();
            badges += coin == ad ? '?' : (coin ? 'c' : 'a');
        }
        return badges;
    }
    // One entry per button in button order, with 0 for a button that has no piece, so positions
    // still match when a piece is missing.
    std::vector<int> Offered()
    {
        std::vector<int> ids;
        for (const auto& ref : Form()->UnlockButtons())
            ids.push_back(ref->DressingData() ? ref->DressingData()->Id() : 0);
        return ids;
    }
};

// With nothing unlocked yet the offer is 801, 802, 803. The background number is the button's
// place counted from zero, not the piece's id, so the first button has drs_bg0.
TEST_F(DressingRoomScreen, TheFormOffersTheFirstThreeLockedPiecesOnNumberedBackgrounds)
{
    ReachCatwalk();
    EnterRoom();
    EXPECT_EQ(DressRoomManager::Instance()->GetDressingRoomUI(), Form());
    EXPECT_EQ(Offered(), (std::vector<int>{801, 802, 803}));
    for (std::size_t i = 0; i < Form()->UnlockButtons().size(); ++i)
    {
        const DressingUnlockButton& button = *Form()->UnlockButtons()[i];
        EXPECT_EQ(button.bgImage->GetSprite(), "drs_bg" + std::to_string(i));
        EXPECT_EQ(button.coinText->GetText(), std::to_string(button.DressingData()->UnlockCoin));
        EXPECT_EQ(button.nameText->GetText(), button.DressingData()->ItemName);
    }
}

// Walks the balance up and back down over both price limits, so a badge has to switch in either
// direction.
TEST_F(DressingRoomScreen, ACoinChangeSwitchesEachButtonBetweenPriceAndAdBadge)
{
    ReachCatwalk();
    SetCoins(299);
    EnterRoom();
    // Prices 300, 300, 600.
    const std::vector<std::pair<int, std::string>> steps = {
        {299, "aaa"}, {300, "cca"}, {600, "ccc"}, {599, "cca"}, {0, "aaa"}};
    // The price itself is enough: 300 turns the first two badges to coins, and 599 is one short of
    // the third piece's 600. The first step changes the balance by zero, as 299 was set before
    // entering.
    for (const auto& [coins, badges] : steps)
    {
        SetCoins(coins);
        EXPECT_EQ(Badges(), badges) << coins << " coins";
    }
}

// Paying 300 of 300 leaves 0 coins, so the three pieces offered next, 802 to 804, all carry the ad
// badge.
TEST_F(DressingRoomScreen, BuyingWithExactlyThePriceUnlocksThePieceAndTheNextOneIsOffered)
{
    ReachCatwalk();
    SetCoins(300);
    EnterRoom();
    DressRoomManager& room = *DressRoomManager::Instance();
    Form()->UnlockButtons().front()->OnClickButton();
    ads.Settle();

    EXPECT_EQ(User().Coin(), 0);
    EXPECT_TRUE(world->FindObject("DressRoomManager/DressingObjects/wardrobe_1")->IsActiveSelf());
    ASSERT_FALSE(ProxyManager::ShopProxy()->unlockDrsObjectList().empty());
    EXPECT_EQ(ProxyManager::ShopProxy()->unlockDrsObjectList().back()->Id(), 801);
    EXPECT_EQ(Offered(), (std::vector<int>{802, 803, 804}));
    EXPECT_EQ(Badges(), "aaa");
    // The show hides the buttons until the camera is back.
    EXPECT_TRUE(room.IsMovingCamera());
    EXPECT_FALSE(Form()->btnsLayoutGroup->IsActiveSelf());
    // The wait is bounded, so a camera that never returns fails the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return !room.IsMovingCamera(); }, 200));
    EXPECT_TRUE(Form()->btnsLayoutGroup->IsActiveSelf());
}

// 10 coins are below the price of 300, so the tap goes to the ad. When that ad fails, coins,
// unlocked list and offer must all be as before.
TEST_F(DressingRoomScreen, WithoutTheCoinsAFailedAdChangesNothing)
{
    ReachCatwalk();
    SetCoins(10);
    EnterRoom();
    // Set before the tap, because the tap is what asks for the ad.
    ads.network.failDisplay = true;  // the rewarded ad fails
    Form()->UnlockButtons().front()->OnClickButton();
    ads.Settle();
    Frames(10);
    ads.network.failDisplay = false;
    EXPECT_EQ(User().Coin(), 10);
    EXPECT_TRUE(ProxyManager::ShopProxy()->unlockDrsObjectList().empty());
    EXPECT_EQ(Offered(), (std::vector<int>{801, 802, 803}));
}

// The counterpart of the failed ad: the piece is granted and the 10 coins stay, so the ad replaces
// the price rather than lowering it.
TEST_F(DressingRoomScreen, WithoutTheCoinsAWatchedAdUnlocksThePieceForFree)
{
    ReachCatwalk();
    SetCoins(10);
    EnterRoom();
    Form()->UnlockButtons().front()->OnClickButton();
    ads.Settle();
    EXPECT_EQ(User().Coin(), 10);
    ASSERT_FALSE(ProxyManager::ShopProxy()->unlockDrsObjectList().empty());
    EXPECT_EQ(ProxyManager::ShopProxy()->unlockDrsObjectList().back()->Id(), 801);
    EXPECT_EQ(Offered(), (std::vector<int>{802, 803, 804}));
}

// Takes the cached asset names after one visit as the baseline and compares them after twenty, so
// anything a visit leaves behind shows up as an extra name.
TEST_F(DressingRoomScreen, TwentyRoundTripsLeaveTheAssetCacheAsOneDoes)
{
    ReachCatwalk();
    // The resource component hands out its manager under a more general type; the cast gives null
    // if another manager is installed, and the cache could not be read then.
    auto* cache = dynamic_cast<AssetResourceComponent*>(GameEntry::Resource->GetResourceManager());
    ASSERT_NE(cache, nullptr);
    // One visit there and back. The manager is checked only once the catwalk is the current
    // procedure, as it goes away with the room.
    auto roundTrip = [&]
    {
        EnterRoom();
        Form()->OnClickClose();
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedureCatwalk>(); }));
        EXPECT_EQ(DressRoomManager::Instance(), nullptr);
    };
    // Unlocked before the first trip, so the baseline and the later visits all see the same
    // unlocked piece.
    ProxyManager::ShopProxy()->UnlockDressingObject(801);
    roundTrip();
    const std::vector<std::string> afterOne = cache->GetCachedAssetNames();
    for (const std::string& name : afterOne)
        EXPECT_EQ(name.find("Scenes/DressingRoom"), std::string::npos) << name;
    // Starts at 1 because the baseline trip already counts as the first of the twenty.
    for (int i = 1; i < 20; ++i)
        roundTrip();
    EXPECT_EQ(cache->GetCachedAssetNames(), afterOne);
    // No object of this pool may still be in use after the last visit, which the list of names
    // alone would not show.
    EXPECT_EQ(PrefabPoolManager::Instance()->Pools.at(16001)->UsedCount(), 0);
}

}  // namespace
