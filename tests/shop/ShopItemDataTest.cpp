// ShopItemData over the registered proxies: what one shop entry shows as ownership, prices and
// the worn choice change.
#include "state/PlayerProxyFixture.h"

#include "shell/GameConstants.h"
#include "shop/ShopItemData.h"

using namespace Mirova;
using namespace TestSupport;

namespace
{

// The helpers return entries held by the user proxy, so a change made through the item, theme or
// user proxy is seen through the same reference without fetching it again.
class ShopItemDataTest : public PlayerProxyFixture
{
protected:
    // Theme 4 sells outfits 141 (coins) and 142 (level); hair 551 (ads) and 552 (level);
    // the player owns 142 and 551 from the start.
    void SetUp() override
    {
        // The base set-up comes first, then the rows replace its content, and Start comes last so
        // that the proxies come up over these rows.
        PlayerProxyFixture::SetUp();
        // The third argument is the amount owned at the start, which is why 142 and 551 carry a 1.
        // The fourth, where given, is the texture id a hair entry answers with.
        content.Item = {ItemRow(ItemPropId::Coin, ItemType::Currency),
                        ItemRow(141, ItemType::Clothes),
                        ItemRow(142, ItemType::Clothes, 1),
                        ItemRow(551, ItemType::Hair, 1, 42551),
                        ItemRow(552, ItemType::Hair, 0, 42552),
                        ItemRow(102, ItemType::Clothes)};
        // The fourth argument is the theme the row is sold under. Hair has -1, so its entries have
        // no theme row.
        content.Shop = {ShopRow(141, ItemType::Clothes, 1, 4, ClothesCostType::Coin, 500),
                        ShopRow(142, ItemType::Clothes, 2, 4, ClothesCostType::Level, 6),
                        ShopRow(551, ItemType::Hair, 3, -1, ClothesCostType::Ad, 3),
                        ShopRow(552, ItemType::Hair, 4, -1, ClothesCostType::Level, 8),
                        ShopRow(102, ItemType::Clothes, 5, 1)};
        content.Theme = {ThemeRow(1, 1, 43001), ThemeRow(4, 2, 43004)};
        content.BodyParts = {BodyPartRow(401, 4, 141), BodyPartRow(402, 4, 142)};
        // Both unlock lists are emptied, so ownership comes from the item rows alone.
        content.UnlockSilently.clear();
        content.UnlockSequence.clear();
        // Makes 551 the hair worn at the start, which the hair test expects as its first
        // selection.
        SetConfigInt("Default.HairItem", 551);
        Start();
    }

