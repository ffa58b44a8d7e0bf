// The shop over the shipped start scene and its template: opened by the main form's entrance on
// the hair tab with the worn hair's tile, buying with coins (exactly the price, too few), ad
// unlocks counted towards their price and granted at it (one ad with no count kept for a price of
// one), level-priced tiles, the kinds worn without unlocking, and the runway model wearing what
// the shop selected at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "gameplay/Player.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shop/ShopCell.h"
#include "shop/ShopItemData.h"
#include "shop/ShopUI.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "state/UserProxy.h"
#include "ui/GlobalToast.h"

using namespace Mirova;

namespace
{
// ShownActions reports in this order and knows only these paths, so a new action button has to be
// added here before the tests can notice it.
const std::vector<std::string> kActions = {"panel/btnAd", "panel/btnBuy", "panel/btnSelect",
                                           "panel/btnLocked"};

// Shop, proxies and tiles are looked up on each call instead of being stored, which lets a test
// tear the game down and set it up again between cases.
class ShopUITest : public ShellTest::ContestFormsFixture
{
protected:
    // Reaches the main form itself, so a test needs no call before it. The event log is emptied
    // just before the tap, leaving what the opening logs as the first entries. Gives null if the
    // shop did not open, which callers assert on.
    ShopUI* OpenFromMainForm()
    {
        ReachMainForm();
        TLog::ClearRecentEvents();
        Click(*Form(UIFormType::UIMainForm), "startUI/shopBtn");
        RunUntil([] { return Shop() != nullptr; });
        return Shop();
    }
    static ShopUI* Shop() { return FormAs<ShopUI>(UIFormType::ShopUI); }
    static UserProxy& User() { return *ProxyManager::UserProxy(); }
    static ItemProxy& Items() { return *ProxyManager::ItemProxy(); }
    static ShopProxy& ShopState() { return *ProxyManager::ShopProxy(); }

    // Tiles are named after their item id. One that exists but is hidden counts as missing, so a
    // tile of another tab is not taken for a shown one.
    static ShopCell* Tile(ShopUI& shop, int itemId)
    {
        Engine::SceneObject* node =
            shop.GetSceneObject().Find("panel/gridRoot/grid/item" + std::to_string(itemId));
        return node && node->IsActiveInHierarchy() ? node->GetComponent<ShopCell>() : nullptr;
    }
    // A tap on the tile as the player gives it.
    static ShopCell* Look(ShopUI& shop, int itemId)
    {
        // A missing tile is recorded as a failure and returned as null, without a tap on a path
        // that is not there.
        ShopCell* tile = Tile(shop, itemId);
        EXPECT_NE(tile, nullptr) << "no shown tile for item " << itemId;
        if (tile)
            Click(shop, "panel/gridRoot/grid/item" + std::to_string(itemId));
        return tile;
    }
    // Switches by turning the toggle on, not by a tap. As the tests use them, the tabs are 0 hair,
    // 1 eyebrows, 2 bodies, 3 skins and 4 eyes.
    void Tab(ShopUI& shop, int index)
    {
        auto* toggle = Node(shop, "panel/tabs/tab" + std::to_string(index))->GetComponent<Engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        toggle->SetIsOn(true);
        // Checked right after the toggle, since the category has to change within the same call
        // and not a frame later.
        ASSERT_EQ(shop.selectType(), index);
    }
    // The action buttons shown now, by path.
    static std::vector<std::string> ShownActions(ShopUI& shop)
    {
        std::vector<std::string> shown;
        for (const std::string& path : kActions)
            if (Shown(shop, path))
                shown.push_back(path);
        return shown;
    }
    // The piece of that kind the runway model shows ("" for none).
    static std::string Worn(ClothesType type)
    {
        // Level, player and piece may each be missing; any gap ends in the empty string, so a
        // comparison fails plainly instead of reading through null.
        const PlayerManager* level = PlayerManager::Instance();
        const Player* player = level ? level->currentPlayer() : nullptr;
        const Engine::SceneObject* piece = player ? player->GetShownPiece(type) : nullptr;
        return piece ? piece->GetName() : "";
    }
};
}  // namespace

