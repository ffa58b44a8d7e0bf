// The one-item reward popup over the shipped start scene and its template, opened through the
// message manager: the item's icon and count, the dimmer and the panel coming in, the item put in
// and GamePropChange fired once when it closes, and the click and close actions; quitting while it
// shows keeps the reward.
#include <gtest/gtest.h>

#include <string>

#include "ContestFormsFixture.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SettingsStoreObjects.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "screens/GeneralRewardDialog.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/MessageManager.h"
#include "state/ItemModel.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserModel.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
class GeneralRewardDialogTest : public ShellTest::ContestFormsFixture
{
protected:
    void SetUp() override
    {
        ContestFormsFixture::SetUp();
        // Registered after the base SetUp and taken off before the base TearDown. One test runs
        // this pair by hand, so the two must stay balanced.
        EventManager::Instance().AddEventListener(Constant::Event::GamePropChange, m_Counter);
    }
    void TearDown() override
    {
        // The delegate is a member that captures this fixture, so it must be off the shared event
        // manager before the fixture goes. Adding and removing use the same object.
        EventManager::Instance().RemoveEventListener(Constant::Event::GamePropChange, m_Counter);
        ContestFormsFixture::TearDown();
    }
    static GeneralRewardDialog* Dialog() { return FormAs<GeneralRewardDialog>(UIFormType::GeneralReward); }
    // Waits until the popup is up, as the request may not open it at once. The result of the wait
    // is not checked: on a timeout the function returns null, which callers must test for.
    GeneralRewardDialog* ShowReward(int item, int count, bool mask)
    {
        MessageManager::Instance().GeneralRewardDialog(
            item, count, true, [this] { ++clicks; }, [this] { ++closes; }, mask);
        RunUntil([] { return Dialog() != nullptr; });
        return Dialog();
    }

    // The counters run on over several popups and are not reset by SetUp, so a test that shows two
    // popups expects the sum.
    int propChanges = 0;
    int clicks = 0;
    int closes = 0;

private:
    EventDelegate m_Counter{[this](const EventArgs&) { ++propChanges; }};
};
}  // namespace

TEST_F(GeneralRewardDialogTest, ClosingPutsTheItemInAndFiresGamePropChangeOnce)
{
    ReachMainForm();
    ItemProxy& items = *ProxyManager::ItemProxy();
    // The start count is taken from the proxy, so the test doesn't depend on what a new player
    // owns.
    const int before = items.ItemCount(905);
    GeneralRewardDialog* dialog = ShowReward(905, 2, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "container/textCount"), "+2");
    const auto* icon = Node(*dialog, "container/imgIcon")->GetComponent<Engine::Image>();
    EXPECT_EQ(icon->GetAtlas(), "40008");
    EXPECT_EQ(icon->GetSprite(), "item_prop_5");
    EXPECT_EQ(items.ItemCount(905), before) << "nothing is put in while it shows";
    EXPECT_EQ(propChanges, 0);

    Click(*dialog, "container/btnGet");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(items.ItemCount(905), before + 2);
    EXPECT_EQ(propChanges, 1);
    EXPECT_EQ(Dialog(), nullptr);
    // A few more frames would bring out a second grant or a second event that comes late.
    Frames(3);
    EXPECT_EQ(propChanges, 1);
    EXPECT_EQ(items.ItemCount(905), before + 2);
}

TEST_F(GeneralRewardDialogTest, ThePanelScalesInAndTheDimmerFadesInOnlyWhenAsked)
{
    ReachMainForm();
    for (const bool mask : {true, false})
    {
        SCOPED_TRACE(mask ? "with the mask" : "without the mask");
        GeneralRewardDialog* dialog = ShowReward(2, 10, mask);
        ASSERT_NE(dialog, nullptr);
        const auto* dimmer = Node(*dialog, "Mask")->GetComponent<Engine::Image>();
        const Engine::Transform& panel = Node(*dialog, "container")->GetTransform();
        // Some frames may have passed since the popup opened, so both values are only required to
        // be near their start.
        EXPECT_LT(panel.GetLocalScale().x, 0.2f);
        EXPECT_LT(dimmer->GetColor().a, 0.2f);
        // Both animations must be over after 0.35 s; from then on the values are compared with
        // their end values.
        Seconds(0.35);
        EXPECT_FLOAT_EQ(panel.GetLocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(dimmer->GetColor().a, mask ? GeneralRewardDialog::MaskAlpha : 0.0f);
        EXPECT_EQ(dimmer->GetColor().r, 0.0f);
        // Closes the popup before the next round; otherwise ShowReward would find this one still
        // open and return it. Each close also fires GamePropChange, which gives the 2 expected
        // after the loop.
        dialog->OnClickGet();
    }
    EXPECT_EQ(propChanges, 2);
}

TEST_F(GeneralRewardDialogTest, CoinsWonThisWayReachThePurse)
{
    ReachMainForm();
    UserProxy& user = *ProxyManager::UserProxy();
    const int coins = user.Coin();
    GeneralRewardDialog* dialog = ShowReward(1, 150, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Node(*dialog, "container/imgIcon")->GetComponent<Engine::Image>()->GetSprite(),
              "item_currency_1");
    // The purse is read right after this call with no frame between, so the coins must be added
    // within Close itself.
    dialog->Close();
    EXPECT_EQ(user.Coin(), coins + 150);
    EXPECT_EQ(clicks, 0) << "closing without the button runs no click action";
    EXPECT_EQ(closes, 1);
}

TEST_F(GeneralRewardDialogTest, OpenedWithoutARewardItClosesAndPutsNothingIn)
{
    ReachMainForm();
    // The bare 5 is not a reward object, so the form has nothing to grant and must close by
    // itself.
    ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::GeneralReward, 5));
    Frames(5);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(propChanges, 0);
}

TEST_F(GeneralRewardDialogTest, QuittingWhileItShowsPutsTheItemInBeforeTheServicesGo)
{
    struct Case
    {
        const char* what;
        int item;
        int count;
    };
    for (const Case c : {Case{"a prop", 905, 2}, Case{"coins", 1, 150}})
    {
        SCOPED_TRACE(c.what);
        // The world is gone after each round, so every case starts a new one. The framework's own
        // SetUp and TearDown enclose the loop, which keeps the calls paired.
        TearDown();
        SetUp();
        ReachMainForm();
        // Both start values must be read now, since the proxies go with the world.
        const int items = ProxyManager::ItemProxy()->ItemCount(c.item);
        const int coins = ProxyManager::UserProxy()->Coin();
        ASSERT_NE(ShowReward(c.item, c.count, true), nullptr);

        world.reset();  // the game quits with the popup up

        // A new store opened on the same path sees only what was written to disk, not what the
        // closed game held in memory.
        Engine::SettingsStore saved(DataPath());
        const auto model = saved.GetObject<ItemModel>(ItemProxy::kProxyName);
        ASSERT_TRUE(model.has_value());
        // Stays 0 when the saved list has no entry for the item.
        int stored = 0;
        for (const Item& item : model->items)
            if (item.itemId == c.item)
                stored = item.count;
        EXPECT_EQ(stored, items + c.count);
        const auto user = saved.GetObject<UserModel>(UserProxy::kProxyName);
        ASSERT_TRUE(user.has_value());
        // Coins show up in both models: the count of item 1 and the purse each rise by 150. For
        // the prop the purse must stay as it was.
        EXPECT_EQ(user->Coin, coins + (c.item == 1 ? c.count : 0));
    }
}
