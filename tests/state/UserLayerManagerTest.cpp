// UserLayerManager over the state fixture: segments by the user's level, and the dressing-room
// interstitial pacing driven by form-closed events on the game's bus.
#include "StateFixture.h"

#include <any>
#include <chrono>
#include <memory>
#include <vector>

#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "shell/Constant.h"
#include "state/ItemProxy.h"
#include "state/UserLayerManager.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"
#include "support/TestAdNetwork.h"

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
        Install();
    }

    void TearDown() override
    {
        UserLayerManager::DestroyInstance();
        CPAdManager::SetClock({});
        StateFixture::TearDown();
    }

    // The ad manager lets every request through: a player past the levels without interstitials,
    // a ready ad, and a clock a minute on at each look, far past any interval.
    void ShowEveryRequest()
    {
        ProxyManager::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        ProxyManager::Instance().RegisterProxy(std::make_shared<UserProxy>());
        ProxyManager::UserProxy()->SetLevel(3);
        CPAdManager::SetClock([this] { return now += std::chrono::minutes(1); });
        ads.Start();
        // The banner's first impression report names the user layer, which made the layer
        // manager: start over without it.
        UserLayerManager::DestroyInstance();
    }
    // Closes the dressing room and plays out the ad it asked for; true when it asked for one.
    bool CloseDressingRoom()
    {
        const int before = ads.network.Shows(false);
        CloseForm(UIFormType::DressingRoomUI);
        ads.Settle();
        return ads.network.Shows(false) != before;
    }

    std::chrono::system_clock::time_point now{};
    TestSupport::WatchedAds ads;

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
    ShowEveryRequest();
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
            if (CloseDressingRoom())
                requestedAt.push_back(close);
        EXPECT_EQ(requestedAt, c.requestedAt) << "pacing " << c.pacing;
        EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 6) << "pacing " << c.pacing;
    }
    EXPECT_EQ(ads.network.LastShown(false), "walk_level_back_F");
    EXPECT_EQ(CPAdManager::Instance()->currencyValType, CPAdManager::InterstitialValType::ValTypeDressuproom);
}

TEST_F(UserLayerManagerTest, TheStoredCountCarriesOnAndOtherFormsAreNotCounted)
{
    ShowEveryRequest();
    abGroups.Set("div_dressroom_back", 3);
    Settings().SetInt("FormCloseForm_DressingRoomUI", 4);
    UserLayerManager::Init();

    CloseForm(UIFormType::ShopUI);
    CloseForm(UIFormType::VideoPlayerUI);
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose, {});
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose,
                                         {std::any(std::string("DressingRoomUI"))});
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 4);

    EXPECT_FALSE(CloseDressingRoom());  // the 5th
    EXPECT_TRUE(CloseDressingRoom());   // the 6th
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 6);
}

TEST_F(UserLayerManagerTest, TheListenerLivesAsLongAsTheManager)
{
    ShowEveryRequest();
    abGroups.Set("div_dressroom_back", 1);
    EventManager& bus = EventManager::Instance();
    const std::size_t before = bus.ListenerCount(Constant::Event::GuiFormClose);
    UserLayerManager::Init();
    UserLayerManager::Init();  // one instance, one listener
    EXPECT_EQ(bus.ListenerCount(Constant::Event::GuiFormClose), before + 1);

    UserLayerManager::DestroyInstance();
    EXPECT_EQ(bus.ListenerCount(Constant::Event::GuiFormClose), before);
    EXPECT_FALSE(CloseDressingRoom());
    EXPECT_EQ(Settings().GetInt("FormCloseForm_DressingRoomUI"), 0);
}
