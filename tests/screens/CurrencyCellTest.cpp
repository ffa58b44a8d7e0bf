// The coin display: the currency group loaded into the main form's start screen, its coin cell
// that shows the purse and counts from the change's "before" to its "after" over 0.3 s, the cash
// cell, and the group listening only while its form is open.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ContestFormsFixture.h"
#include "screens/CurrencyCell.h"
#include "screens/CurrencyGroup.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameConstants.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
class CurrencyCellTest : public ShellTest::ContestFormsFixture
{
protected:
    template <class T>
    static T* InMainForm()
    {
        std::vector<T*> found;
        Form(UIFormType::UIMainForm)->GetSceneObject().GetComponentsInChildren(found);
        return found.size() == 1 ? found.front() : nullptr;
    }
    static std::string Shown(const CurrencyCell& cell) { return cell.m_currenty->GetText(); }
    static int ShownNumber(const CurrencyCell& cell) { return std::stoi(Shown(cell)); }
};
}  // namespace

TEST_F(CurrencyCellTest, TheStartScreenShowsThePurseAndCountsUpToANewValue)
{
    ReachMainForm();
    CurrencyCell* cell = InMainForm<CurrencyCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetSceneObject().IsActiveInHierarchy());
    UserProxy& user = *ProxyManager::UserProxy();
    EXPECT_EQ(Shown(*cell), std::to_string(user.Coin()));

    const int before = user.Coin();
    user.AddCoin(300);
    EXPECT_EQ(ShownNumber(*cell), before) << "the count starts at the old value";
    Seconds(0.15);
    const int midway = ShownNumber(*cell);
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, before + 300);
    Seconds(0.2);
    EXPECT_EQ(ShownNumber(*cell), before + 300);

    // Spending counts down the same way.
    user.AddCoin(-100);
    Seconds(0.35);
    EXPECT_EQ(ShownNumber(*cell), before + 200);
}

TEST_F(CurrencyCellTest, TheCountRunsFromTheEventsBeforeToItsAfter)
{
    ReachMainForm();
    CurrencyCell* cell = InMainForm<CurrencyCell>();
    ASSERT_NE(cell, nullptr);
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange,
                                         {std::any(std::vector<int>{10, 20})});
    EXPECT_EQ(Shown(*cell), "10");
    Seconds(0.35);
    EXPECT_EQ(Shown(*cell), "20");
    // A change of a new count before the last one ended starts from its own before.
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange,
                                         {std::any(std::vector<int>{50, 70})});
    Frames(1);
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange, {std::any(std::vector<int>{5, 6})});
    Seconds(0.35);
    EXPECT_EQ(Shown(*cell), "6");
    // Without a {before, after} pair the cell shows the purse.
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange, {std::any(ItemPropId::Cash)});
    EXPECT_EQ(Shown(*cell), std::to_string(ProxyManager::UserProxy()->Coin()));
}

TEST_F(CurrencyCellTest, ACashCellShowsTwoDecimalsAndOtherTypesIgnoreChanges)
{
    ReachMainForm();
    CurrencyCell* cell = InMainForm<CurrencyCell>();
    ASSERT_NE(cell, nullptr);
    cell->m_type = CurrencyCell::TypeCash;
    ProxyManager::UserProxy()->AddCash(1.5);
    EXPECT_EQ(Shown(*cell), "1.50");
    cell->m_type = 2;
    ProxyManager::UserProxy()->AddCoin(40);
    Seconds(0.35);
    EXPECT_EQ(Shown(*cell), "1.50");
}

TEST_F(CurrencyCellTest, TheGroupListensWhileItsFormIsOpen)
{
    ReachMainForm();
    CurrencyGroup* group = InMainForm<CurrencyGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsListening());
    GuiForm* main = Form(UIFormType::UIMainForm);
    UIExtension::CloseUIForm(*GameEntry::UI, *main);
    EXPECT_FALSE(group->IsListening());
}
