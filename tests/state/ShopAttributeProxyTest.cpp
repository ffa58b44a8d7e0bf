// ShopProxy and AttributeProxy over the state fixture: ads watched per item, the dressing-room
// lists, attribute levels, upgrades and prices.
#include "PlayerProxyFixture.h"

#include <climits>

#include "platform/engine/Log.h"
#include "shell/GameConstants.h"

using namespace Mirova;
using namespace TestSupport;

namespace
{

// Tests that do not replace a table run on the shipped content, which is where shop items 502 and
// 601 come from.
class ShopAttributeProxyTest : public PlayerProxyFixture
{
protected:
    // Furniture 801..804; the player owns 802 and 804 from the start.
    void Furniture()
    {
        content.Item = {ItemRow(ItemPropId::Coin, ItemType::Currency), ItemRow(801, ItemType(0)),
                        ItemRow(802, ItemType(0), 1), ItemRow(803, ItemType(0)),
                        ItemRow(804, ItemType(0), 1)};
        content.DressingRoomObjects = {FurnitureRow(801), FurnitureRow(802), FurnitureRow(803),
                                       FurnitureRow(804)};
        // These tables would still name items of the shipped item table, which was replaced above.
        content.UnlockSilently.clear();
        content.UnlockSequence.clear();
    }

    static std::vector<int> Ids(const std::vector<const DRDressingRoomObjects*>& rows)
    {
        std::vector<int> ids;
        for (const DRDressingRoomObjects* row : rows)
            ids.push_back(row->Id());
        return ids;
    }
};

// Shop -------------------------------------------------------------------------------

TEST_F(ShopAttributeProxyTest, AdsWatchedAreCountedPerItemAndSurviveALaunch)
{
    Start();
    EXPECT_EQ(Stored("ShopProxy"), nlohmann::json::parse(R"({"items":[]})"));  // a new model is saved at once
    EXPECT_EQ(shop->GetItemAdCnt(502), 0);
    EXPECT_EQ(shop->GetItemById(502), nullptr);
    shop->LookAdForItem(502);
    shop->LookAdForItem(601);
    // The second ad for 502 raises its existing record, so 502 stays ahead of 601 in the stored
    // list, with a count of 2.
    shop->LookAdForItem(502);
    EXPECT_EQ(shop->GetItemAdCnt(502), 2);
    ASSERT_NE(shop->GetItemById(601), nullptr);
    EXPECT_EQ(shop->GetItemById(601)->adCnt, 1);
    EXPECT_EQ(Stored("ShopProxy"),
              nlohmann::json::parse(R"({"items":[{"itemId":502,"adCnt":2},{"itemId":601,"adCnt":1}]})"));
    // The test calls no save itself, so the counts survive because LookAdForItem() saves them.
    Restart();
    EXPECT_EQ(shop->GetItemAdCnt(502), 2);
}

TEST_F(ShopAttributeProxyTest, AdsForIdsWithoutAShopItemAreRefusedAndLogged)
{
    Start();
    // One valid ad comes first, so the last check shows that the refused ids neither added a
    // record nor changed the one there.
    shop->LookAdForItem(502);
    for (int unknown : {-1, 0, 999999})
    {
        Engine::LogCapture log;
        shop->LookAdForItem(unknown);
        EXPECT_EQ(shop->GetItemById(unknown), nullptr) << unknown;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "LookAdForItem(" + std::to_string(unknown) + "): there is no shop item"))
            << unknown;
    }
    EXPECT_EQ(Stored("ShopProxy"), nlohmann::json::parse(R"({"items":[{"itemId":502,"adCnt":1}]})"));
}

// The stored 2147483647 is INT_MAX; one more would overflow a signed int, so the count has to stop
// there.
TEST_F(ShopAttributeProxyTest, AnAdCountStoredAtTheTopStaysThere)
{
    Install();
    // Has to come between Install() and RegisterProxies(): the proxy reads its model from this
    // store when it is made.
    Settings().SetObject("ShopProxy",
                         nlohmann::json::parse(R"({"items":[{"itemId":502,"adCnt":2147483647}]})"));
    RegisterProxies();
    shop->LookAdForItem(502);
    EXPECT_EQ(shop->GetItemAdCnt(502), INT_MAX);
}

