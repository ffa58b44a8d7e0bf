// The attack list after a won level over the shipped templates: the offer's draw rules, the 3 s
// countdown sending the first prop, a tap sending once, an ad that stops the countdown until it
// closes, and the unlock by ad that sends its prop at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoostsFixture.h"
#include "data/rows/DRGameProp.h"
#include "gameplay/Player.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/DataTableComponent.h"
#include "screens/GamePropItem.h"
#include "screens/GamePropsInnerUI.h"
#include "state/ItemProxy.h"

using namespace Mirova;

namespace
{
// Both ends are included, so Ids(901, 911) gives 11 ids; a start above the end gives an empty
// list.
std::vector<int> Ids(int from, int to)
{
    std::vector<int> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}
}  // namespace

TEST(GamePropsInnerUIDrawTest, TheOfferFollowsTheDrawRules)
{
    struct Case
    {
        const char* name;
        std::vector<int> props;
        std::set<int> owned;
        int lastUsed;
        std::size_t shown;
        std::size_t ownedShown;  // owned props among those shown
        bool lastFirst;          // the last-used prop leads
    };
    // Four places are filled where the props allow it. In the sixth case 901 to 904 are owned and
    // only 905 is not: 902 leads as the last used, two of the other three owned props follow and
    // 905 ends the list, which makes three owned of four. An unowned last-used prop gets no lead,
    // as in the fourth case with 907, and then a single owned prop is shown.
    const std::vector<Case> cases{
        {"one owned: it, then three others", Ids(901, 911), {903}, 901, 4, 1, false},
        {"one owned and last used", Ids(901, 911), {901}, 901, 4, 1, true},
        {"two owned, two or more others: last used, one owned, two others",
         Ids(901, 911),
         {901, 902, 905},
         905,
         4,
         2,
         true},
        {"last used not owned: one random owned, then others",
         Ids(901, 911),
         {901, 902, 905},
         907,
         4,
         1,
         false},
        {"no owned: four others", Ids(901, 911), {}, 901, 4, 0, false},
        {"many owned, one other: last used, two owned, the other",
         Ids(901, 905),
         {901, 902, 903, 904},
         902,
         4,
         3,
         true},
        {"all owned: last used and three owned", Ids(901, 905), {901, 902, 903, 904, 905}, 904, 4, 4, true},
        {"too few props: what there is", Ids(901, 903), {}, 901, 3, 0, false},
    };
    // The draw is random, so the checks cover size, order and membership and not exact lists.
    // Eight cases with five seeds make 40 draws.
    for (const Case& c : cases)
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u})
        {
            // A new generator for each draw makes the result depend on its seed alone and not on
            // the cases run before.
            Engine::Random random(seed);
            const std::vector<int> offer = GamePropsInnerUI::DrawOffer(
                c.props, [&](int id) { return c.owned.count(id) > 0; }, c.lastUsed, random);
            // Stops the test on a wrong size, since front() further down needs an offer that is
            // not empty.
            ASSERT_EQ(offer.size(), c.shown) << c.name;
            // The set drops repeated ids, so it is smaller than the offer when a prop was drawn
            // twice.
            EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), offer.size())
                << c.name << ": distinct";
            const auto owned = [&](int id) { return c.owned.count(id) > 0; };
            EXPECT_EQ(static_cast<std::size_t>(std::count_if(offer.begin(), offer.end(), owned)),
                      c.ownedShown)
                << c.name;
            // Owned props come before the others.
            EXPECT_TRUE(std::is_partitioned(offer.begin(), offer.end(), owned)) << c.name;
            // When the flag is false nothing is checked about who leads; the last-used prop may
            // then be unowned or simply not the one drawn.
            if (c.lastFirst)
            {
                EXPECT_EQ(offer.front(), c.lastUsed) << c.name;
            }
            for (int id : offer)
                EXPECT_NE(std::find(c.props.begin(), c.props.end(), id), c.props.end()) << c.name;
        }
}