    ShopItemData& Outfit() { return *user->GetShopItemByTheme(4); }
    // Entries follow the order of the shop rows: 0 is hair 551 and 1 is hair 552.
    ShopItemData& Hair(std::size_t i) { return *user->GetShopItemDataByType(ItemType::Hair).at(i); }
};

// HasItem asks about the chosen piece only, IsUnlock about all pieces of the theme. With 142 owned
// and 141 not, the first is true and the second false.
TEST_F(ShopItemDataTest, AThemedOutfitIsUnlockedOnlyWhenEveryPieceIsOwned)
{
    ShopItemData& outfit = Outfit();
    outfit.CheckShopIndex();  // the theme's choice is its first owned piece, 142
    EXPECT_EQ(outfit.shopIndex(), 1);
    EXPECT_EQ(outfit.SelectShop()->Id(), 142);
    EXPECT_TRUE(outfit.HasItem());
    EXPECT_EQ(outfit.CostType(), static_cast<int>(ClothesCostType::Level));
    EXPECT_EQ(outfit.CostValue(), 6);
    EXPECT_FALSE(outfit.IsUnlock());
    EXPECT_TRUE(outfit.IsUnLockShow());  // a piece is owned
    EXPECT_EQ(outfit.TextureAssetId(), 43004);
    // The icon comes from the first row, 141, even though index 1 is chosen at this point.
    EXPECT_EQ(outfit.IconName(), "icon_141");

    outfit.SetShopIndex(0);
    EXPECT_FALSE(outfit.HasItem());
    EXPECT_TRUE(outfit.IsUnLockShow());  // coin price
    // 142 was owned already, so adding 141 completes the theme.
    items->AddItem(141);
    EXPECT_TRUE(outfit.IsUnlock());

    // Without a tag the theme's choice is -1, and CheckShopIndex falls back to the first row
    // instead of keeping an old index.
    themes->ClearThemeTag(4);
    outfit.CheckShopIndex();
    EXPECT_EQ(outfit.shopIndex(), 0);  // no piece matches -1
}

// Two rows allow the indices 0 and 1. Anything lower becomes 0 and anything higher becomes 1, so
// -4 gives 0 and 99 gives 1.
TEST_F(ShopItemDataTest, TheIndexStaysWithinTheRows)
{
    ShopItemData& outfit = Outfit();
    const std::vector<std::pair<int, int>> cases = {{-4, 0}, {0, 0}, {1, 1}, {2, 1}, {99, 1}};
    for (const auto& [set, expected] : cases)
    {
        outfit.SetShopIndex(set);
        EXPECT_EQ(outfit.shopIndex(), expected) << set;
    }
}

// A hair entry has a single row, so its state depends on owning that item and on the selected
// hair. Selecting 552 therefore also takes the selection from 551.
TEST_F(ShopItemDataTest, HairEntriesFollowOwnershipAndTheSelectedHair)
{
    ShopItemData& adHair = Hair(0);
    ShopItemData& levelHair = Hair(1);
    EXPECT_TRUE(adHair.IsUnlock());
    EXPECT_TRUE(adHair.Selected());
    EXPECT_EQ(adHair.TextureAssetId(), 42551);
    EXPECT_EQ(adHair.dRTheme(), nullptr);
    EXPECT_FALSE(levelHair.IsUnLockShow());  // a level price not reached shows a lock
    EXPECT_FALSE(levelHair.Selected());

    // Once owned, the level price of 8 no longer matters and the lock is gone.
    items->AddItem(552);
    user->SetSelectingHair(552);
    EXPECT_TRUE(levelHair.IsUnLockShow());
    EXPECT_TRUE(levelHair.Selected());
    EXPECT_FALSE(adHair.Selected());
    // With one row every index ends at 0, and the check after it leaves it there.
    levelHair.SetShopIndex(3);
    levelHair.CheckShopIndex();
    EXPECT_EQ(levelHair.shopIndex(), 0);
}

// Owning a piece does not make an outfit worn: theme 4 is not selected although 142 is owned,
// while theme 1, which sells 102, is.
TEST_F(ShopItemDataTest, OnlyTheDefaultOutfitCountsAsWornAmongClothes)
{
    EXPECT_FALSE(Outfit().Selected());
    ShopItemData* beach = user->GetShopItemByTheme(1).get();
    ASSERT_NE(beach, nullptr);
    EXPECT_TRUE(beach->Selected());
}

// An entry with no rows must not look one up. The index stays 0 rather than becoming -1, the last
// index of an empty list, and each answer is null, zero, empty or false.
TEST_F(ShopItemDataTest, AnEmptyEntryAnswersSafely)
{
    ShopItemData empty(3, ItemType::Clothes);
    empty.SetShopIndex(2);
    EXPECT_EQ(empty.shopIndex(), 0);
    EXPECT_EQ(empty.SelectShop(), nullptr);
    EXPECT_EQ(empty.CostType(), 0);
    EXPECT_EQ(empty.CostValue(), 0);
    EXPECT_FALSE(empty.HasItem());
    EXPECT_FALSE(empty.IsUnlock());
    EXPECT_FALSE(empty.IsUnLockShow());
    EXPECT_EQ(empty.IconName(), "");
    EXPECT_EQ(empty.TextureAssetId(), 0);
    EXPECT_FALSE(empty.Selected());
    empty.CheckShopIndex();
    EXPECT_EQ(empty.shopIndex(), 0);
}

}  // namespace
