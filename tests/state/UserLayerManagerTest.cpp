// UserLayerManager over the state fixture: segments by the user's level, and the dressing-room
// interstitial pacing driven by form-closed events on the game's bus.
#include "StateFixture.h"

#include <any>
#include <memory>
#include <vector>

#include "ads/ABTestManager.h"
#include "ads/AdStandIn.h"
#include "shell/Constant.h"
#include "state/ItemProxy.h"
#include "state/UserLayerManager.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"

using namespace Mirova;

namespace
{

class UserLayerManagerTest : public TestSupport::StateFixture
{
protected:
    void SetUp() override
    {
        StateFixture::SetUp();
        UserLayerManager::DestroyInstance();
        AdStandIn::InterstitialRequests = 0;
        AdStandIn::LastInterstitialPlacement.clear();
        Install();
    }

    void TearDown() override
    {
        UserLayerManager::DestroyInstance();
        StateFixture::TearDown();
    }

    static void CloseForm(UIFormType type)
    {
        EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose,
                                             {std::any(static_cast<int>(type))});
    }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};

}  // namespace

TEST_F(UserLayerManagerTest, TheGradeFollowsTheUsersLevel)
{
    UserLayerManager::Init();
    UserLayerManager& layers = UserLayerManager::Instance();
    EXPECT_EQ(layers.UserGrade(), UserGrade::GradeA);  // no user proxy yet: level 1
    EXPECT_EQ(layers.UserLayerName(), "A");

    ProxyManager::Instance().RegisterProxy(std::make_shared<ItemProxy>());
    ProxyManager::Instance().RegisterProxy(std::make_shared<UserProxy>());
    struct Case
    {
        int level;
        UserGrade grade;
        const char* name;
    };
    const Case cases[] = {
        {1, UserGrade::GradeA, "A"},  {6, UserGrade::GradeA, "A"},  {7, UserGrade::GradeB, "B"},
        {20, UserGrade::GradeB, "B"}, {21, UserGrade::GradeC, "C"}, {400, UserGrade::GradeC, "C"},
    };
    for (const Case& c : cases)
    {
        ProxyManager::UserProxy()->SetLevel(c.level);
        EXPECT_EQ(layers.UserGrade(), c.grade) << "level " << c.level;
        EXPECT_EQ(layers.UserLayerName(), c.name) << "level " << c.level;
    }
    EXPECT_EQ(UserLayerManager::UserLayerName(static_cast<UserGrade>(0)), "N");
}

TEST_F(UserLayerManagerTest, EveryMthDressingRoomCloseRequestsAnInterstitial)
{
    struct Case
    {
        int pacing;
        std::vector<int> requestedAt;  // the closes (1-based) that request an ad
    };
    const Case cases[] = {
        {3, {3, 6}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {2, 4, 6}}, {0, {}}, {4, {}}, {-3, {}},
    };
    for (const Case& c : cases)
    {
        Settings().RemoveSetting(UserLayerManager::kDressingRoomCloseKey);
        abGroups.Set("div_dressroom_back", c.pacing);
        UserLayerManager::Init();
        std::vector<int> requestedAt;
        for (int close = 1; close <= 6; ++close)
        {
            const int before = AdStandIn::InterstitialRequests;
            CloseForm(UIFormType::DressingRoomUI);
            if (AdStandIn::InterstitialRequests != before)
                requestedAt.push_back(close);
        }
        EXPECT_EQ(requestedAt, c.requestedAt) << "pacing " << c.pacing;
        EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 6) << "pacing " << c.pacing;
    }
    EXPECT_EQ(AdStandIn::LastInterstitialPlacement, "walk_level_back_F");
    EXPECT_EQ(AdStandIn::LastInterstitialValType, AdStandIn::InterstitialValType::ValTypeDressuproom);
}

TEST_F(UserLayerManagerTest, TheStoredCountCarriesOnAndOtherFormsAreNotCounted)
{
    abGroups.Set("div_dressroom_back", 3);
    Settings().SetInt("FormCloseForm_DressingRoomUI", 4);
    UserLayerManager::Init();

    CloseForm(UIFormType::ShopUI);
    CloseForm(UIFormType::VideoPlayerUI);
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose, {});
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose,
                                         {std::any(std::string("DressingRoomUI"))});
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 4);

    CloseForm(UIFormType::DressingRoomUI);  // the 5th
    EXPECT_EQ(AdStandIn::InterstitialRequests, 0);
    CloseForm(UIFormType::DressingRoomUI);  // the 6th
    EXPECT_EQ(AdStandIn::InterstitialRequests, 1);
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 6);
}

TEST_F(UserLayerManagerTest, TheListenerLivesAsLongAsTheManager)
{
    abGroups.Set("div_dressroom_back", 1);
    EventManager& bus = EventManager::Instance();
    const std::size_t before = bus.ListenerCount(Constant::Event::GuiFormClose);
    UserLayerManager::Init();
    UserLayerManager::Init();  // one instance, one listener
    EXPECT_EQ(bus.ListenerCount(Constant::Event::GuiFormClose), before + 1);

    UserLayerManager::DestroyInstance();
    EXPECT_EQ(bus.ListenerCount(Constant::Event::GuiFormClose), before);
    CloseForm(UIFormType::DressingRoomUI);
    EXPECT_EQ(AdStandIn::InterstitialRequests, 0);
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 0);
}