TEST_F(ShopUITest, TheEntranceOpensTheHairTabWithTheWornHairsTileLookedAt)
{
    // Worn hair other than the first entry, so that the tile is found by the choice, not its place.
    ReachMainForm();
    // The hair is added before it is selected, so the shop opens on a choice the player owns.
    Items().AddItem(503, 1, true);
    User().SetSelectingHair(503);
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->selectType(), 0);
    // The eight hair entries are the items 501 to 508 checked below.
    ASSERT_EQ(shop->allOfTypeShop().size(), 8u);
    for (const auto& entry : shop->allOfTypeShop())
        EXPECT_EQ(entry->shopItemType, ItemType::Hair);
    ASSERT_NE(shop->selectedShopCell(), nullptr);
    EXPECT_EQ(shop->selectedShopCell()->data()->SelectShop()->Id(), 503);
    // Only the worn hair's tile may be toggled; a second toggled tile fails under its own item id.
    for (int item = 501; item <= 508; ++item)
        EXPECT_EQ(Tile(*shop, item)->toggle(), item == 503) << item;
    EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnSelect"});
    EXPECT_EQ(TextOf(*shop, "panel/btnSelect/label"), "Selected");
    EXPECT_EQ(Events("shop_part_click"), (std::vector<Params>{{{"level", "1"}, {"type", "5"}}}));
}

// Covers the exact price, more than the price, and one coin too few: 300 leaves 0, 1000 leaves
// 700, and 299 stays 299 with nothing bought.
TEST_F(ShopUITest, BuyingWithCoinsNeedsThePriceAndLeavesTheRest)
{
    struct Case
    {
        int coins;
        bool bought;
        int coinsAfter;
    };
    // Hair 502 costs 300 coins.
    for (const Case& c : {Case{300, true, 0}, Case{1000, true, 700}, Case{299, false, 299}})
    {
        SCOPED_TRACE(c.coins);
        // The game is restarted by hand so that a purchase does not carry over into the next case.
        // The calls stay paired, because gtest has already run SetUp once and runs TearDown once
        // at the end.
        TearDown();
        SetUp();
        ShopUI* shop = OpenFromMainForm();
        ASSERT_NE(shop, nullptr);
        // Adjusts by the difference from whatever balance the start gave, so each case has exactly
        // its own coins.
        User().AddCoin(c.coins - User().Coin());
        Look(*shop, 502);
        ASSERT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnBuy"});
        EXPECT_EQ(TextOf(*shop, "panel/btnBuy/label"), "300");
        Click(*shop, "panel/btnBuy");
        // A purchase is done when the tap returns, so that case does not wait; a refusal waits for
        // the toast to open.
        RunUntil([&] { return c.bought || Form(UIFormType::GlobalToast) != nullptr; });
        EXPECT_EQ(User().Coin(), c.coinsAfter);
        EXPECT_EQ(Items().HasItem(502), c.bought);
        // 501 is the hair worn at the start, and a refused purchase has to leave it on.
        EXPECT_EQ(User().SelectingHair(), c.bought ? 502 : 501);
        if (c.bought)
        {
            EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnSelect"});
            EXPECT_EQ(TextOf(*shop, "panel/btnSelect/label"), "Selected");
            EXPECT_EQ(Worn(ClothesType::Hair), "hair_shop_2");
            EXPECT_EQ(Events("hair_choose"),
                      (std::vector<Params>{{{"level", "1"}, {"id", "502"}, {"type", "0"}}}));
        }
        else
        {
            auto* toast = FormAs<GlobalToast>(UIFormType::GlobalToast);
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->GetTextLab()->GetText(), "Not Enough Coins!");
            EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnBuy"});
            EXPECT_TRUE(Events("hair_choose").empty());
        }
    }
}

// The price is three ads. The first two only raise the count, with hair 501 still worn; the third
// grants 505 and puts it on without a further tap.
TEST_F(ShopUITest, AdsCountTowardsThePriceAndTheLastOneGrants)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    Look(*shop, 505);  // three ads
    ASSERT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnAd"});
    EXPECT_EQ(TextOf(*shop, "panel/btnAd/label"), "0/3");
    for (const char* shown : {"1/3", "2/3"})
    {
        Click(*shop, "panel/btnAd");
        ads.Settle();
        EXPECT_EQ(TextOf(*shop, "panel/btnAd/label"), shown);
        EXPECT_FALSE(Items().HasItem(505));
        EXPECT_EQ(User().SelectingHair(), 501);
    }
    EXPECT_EQ(ShopState().GetItemAdCnt(505), 2);
    Click(*shop, "panel/btnAd");
    ads.Settle();
    EXPECT_TRUE(Items().HasItem(505));
    // The count is kept at its full 3 after the grant and is not reset.
    EXPECT_EQ(ShopState().GetItemAdCnt(505), 3);
    EXPECT_EQ(User().SelectingHair(), 505);
    EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnSelect"});
    EXPECT_EQ(Worn(ClothesType::Hair), "hair_shop_5");
    EXPECT_EQ(ads.network.LastShown(true), "walk_shop_outfit_unlock_R");
    // Three ads gave three events although the hair was granted only once.
    EXPECT_EQ(Events("hair_choose").size(), 3u);
}

