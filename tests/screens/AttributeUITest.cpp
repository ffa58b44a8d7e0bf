// The attribute panel of the start screen over the shipped templates: upgrades paid with coins or
// by ad, the emojis and the clothes-change effect they play, the highest level's inert look, and
// the looks following the coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoostsFixture.h"
#include "gameplay/Player.h"
#include "platform/engine/ParticleSystem.h"
#include "screens/AttributeButton.h"
#include "screens/AttributeUI.h"
#include "screens/EmojiIcon.h"
#include "state/AttributeProxy.h"

using namespace Mirova;

namespace
{
// Drives the three attribute buttons of the start panel and checks the level, coins, labels,
// emojis, particles and analytics that follow. Each test first reaches the main form at level 2
// and then brings the coin balance to a chosen total, because that balance decides whether a
// button offers its coin price or an ad. The helpers look widgets, particles and emojis up again
// at each call, so a check reads the state after the last tap. Recorded events are cleared before
// the taps whose events are compared in detail.
class AttributeUITest : public BoostsTest::BoostsFixture
{
protected:
    static constexpr std::string_view kPanel = "startUI/attributeLoader/AttributeUI";

    Engine::SceneObject& Panel() { return Node(MainForm()->GetSceneObject(), kPanel); }
    static AttributeProxy& Attributes() { return *ProxyManager::AttributeProxy(); }
    // The result serves both as the name of the button's object under the panel and as its
    // expected title. A value other than Charm or Score gives "Mood".
    static std::string Name(AttributeType type)
    {
        return type == AttributeType::Charm ? "Charm" : type == AttributeType::Score ? "Score" : "Mood";
    }
    // Reads the look's own active flag, which ignores hidden parents, so a test that cares whether
    // the panel itself can be seen must check that separately.
    bool Shown(AttributeType type, std::string_view look)
    {
        return Node(Panel(), Name(type) + "/" + std::string(look)).IsActiveSelf();
    }
    // Counts the EmojiIcon components below the FloatRoot form. That form must be open, as the
    // pointer to it is used without a check.
    std::size_t EmojisFlying()
    {
        std::vector<EmojiIcon*> found;
        UIExtension::GetUIForm(*GameEntry::UI, UIFormType::FloatRoot)
            ->GetSceneObject()
            .GetComponentsInChildren(found);
        return found.size();
    }
    // Gives an empty list when the player has no clothes-change effect set.
    static std::vector<Engine::ParticleSystem*> EffectParticles()
    {
        std::vector<Engine::ParticleSystem*> systems;
        if (Engine::SceneObject* effect = Level()->currentPlayer()->changeClothesEffect.Get())
            effect->GetComponentsInChildren(systems, true);
        return systems;
    }
    // The clothes-change effect of the player's model plays.
    static bool EffectShown()
    {
        const std::vector<Engine::ParticleSystem*> systems = EffectParticles();
        // The empty check is needed because all_of is true for an empty range: a missing effect
        // would otherwise count as a playing one.
        return !systems.empty() &&
               std::all_of(systems.begin(), systems.end(),
                           [](const Engine::ParticleSystem* p) { return p->IsPlaying(); });
    }
    static void HideEffect()
    {
        for (Engine::ParticleSystem* system : EffectParticles())
            system->Stop();
    }
};
}  // namespace

TEST_F(AttributeUITest, FromLevelTwoThePanelShowsEachAttributesTitleLevelAndPrice)
{
    ReachMainForm(2);
    ASSERT_TRUE(Panel().IsActiveInHierarchy());
    // AddCoin takes a difference, not a total: with 300 coins held this adds 99700 and leaves
    // 100000, enough for the coin look on all three buttons.
    User().AddCoin(100000 - User().Coin());
    struct Case
    {
        AttributeType type;
        const char* title;
    };
    for (const Case c : {Case{AttributeType::Charm, "Charm"}, Case{AttributeType::Score, "Score"},
                         Case{AttributeType::Mood, "Mood"}})
    {
        EXPECT_EQ(TextOf(Panel(), Name(c.type) + "/attrTitle"), c.title);
        EXPECT_EQ(TextOf(Panel(), Name(c.type) + "/attrLevel"),
                  "Lv. " + std::to_string(Attributes().GetLevel(c.type)));
        EXPECT_TRUE(Shown(c.type, "coinObj"));
        EXPECT_FALSE(Shown(c.type, "freeObj"));
        EXPECT_FALSE(Shown(c.type, "maxObj"));
        EXPECT_TRUE(Shown(c.type, "upgradeGuideImage"));
        EXPECT_EQ(TextOf(Panel(), Name(c.type) + "/coinObj/costText"),
                  std::to_string(Attributes().GetUpgradePrice(c.type)));
    }
}