namespace
{
class GamePropsInnerUITest : public BoostsTest::BoostsFixture
{
protected:
    // A level at level 2, won at its end: the attack list is up.
    // `prepare` runs on the start screen, before the level starts.
    void ReachAttackList(const std::function<void()>& prepare = {})
    {
        ReachMainForm(2);
        if (prepare)
            prepare();
        MainForm()->OnTapScreen();
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void and
        // hands nothing back; tests read the list through List() and Cells().
        ASSERT_TRUE(RunUntil([&] { return Level()->isGameStart(); }, 200));
        // The points must be in before LevelEnd, which ends the level with the score it finds;
        // with them the level counts as won.
        Level()->AddPlayerScore(100);
        Level()->LevelEnd();
        ASSERT_TRUE(RunUntil([&] { return List().GetSceneObject().IsActiveSelf(); }, 1200));
    }
    static GamePropsInnerUI& List() { return *MainForm()->GamePropUI(); }
    static Engine::SceneObject& ListRoot() { return List().GetSceneObject(); }
    // The cells come in slot order, so index 0 is the prop that leads the offer and that the
    // countdown sends.
    static std::vector<GamePropItem*> Cells()
    {
        std::vector<GamePropItem*> cells;
        for (int i = 0; i < List().Slots().Count; ++i)
            cells.push_back(List().Slots().GetSlot(i));
        return cells;
    }
    // The attack type the winner plays, once a prop was sent.
    static int AttackType()
    {
        const auto* animator =
            Level()->currentPlayer()->GetSceneObject().GetComponentInChildren<Engine::Animator>();
        // Without an Animator under the winner the answer is -1 and no null pointer is followed.
        return animator ? animator->GetInteger("AttackType") : -1;
    }
    static const DRGameProp& Prop(int id)
    {
        return *GameEntry::DataTable->GetDataTable<DRGameProp>()->GetDataRow(id);
    }
    // Ownership is asked at the moment of the call, so a cell changes sides once its prop is
    // unlocked. The result is null when no cell matches, and callers must check it.
    static GamePropItem* CellOf(bool owned)
    {
        for (GamePropItem* cell : Cells())
            if (ProxyManager::ItemProxy()->HasItem(cell->Prop()->Id()) == owned)
                return cell;
        return nullptr;
    }
    // The countdown is drawn through the fill's width, which starts at ProcessWidth and shrinks as
    // time runs.
    float BarWidth()
    {
        return Node(ListRoot(), "panel/bar/fill").GetComponent<Engine::RectTransform>()->GetSizeDelta().x;
    }
};
}  // namespace

TEST_F(GamePropsInnerUITest, LeftAloneForThreeSecondsTheListSendsTheLastUsedProp)
{
    ReachAttackList(
        []
        {
            // Both steps are needed: a last-used prop leads the offer only if the player also owns
            // it.
            ProxyManager::ItemProxy()->AddItem(905, 1, true);
            User().SetSelectingAni(905);
        });
    const ItemProxy& items = *ProxyManager::ItemProxy();
    ASSERT_EQ(Cells().size(), 4u);
    EXPECT_EQ(Cells()[0]->Prop()->Id(), 905) << "the last-used prop leads";
    EXPECT_TRUE(Cells()[0]->IsSelected());
    EXPECT_EQ(List().SelectingMove(), 905);
    for (GamePropItem* cell : Cells())
    {
        const std::string path = "panel/grid/" + cell->GetSceneObject().GetName();
        // Only props the player doesn't own carry the ad button.
        EXPECT_EQ(Node(ListRoot(), path + "/buttonAd").IsActiveSelf(), !items.HasItem(cell->Prop()->Id()));
        EXPECT_EQ(Node(ListRoot(), path + "/imageIcon").GetComponent<Engine::Image>()->GetSprite(),
                  cell->Prop()->PropIcon);
    }
    EXPECT_EQ(BarWidth(), GamePropsInnerUI::ProcessWidth);

    Seconds(1.5);
    // Half of the 3 s has passed, so half the width is left; the tolerance of 8 allows for time
    // moving in whole frames.
    EXPECT_NEAR(BarWidth(), GamePropsInnerUI::ProcessWidth / 2, 8.0f) << "the bar runs down";
    // The checks stand on both sides of the 3 s mark: 1.5 + 1.3 = 2.8 s is too early to send, and
    // another 0.3 s makes 3.1 s.
    Seconds(1.3);
    EXPECT_FALSE(List().IsSended());
    EXPECT_TRUE(ListRoot().IsActiveSelf());
    Seconds(0.3);
    EXPECT_TRUE(List().IsSended());
    EXPECT_FALSE(ListRoot().IsActiveSelf()) << "sent, the list hides";
    EXPECT_EQ(AttackType(), Prop(905).Type);
    EXPECT_EQ(User().Level(), 3) << "the level was won";
}