// The first ad already meets the price, so no record is made for 504, unlike the three-ad hair
// whose count stays stored.
TEST_F(ShopUITest, APriceOfOneAdGrantsAtOnceAndKeepsNoCount)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    Look(*shop, 504);
    EXPECT_EQ(TextOf(*shop, "panel/btnAd/label"), "0/1");
    Click(*shop, "panel/btnAd");
    ads.Settle();
    EXPECT_TRUE(Items().HasItem(504));
    EXPECT_EQ(ShopState().GetItemById(504), nullptr);
    EXPECT_EQ(User().SelectingHair(), 504);
}

// A failed ad must not even leave an empty record: the lookup gives null and the label still reads
// 0/3.
TEST_F(ShopUITest, AFailedAdChangesNothing)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    // Has to be set before the ad button is tapped.
    ads.network.failDisplay = true;
    Look(*shop, 505);
    Click(*shop, "panel/btnAd");
    ads.Settle();
    EXPECT_EQ(TextOf(*shop, "panel/btnAd/label"), "0/3");
    EXPECT_EQ(ShopState().GetItemById(505), nullptr);
    EXPECT_FALSE(Items().HasItem(505));
}

// Two ways of showing a level price: the hair tile has a lock in place of its icon and no action
// button, while the body offers a button naming the level.
TEST_F(ShopUITest, ALevelPricedHairIsLockedAndOffersNoButtonWhileABodyShowsItsLevel)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    ShopCell* hair = Look(*shop, 506);  // level 6
    ASSERT_NE(hair, nullptr);
    EXPECT_TRUE(hair->lockedShow());
    EXPECT_TRUE(Shown(*shop, "panel/gridRoot/grid/item506/lockGo"));
    EXPECT_FALSE(Shown(*shop, "panel/gridRoot/grid/item506/icon"));
    // A locked tile can still be looked at; it becomes the selected cell and only the actions stay
    // empty.
    EXPECT_EQ(shop->selectedShopCell(), hair);
    EXPECT_TRUE(ShownActions(*shop).empty());
    // An owned tile is not locked and shows its icon.
    EXPECT_FALSE(Tile(*shop, 501)->lockedShow());
    EXPECT_TRUE(Shown(*shop, "panel/gridRoot/grid/item501/icon"));

    // Goes on in the same open shop, so the locked hair's empty action row has to give way to the
    // body's button.
    Tab(*shop, 2);
    Look(*shop, 304);  // level 12
    EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnLocked"});
    EXPECT_EQ(TextOf(*shop, "panel/btnLocked/label"), "Level 12");
}

// Each case names the getter for its own choice, so one loop can check skin and eyebrow alike.
TEST_F(ShopUITest, SkinsAndEyebrowsAreWornWithoutUnlocking)
{
    struct Case
    {
        int tab;
        int item;
        int (UserProxy::*selection)() const;
    };
    for (const Case& c :
         {Case{3, 204, &UserProxy::SelectingSkin}, Case{1, 404, &UserProxy::SelectingEyebrow}})
    {
        SCOPED_TRACE(c.item);
        TearDown();
        SetUp();
        ShopUI* shop = OpenFromMainForm();
        ASSERT_NE(shop, nullptr);
        Tab(*shop, c.tab);
        // Uses up the full count, whatever it is, so the item is certainly not owned. This comes
        // before the tap, so the action button is chosen for an item the player lacks.
        Items().UseItem(c.item, Items().ItemCount(c.item));  // not owned: no unlock step anyway
        Look(*shop, c.item);
        ASSERT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnSelect"});
        // The label tells the two states apart while the button stays the same: "Select" before it
        // is worn, "Selected" after.
        EXPECT_EQ(TextOf(*shop, "panel/btnSelect/label"), "Select");
        Click(*shop, "panel/btnSelect");
        EXPECT_EQ((User().*c.selection)(), c.item);
        EXPECT_EQ(TextOf(*shop, "panel/btnSelect/label"), "Selected");
    }
}