TEST_F(ShopAttributeProxyTest, FurnitureIsSplitByOwnershipAndUnlockingMovesItToTheEnd)
{
    Furniture();
    Start();
    EXPECT_EQ(Ids(shop->unlockDrsObjectList()), (std::vector<int>{802, 804}));
    EXPECT_EQ(Ids(shop->lockDrsObjectList()), (std::vector<int>{801, 803}));
    EXPECT_EQ(shop->dressClothesList().size(), content.DressRoomClothes.size());

    // Unlocking grants the item and moves its row from the locked list to the end of the unlocked
    // one, so 803 follows 804 for the rest of this launch.
    shop->UnlockDressingObject(803);
    EXPECT_TRUE(items->HasItem(803));
    EXPECT_EQ(Ids(shop->unlockDrsObjectList()), (std::vector<int>{802, 804, 803}));
    EXPECT_EQ(Ids(shop->lockDrsObjectList()), (std::vector<int>{801}));

    shop->UnlockDressingObject(802);  // owned already: one more, the lists stay
    EXPECT_EQ(items->ItemCount(802), 2);
    EXPECT_EQ(Ids(shop->unlockDrsObjectList()), (std::vector<int>{802, 804, 803}));

    // The lists are not stored but rebuilt from the table by ownership, which puts 803 between 802
    // and 804.
    Restart();
    EXPECT_EQ(Ids(shop->unlockDrsObjectList()), (std::vector<int>{802, 803, 804}));  // table order again
    EXPECT_EQ(Ids(shop->lockDrsObjectList()), (std::vector<int>{801}));
}

// Attributes -------------------------------------------------------------------------

TEST_F(ShopAttributeProxyTest, ANewPlayerStartsEveryAttributeAtTheConfiguredLevel)
{
    // Set before Start(), which copies `content` into the services; the value applies when no
    // stored model exists yet.
    SetConfigInt("Default.AttributeLevel", 2);
    Start();
    EXPECT_EQ(attributes->CharmLevel(), 2);
    EXPECT_EQ(attributes->ScoreLevel(), 2);
    EXPECT_EQ(attributes->MoodLevel(), 2);
    EXPECT_EQ(Stored("AttributeProxy"),
              nlohmann::json::parse(R"({"charmLevel":2,"scoreLevel":2,"moodLevel":2})"));
}

TEST_F(ShopAttributeProxyTest, UpgradeRaisesOneAttributeAndSaves)
{
    struct Case
    {
        AttributeType attribute;
        int charm, score, mood;
    };
    const Case cases[] = {
        {AttributeType::Mood, 2, 2, 3},
        {AttributeType::Charm, 3, 2, 2},
        {AttributeType::Score, 2, 3, 2},
        {static_cast<AttributeType>(9), 2, 2, 3},  // any other value raises Mood
    };
    SetConfigInt("Default.AttributeLevel", 2);
    for (const Case& c : cases)
    {
        // Each case needs an empty store, or the upgrade saved by the case before would still
        // count.
        FreshInstall();
        attributes->Upgrade(c.attribute);
        const nlohmann::json expected = {
            {"charmLevel", c.charm}, {"scoreLevel", c.score}, {"moodLevel", c.mood}};
        EXPECT_EQ(Stored("AttributeProxy"), expected) << static_cast<int>(c.attribute);
        Restart();
        EXPECT_EQ(attributes->CharmLevel(), c.charm);
        EXPECT_EQ(attributes->ScoreLevel(), c.score);
        EXPECT_EQ(attributes->MoodLevel(), c.mood);
    }
}

// A price is looked up in the row whose id is the current level plus one, in the attribute's own
// column. Charm at 1 reads row 2 and gives 100; score at 2 reads row 3 and gives 300; mood at 3
// finds no row 4, so it is at the top level and its price is -1.
TEST_F(ShopAttributeProxyTest, ThePriceOfTheNextLevelIsTheRowOfThatLevel)
{
    content.Attributes = {AttributeRow(1, 0, 0, 0), AttributeRow(2, 100, 150, 120),
                          AttributeRow(3, 200, 300, 240)};
    Start();
    attributes->SetCharmLevel(1);
    attributes->SetScoreLevel(2);
    attributes->SetMoodLevel(3);
    EXPECT_EQ(attributes->GetUpgradePrice(AttributeType::Charm), 100);
    EXPECT_EQ(attributes->GetUpgradePrice(AttributeType::Score), 300);
    EXPECT_FALSE(attributes->IsMaxLevel(AttributeType::Score));
    EXPECT_TRUE(attributes->IsMaxLevel(AttributeType::Mood));
    EXPECT_EQ(attributes->GetUpgradePrice(AttributeType::Mood), -1);
    // The setters save as well, so mood level 3 is still there after a restart.
    Restart();
    EXPECT_EQ(attributes->MoodLevel(), 3);
}

// One field of the wrong type is enough to reject the stored model: a new one starts from the
// configured level, and the old JSON stays readable under the ".damaged" name.
TEST_F(ShopAttributeProxyTest, ADamagedAttributeModelIsKeptAside)
{
    SetConfigInt("Default.AttributeLevel", 1);
    Install();
    Settings().SetObject("AttributeProxy", nlohmann::json::parse(R"({"charmLevel":[1]})"));
    RegisterProxies();
    EXPECT_EQ(attributes->CharmLevel(), 1);
    EXPECT_EQ(Settings().GetString("AttributeProxy.damaged"), R"({"charmLevel":[1]})");
}

}  // namespace