TEST_F(GamePropsInnerUITest, ATapOnAnOwnedPropSendsItOnceAndMakesItTheLastUsed)
{
    ReachAttackList([] { ProxyManager::ItemProxy()->AddItem(907, 1, true); });
    // Owned: 901 (the start) and 907; two or more others, so the offer is 901, 907 and two others.
    ASSERT_EQ(Cells().size(), 4u);
    // Cell 1 is not the preselected one, so finding 907 sent later proves that the tap chose it
    // and not the countdown.
    ASSERT_EQ(Cells()[1]->Prop()->Id(), 907);
    // One second leaves about two on the countdown, so the send that follows can only come from
    // the tap.
    Seconds(1);
    ASSERT_TRUE(Tap(ListRoot(), "panel/grid/" + Cells()[1]->GetSceneObject().GetName()));
    EXPECT_TRUE(List().IsSended());
    EXPECT_FALSE(ListRoot().IsActiveSelf());
    EXPECT_EQ(User().SelectingAni(), 907);
    EXPECT_EQ(AttackType(), Prop(907).Type);
    EXPECT_EQ(User().Level(), 3);

    List().SendPlaySettlementAni(901);  // a second send is ignored
    // Four seconds is longer than the whole countdown, so a timer still running after the tap
    // would have sent again by now.
    Seconds(4);
    EXPECT_EQ(User().Level(), 3) << "the level was settled once";
    EXPECT_EQ(User().SelectingAni(), 907);
}

TEST_F(GamePropsInnerUITest, AnAdOpenedFromTheListStopsTheCountdownUntilItCloses)
{
    // The ad shows at once and stays until the test closes it, without a reward.
    AdTextCallBack closeAd;
    // The replacement is in place before the list appears. It reports the ad as shown, keeps the
    // close callback for the test to call and drops the reward and fail callbacks, so no prop can
    // be granted.
    GamePropItem::ShowRewardedAd = [&](std::string_view, const AdTextCallBack& shown, const AdTextCallBack&,
                                       const AdTextCallBack& close, const AdRewardCallBack&,
                                       const AdFailCallBack&)
    {
        if (shown)
            shown("walk_level_unlock_pk_R");
        closeAd = close;
    };
    ReachAttackList();
    GamePropItem* locked = CellOf(false);
    ASSERT_NE(locked, nullptr);
    Seconds(1);
    ASSERT_TRUE(Tap(ListRoot(), "panel/grid/" + locked->GetSceneObject().GetName()));
    ads.Settle();
    EXPECT_TRUE(List().IsAd());
    // ShowToggle is the time left in seconds, about 2 here after one of the 3 seconds has run.
    const float left = List().ShowToggle();
    // Longer than the full 3 s countdown, so a countdown that kept running would have sent by now.
    Seconds(5);
    EXPECT_FALSE(List().IsSended()) << "nothing is sent while the ad shows";
    EXPECT_EQ(List().ShowToggle(), left);
    EXPECT_TRUE(ListRoot().IsActiveSelf());

    // Shows that the tap reached the replaced ad call before the stored callback is used.
    ASSERT_TRUE(closeAd);
    closeAd("walk_level_unlock_pk_R");
    EXPECT_FALSE(List().IsAd());
    // Stops 0.2 s short of the end; the 0.4 s that follow then pass it by 0.2 s.
    Seconds(left - 0.2);
    EXPECT_FALSE(List().IsSended()) << "the countdown goes on from where it stood";
    Seconds(0.4);
    EXPECT_TRUE(List().IsSended());
    // A tap that ends without a reward leaves the selection alone, so the countdown still sends
    // 901 and not the tapped prop.
    EXPECT_EQ(AttackType(), Prop(901).Type) << "the first prop, the player's own";
    EXPECT_FALSE(ProxyManager::ItemProxy()->HasItem(locked->Prop()->Id())) << "no reward, no prop";
}

TEST_F(GamePropsInnerUITest, UnlockingAPropByAdSendsItAtOnce)
{
    ReachAttackList();
    GamePropItem* locked = CellOf(false);
    ASSERT_NE(locked, nullptr);
    // The id and the cell are kept from before the tap, because CellOf(false) would no longer find
    // this cell once its prop is owned.
    const int id = locked->Prop()->Id();
    // Empties the recent events first, so the exact list compared at the end holds only what this
    // tap logged.
    TLog::ClearRecentEvents();
    ASSERT_TRUE(Tap(ListRoot(), "panel/grid/" + locked->GetSceneObject().GetName()));
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_unlock_pk_R");
    EXPECT_TRUE(ProxyManager::ItemProxy()->HasItem(id));
    EXPECT_EQ(User().SelectingAni(), id);
    EXPECT_TRUE(List().IsSended());
    EXPECT_FALSE(List().IsAd()) << "the ad closed";
    EXPECT_FALSE(ListRoot().IsActiveSelf());
    EXPECT_EQ(AttackType(), Prop(id).Type);
    EXPECT_FALSE(
        Node(ListRoot(), "panel/grid/" + locked->GetSceneObject().GetName() + "/buttonAd").IsActiveSelf());
    EXPECT_TRUE(locked->IsSelected());
    // The event names level 2, the one just played, although a sent prop moves the player on to
    // level 3.
    EXPECT_EQ(Events("action_unlock"),
              (std::vector<std::vector<std::string>>{{"type=" + Prop(id).Name, "level=2"}}));
}