// Two layouts share one grid: cells of 68 in four columns and cells of 94 in three. The cases go
// from small to large, so the switch back is covered as well.
TEST_F(ShopUITest, SkinAndEyeTabsUseTheSmallTilesInFourColumns)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    auto* grid = Node(*shop, "panel/gridRoot/grid")->GetComponent<Engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    struct Case
    {
        int tab;
        float cell;
        int columns;
        std::size_t entries;
    };
    for (const Case& c : {Case{3, 68, 4, 6}, Case{4, 68, 4, 5}, Case{2, 94, 3, 4}, Case{1, 94, 3, 6}})
    {
        SCOPED_TRACE(c.tab);
        Tab(*shop, c.tab);
        EXPECT_EQ(grid->GetCellSize().x, c.cell);
        EXPECT_EQ(grid->GetConstraintCount(), c.columns);
        EXPECT_EQ(shop->allOfTypeShop().size(), c.entries);
        // The active slots must match the entries of the current tab. Going from six to five to
        // four entries would show slots left over from the tab before.
        EXPECT_EQ(shop->ActiveSlots().Count, static_cast<int>(c.entries));
    }
}

// Bodies ask for the skin placement and eyes for the outfit one, the same that hair uses.
TEST_F(ShopUITest, EachKindAsksForItsOwnRewardedPlacement)
{
    struct Case
    {
        int tab;
        int item;
        const char* placement;
    };
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : {Case{2, 303, "walk_shop_skin_unlock_R"}, Case{4, 603, "walk_shop_outfit_unlock_R"}})
    {
        SCOPED_TRACE(c.item);
        Tab(*shop, c.tab);
        Look(*shop, c.item);
        Click(*shop, "panel/btnAd");
        ads.Settle();
        EXPECT_EQ(ads.network.LastShown(true), c.placement);
        // A count of 1 is kept for both, so neither is granted by its first ad; an item priced at
        // one ad would have no count.
        EXPECT_EQ(ShopState().GetItemAdCnt(c.item), 1);
    }
}

// The event's flag decides whether the worn tile is looked at after the rebuild. Both cases keep
// the hair category with its eight entries.
TEST_F(ShopUITest, TheRefreshEventRebuildsTheCategoryWithOrWithoutTheWornTile)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    // Looks at 502, which is not worn, so that an old selection surviving the refresh would be
    // noticed.
    Look(*shop, 502);
    // False comes first and clears the selection, so the second round has to find worn hair 501
    // from nothing.
    for (bool jumpStart : {false, true})
    {
        SCOPED_TRACE(jumpStart);
        // The listeners run inside this call; the checks follow without a frame in between.
        EventManager::Instance().NotifyEvent(Constant::Event::ShopUIRefresh, {jumpStart});
        EXPECT_EQ(shop->selectType(), 0);
        EXPECT_EQ(shop->allOfTypeShop().size(), 8u);
        if (jumpStart)
        {
            ASSERT_NE(shop->selectedShopCell(), nullptr);
            EXPECT_EQ(shop->selectedShopCell()->data()->SelectShop()->Id(), 501);
            EXPECT_EQ(ShownActions(*shop), std::vector<std::string>{"panel/btnSelect"});
        }
        else
        {
            EXPECT_EQ(shop->selectedShopCell(), nullptr);
            EXPECT_TRUE(ShownActions(*shop).empty());
        }
    }
}

// Leaves the shop on another tab before closing, so that a tab remembered from last time would be
// seen on reopening.
TEST_F(ShopUITest, OpeningAgainStartsOnTheHairTabAndClosingLeavesNoCategory)
{
    ShopUI* shop = OpenFromMainForm();
    ASSERT_NE(shop, nullptr);
    Tab(*shop, 3);
    // A reference that turns null if the object is destroyed, so the closed shop can be asked
    // about without relying on the old pointer.
    Engine::Ref<ShopUI> closed(shop);
    UIExtension::CloseUIForm(*GameEntry::UI, UIFormType::ShopUI);
    RunUntil([] { return Shop() == nullptr; });
    // The instance is kept for the next open; it holds no category meanwhile.
    if (ShopUI* kept = closed.Get())
    {
        // -1 stands for no category, and 0 could not serve because it is the hair tab.
        EXPECT_EQ(kept->selectType(), -1);
    }
    shop = Open<ShopUI>(UIFormType::ShopUI);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->selectType(), 0);
    // Checks the toggles themselves besides the category, since tab 3 could still be lit while the
    // list already shows hair.
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(Node(*shop, "panel/tabs/tab" + std::to_string(tab))->GetComponent<Engine::Toggle>()->IsOn(),
                  tab == 0)
            << tab;
    EXPECT_EQ(shop->allOfTypeShop().front()->shopItemType, ItemType::Hair);
}
