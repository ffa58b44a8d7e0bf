// ItemProxy over the state fixture: default grants, currency items, unknown ids, using items up,
// a second launch and a damaged stored model.
#include "PlayerProxyFixture.h"

#include <climits>

#include "platform/engine/Log.h"
#include "shell/GameConstants.h"

using namespace Mirova;
using TestSupport::ItemRow;

namespace
{

// Checks how item counts are granted, changed and saved, using a five-row table small enough to
// compare the stored JSON whole. Each test shrinks the table first, then starts the proxies, acts
// on them and compares memory with the settings. Restart brings the proxies up again from what was
// saved, which separates saved changes from those held only in memory.
class ItemProxyTest : public TestSupport::PlayerProxyFixture
{
protected:
    // Item A (10) comes with one by default, B (11) with none; the currencies carry no default.
    void SmallItemTable()
    {
        // This has to run before Start or Install, since the default grants are made from the
        // table at registration. Items 10 and 12 get counts 1 and 2; the others get no record at
        // all.
        content.Item = {ItemRow(ItemPropId::Coin, ItemType::Currency),
                        ItemRow(ItemPropId::Cash, ItemType::Currency), ItemRow(10, ItemType::Clothes, 1),
                        ItemRow(11, ItemType::Clothes, 0), ItemRow(12, ItemType::Hair, 2)};
        content.UnlockSilently.clear();
        content.UnlockSequence.clear();
    }
};

TEST_F(ItemProxyTest, FirstStartGrantsEachDefaultCountOnceAndKeepsItOnTheNextLaunch)
{
    SmallItemTable();
    Start();
    EXPECT_EQ(Stored("ItemProxy1"),
              nlohmann::json::parse(R"({"items":[{"itemId":10,"count":1},{"itemId":12,"count":2}]})"));
    EXPECT_TRUE(items->HasItem(10));
    EXPECT_FALSE(items->HasItem(11));
    EXPECT_EQ(items->GetItem(11), nullptr);
    EXPECT_EQ(items->ItemCount(12), 2);

    items->AddItem(11, 3);
    Restart();
    // Item 10 still has 1, where a second grant would have made it 2. Item 11 comes last because
    // records keep the order in which they were added, not table order.
    EXPECT_EQ(Stored("ItemProxy1"),
              nlohmann::json::parse(
                  R"({"items":[{"itemId":10,"count":1},{"itemId":12,"count":2},{"itemId":11,"count":3}]})"));
}

TEST_F(ItemProxyTest, CurrencyItemsAlsoCreditTheBalance)
{
    SmallItemTable();
    // The starting balance must be set before Start. The 300 coins belong to the user only, so
    // after adding 50 the item count is 50 while the balance is 350.
    SetConfigInt("Default.Coin", 300);
    Start();

    ASSERT_TRUE(items->AddItem(ItemPropId::Coin, 50, true));
    EXPECT_EQ(items->ItemCount(ItemPropId::Coin), 50);
    EXPECT_EQ(user->Coin(), 350);
    ASSERT_EQ(events203.size(), 1u);
    // The event for coins carries the old and new balance as a vector, while the one for cash
    // carries the item id as an int. The cast needs the exact type and throws on a different one.
    EXPECT_EQ(std::any_cast<std::vector<int>>(events203[0].at(0)), (std::vector<int>{300, 350}));

    ASSERT_TRUE(items->AddItem(ItemPropId::Cash, 2, true));
    EXPECT_DOUBLE_EQ(user->Cash(), 2.0);
    ASSERT_EQ(events203.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(events203[1].at(0)), ItemPropId::Cash);

    Restart();
    // Loading the stored coin item does not credit it again, which would give 400.
    EXPECT_EQ(user->Coin(), 350);
    EXPECT_EQ(items->ItemCount(ItemPropId::Coin), 50);
}

TEST_F(ItemProxyTest, CurrencyItemBeforeTheUserProxyIsRecordedAndTheMissingCreditLogged)
{
    SmallItemTable();
    Install();
    // Only the item proxy is registered, so there is no user balance to credit. The item is still
    // counted and the call still succeeds; the log is the only sign of the lost credit.
    auto alone = std::make_shared<ItemProxy>();
    ProxyManager::Instance().RegisterProxy(alone);
    Engine::LogCapture log;
    EXPECT_TRUE(alone->AddItem(ItemPropId::Coin, 5));
    EXPECT_EQ(alone->ItemCount(ItemPropId::Coin), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not credited"));
}

TEST_F(ItemProxyTest, AnUnknownItemIsRefusedAndNothingIsSaved)
{
    SmallItemTable();
    Start();
    // The whole file text is compared, so a write that changed anything would show, even outside
    // the item model.
    const std::string before = SettingsFileText();
    EXPECT_FALSE(items->AddItem(999, 1, true));
    EXPECT_FALSE(items->UseItem(999));
    EXPECT_EQ(items->GetItem(999), nullptr);
    EXPECT_EQ(SettingsFileText(), before);
}

TEST_F(ItemProxyTest, AddWithoutSaveChangesMemoryOnlyAndAddItemsSavesTheBatch)
{
    SmallItemTable();
    Start();
    const std::string before = SettingsFileText();
    EXPECT_TRUE(items->AddItem(11, 1, false));
    EXPECT_TRUE(items->HasItem(11));
    EXPECT_EQ(SettingsFileText(), before);

    // Item 11 appears twice and is added twice, from 1 to 3, and item 10 goes from 1 to 2. The
    // unknown 999 does not stop the batch from being saved.
    const int ids[] = {11, 10, 11, 999};
    items->AddItems(ids);
    EXPECT_EQ(items->ItemCount(11), 3);
    EXPECT_EQ(items->ItemCount(10), 2);
    EXPECT_NE(SettingsFileText(), before);
    Restart();
    // The count of 3 includes the earlier unsaved addition, because saving writes the whole model
    // and not just the batch.
    EXPECT_EQ(items->ItemCount(11), 3);
}

TEST_F(ItemProxyTest, UsingUpAnItemKeepsItsRecordAtZeroAndMayGoBelow)
{
    SmallItemTable();
    Start();
    EXPECT_TRUE(items->UseItem(10, 1));
    EXPECT_FALSE(items->HasItem(10));
    // A record at zero still exists, so GetItem finds it while HasItem says no. Callers must not
    // treat a found record as an owned item.
    ASSERT_NE(items->GetItem(10), nullptr);
    EXPECT_EQ(items->ItemCount(10), 0);
    EXPECT_FALSE(items->UseItem(11));  // in the table, no record
    // Using 5 of 2 is allowed and leaves -3; nothing stops the count at zero.
    EXPECT_TRUE(items->UseItem(12, 5));
    EXPECT_EQ(items->ItemCount(12), -3);
    EXPECT_EQ(Stored("ItemProxy1")["items"][0], nlohmann::json::parse(R"({"itemId":10,"count":0})"));
}

TEST_F(ItemProxyTest, ADamagedStoredModelIsKeptAsideAndANewOneUsed)
{
    SmallItemTable();
    Install();
    // The bad model is planted between Install and RegisterProxies, because registration is what
    // reads it.
    Settings().SetObject("ItemProxy1", nlohmann::json::parse(R"({"items":"not a list"})"));
    Engine::LogCapture log;
    RegisterProxies();
    EXPECT_EQ(Stored("ItemProxy1"),
              nlohmann::json::parse(R"({"items":[{"itemId":10,"count":1},{"itemId":12,"count":2}]})"));
    EXPECT_EQ(Settings().GetString("ItemProxy1.damaged"), R"({"items":"not a list"})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ItemProxy1.damaged"));

    Restart();
    // The second launch reads a good model and must leave the copy set aside earlier untouched.
    EXPECT_EQ(Settings().GetString("ItemProxy1.damaged"), R"({"items":"not a list"})");
    EXPECT_EQ(items->ItemCount(10), 1);
}

}  // namespace