TEST_F(AttributeUITest, ACoinUpgradePaysRaisesTheLevelAndSendsEmojisExceptForScore)
{
    ReachMainForm(2);
    struct Case
    {
        AttributeType type;
        std::size_t emojis;
    };
    for (const Case c :
         {Case{AttributeType::Charm, 10}, Case{AttributeType::Score, 0}, Case{AttributeType::Mood, 10}})
    {
        Seconds(2.5);  // the emojis of the case before have gone
        // Starting from zero means that the count after the tap belongs to this case alone.
        ASSERT_EQ(EmojisFlying(), 0u);
        User().AddCoin(100000 - User().Coin());
        const int level = Attributes().GetLevel(c.type);
        // Level and price are read before the tap, since the price paid is that of the level being
        // left.
        const int price = Attributes().GetUpgradePrice(c.type);
        // Stops particles still playing from the case before, which would otherwise satisfy
        // EffectShown after the tap.
        HideEffect();
        TLog::ClearRecentEvents();

        ASSERT_TRUE(Tap(Panel(), Name(c.type))) << Name(c.type);
        EXPECT_EQ(User().Coin(), 100000 - price);
        EXPECT_EQ(Attributes().GetLevel(c.type), level + 1);
        EXPECT_EQ(TextOf(Panel(), Name(c.type) + "/attrLevel"), "Lv. " + std::to_string(level + 1));
        EXPECT_EQ(EmojisFlying(), c.emojis) << Name(c.type);
        EXPECT_TRUE(EffectShown());
        EXPECT_EQ(ads.network.Shows(true), 0);
        // Comparing the whole list demands exactly one event with its parameters in this order.
        // Going from attribute level 1 to 2 gives "property_level=2", while "level=2" is the game
        // level set by ReachMainForm, and unlock_type is 0 for coins.
        EXPECT_EQ(Events("property_up"), (std::vector<std::vector<std::string>>{
                                             {"property_level=" + std::to_string(level + 1),
                                              "property_type=" + std::to_string(static_cast<int>(c.type)),
                                              "level=2", "unlock_type=0"}}));
    }
}

TEST_F(AttributeUITest, WithoutTheCoinsAnAdPaysAndAFailedAdChangesNothing)
{
    ReachMainForm(2);
    // An empty balance is below the prices, so the buttons switch to the ad look.
    User().AddCoin(-User().Coin());
    struct Case
    {
        AttributeType type;
        const char* placement;
    };
    for (const Case c : {Case{AttributeType::Charm, "walk_level_start_charm_R"},
                         Case{AttributeType::Score, "walk_level_start_score_R"},
                         Case{AttributeType::Mood, "walk_level_start_mood_R"}})
    {
        ASSERT_TRUE(Shown(c.type, "freeObj"));
        ASSERT_FALSE(Shown(c.type, "coinObj"));
        const int level = Attributes().GetLevel(c.type);

        // The failing try comes first so that one starting level serves both: it must be unchanged
        // after the failure and one higher after the ad that succeeds.
        ads.network.failDisplay = true;
        ASSERT_TRUE(Tap(Panel(), Name(c.type)));
        ads.Settle();
        EXPECT_EQ(ads.network.LastShown(true), c.placement);
        EXPECT_EQ(Attributes().GetLevel(c.type), level) << "a failed ad raises nothing";

        ads.network.failDisplay = false;
        TLog::ClearRecentEvents();
        ASSERT_TRUE(Tap(Panel(), Name(c.type)));
        ads.Settle();
        EXPECT_EQ(Attributes().GetLevel(c.type), level + 1);
        EXPECT_EQ(User().Coin(), 0);
        ASSERT_EQ(Events("property_up").size(), 1u);
        // unlock_type is the last parameter, so back() picks it out; 1 marks an upgrade paid by
        // ad.
        EXPECT_EQ(Events("property_up")[0].back(), "unlock_type=1");
    }
}

TEST_F(AttributeUITest, AnAttributeAtItsHighestLevelShowsTheMaximumLookAndTakesNoTap)
{
    ReachMainForm(2);
    // The row count of the attribute table serves as the highest level.
    const int top = Attributes().attributesTable()->Count();
    Attributes().SetMoodLevel(top);
    User().AddCoin(100000 - User().Coin());  // the coins change: the panel refreshes
    EXPECT_TRUE(Shown(AttributeType::Mood, "maxObj"));
    EXPECT_FALSE(Shown(AttributeType::Mood, "coinObj"));
    EXPECT_FALSE(Shown(AttributeType::Mood, "freeObj"));
    EXPECT_FALSE(Shown(AttributeType::Mood, "upgradeGuideImage"));
    EXPECT_EQ(TextOf(Panel(), "Mood/maxObj/label"), "MAX");

    EXPECT_FALSE(Tap(Panel(), "Mood")) << "the button is inert";
    // Calling OnClick directly goes around the inert Button, so AttributeButton itself has to
    // refuse an upgrade at the highest level. With 100000 coins held, a lack of money cannot be
    // the reason.
    Panel().Find("Mood")->GetComponent<AttributeButton>()->OnClick();
    EXPECT_EQ(Attributes().MoodLevel(), top);
    EXPECT_EQ(User().Coin(), 100000);
    EXPECT_EQ(ads.network.Shows(true), 0);
    EXPECT_TRUE(Events("property_up").empty());
    EXPECT_TRUE(Shown(AttributeType::Charm, "coinObj")) << "the others still offer theirs";
}

TEST_F(AttributeUITest, TheLooksFollowTheCoins)
{
    ReachMainForm(2);
    const int price = Attributes().GetUpgradePrice(AttributeType::Charm);
    // Leaves the balance one coin short: at a price of 200 with 50 held this adds 149 and gives
    // 199, so the ad look shows. The single coin added next makes the balance equal to the price,
    // and that already counts as enough.
    User().AddCoin(price - 1 - User().Coin());
    EXPECT_TRUE(Shown(AttributeType::Charm, "freeObj"));
    User().AddCoin(1);
    EXPECT_TRUE(Shown(AttributeType::Charm, "coinObj"));
    EXPECT_FALSE(Shown(AttributeType::Charm, "freeObj"));
    EXPECT_EQ(TextOf(Panel(), "Charm/coinObj/costText"), std::to_string(price));
}
