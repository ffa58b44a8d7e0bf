// The ad network's view in a world: it runs the network on the frames, shows the full-screen ad
// over a game button that then gets no taps, closes it by its close button (no reward) or at the
// countdown's end, and shows the banner strip while the banner shows; the console's `ads`
// commands read and steer the same network.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "analytics/NativeSample.h"
#include "app/AdNetworkView.h"
#include "console/GameConsole.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UI.h"
#include "platform/services/AdEventRecorder.h"
#include "platform/services/DesktopAdNetwork.h"

using MirovaApp::AdNetworkView;
using Services::DesktopAdNetwork;

namespace
{
constexpr double kFrame = 1.0 / 45.0;

class AdNetworkViewTest : public ::testing::Test
{
protected:
    AdNetworkViewTest()
    {
        Services::InstallAdNetwork(&network);
        network.SetListener(&events);
        world.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        // The game: a button over the whole screen.
        Engine::SceneObject* game = world.CreateObject("Game");
        game->AddComponent<Engine::Canvas>();
        Engine::SceneObject* button = world.CreateObject("everywhere", game);
        auto* rect = button->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        button->AddComponent<Engine::Image>()->SetRaycastTarget(true);
        button->AddComponent<Engine::Button>()->onClick.AddListener([this] { gameTapped = true; });
        view = MirovaApp::AttachAdNetworkView(world, network);
        network.LoadInterstitial("I");
        network.LoadRewarded("R");
        Seconds(0.5);
        events.Take();
    }
    ~AdNetworkViewTest() override { Services::InstallAdNetwork(nullptr); }

    void Seconds(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            world.Tick(kFrame);
    }
    std::string Run(const std::string& line) { return console.Execute(line); }
    std::vector<std::string> Heard() { return events.Take(); }

    Engine::World world;
    DesktopAdNetwork network{Services::AdNetworkSettings{}, 1};
    AdEventRecorder events;
    AdNetworkView* view = nullptr;
    bool gameTapped = false;
    Mirova::GameConsole console{world};
};
}  // namespace

TEST_F(AdNetworkViewTest, TheGameGetsTapsWhileNoAdShows)
{
    EXPECT_FALSE(view->GetFullScreen()->IsActiveInHierarchy());
    EXPECT_FALSE(view->GetBanner()->IsActiveInHierarchy());
    EXPECT_EQ(Run("tap 360 640"), "ok");
    EXPECT_TRUE(gameTapped);
    EXPECT_EQ(Run("ads click"), "error nothing to click: no ad and no banner is showing");
    EXPECT_EQ(Run("ads close"), "error no ad is showing");
}

TEST_F(AdNetworkViewTest, ARewardedAdCoversTheGameCountsDownAndClosedEarlyGivesNoReward)
{
    network.ShowRewarded("R", "walk_level_box_R");
    Seconds(2.05);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded displayed R"}));
    ASSERT_TRUE(view->GetFullScreen()->IsActiveInHierarchy());
    EXPECT_EQ(view->GetTitle(), "Ad \u2014 rewarded");
    EXPECT_EQ(view->GetPlacement(), "walk_level_box_R");
    EXPECT_EQ(view->GetCountdown(), "3");
    const auto state = nlohmann::json::parse(Run("ads").substr(3));
    EXPECT_EQ(state["showing"]["kind"], "rewarded");
    EXPECT_EQ(state["showing"]["placement"], "walk_level_box_R");
    EXPECT_NEAR(state["showing"]["secondsLeft"].get<double>(), 3.0, 0.1);
    EXPECT_EQ(state["ready"]["interstitial"], nlohmann::json::array({"I"}));

    // A tap on the ad is its click and never reaches the game below.
    EXPECT_EQ(Run("tap 360 640"), "ok");
    EXPECT_FALSE(gameTapped);
    Seconds(kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded clicked R"}));
    // The close button, at the top right corner (96 x 96 canvas units, 36 from each edge).
    EXPECT_EQ(Run("tap 636 1196"), "ok");
    Seconds(kFrame);
    EXPECT_FALSE(gameTapped);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded hidden R"}));
    EXPECT_FALSE(view->GetFullScreen()->IsActiveInHierarchy());
    Seconds(10);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AdNetworkViewTest, AnAdRunsOutOnTheFramesAndARewardedOneRewardsBeforeItHides)
{
    network.ShowInterstitial("I", "walk_level_middle_F");
    Seconds(kFrame);
    EXPECT_EQ(view->GetTitle(), "Ad \u2014 interstitial");
    EXPECT_EQ(view->GetCountdown(), "2");
    Seconds(1.9);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"interstitial displayed I"}));
    Seconds(0.2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"interstitial hidden I"}));
    EXPECT_FALSE(view->GetFullScreen()->IsActiveInHierarchy());

    network.ShowRewarded("R", "walk_level_finish_double_R");
    Seconds(5.1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded displayed R", "rewarded received R reward 1",
                                                 "rewarded hidden R"}));
    // The console's close works like the button.
    network.LoadInterstitial("I");
    Seconds(0.5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"interstitial loaded I"}));
    network.ShowInterstitial("I", "walk_level_fail_retry_F");
    Seconds(kFrame);
    EXPECT_EQ(Run("ads click"), R"(ok {"clicked":"interstitial"})");
    EXPECT_EQ(Run("ads close"), R"(ok {"closed":"interstitial"})");
    Seconds(kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"interstitial displayed I", "interstitial clicked I",
                                                 "interstitial hidden I"}));
}

TEST_F(AdNetworkViewTest, TheBannerStripShowsWhileTheBannerShowsAndItsTapIsAClick)
{
    network.CreateBanner("B", Services::AdBannerPosition::BottomCentre);
    network.SetBannerPlacement("B", "walk_level_banner_M");
    Seconds(0.6);
    EXPECT_FALSE(view->GetBanner()->IsActiveInHierarchy());
    EXPECT_EQ(Run("ads"), R"(ok {"banner":{"loaded":true,"placement":"walk_level_banner_M","shown":false,)"
                          R"("unit":"B"},"config":"fill=1,fail=0,load=0.5s,rewarded=5s,interstitial=2s,)"
                          R"(banner=30s","ready":{"interstitial":["I"],"rewarded":["R"]},"showing":null})");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"banner loaded B"}));
    network.ShowBanner("B");
    Seconds(kFrame);
    EXPECT_TRUE(view->GetBanner()->IsActiveInHierarchy());
    EXPECT_EQ(Run("tap 360 50"), "ok");
    Seconds(kFrame);
    EXPECT_FALSE(gameTapped);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"banner clicked B"}));
    EXPECT_EQ(Run("tap 360 150"), "ok");  // above the strip: the game's
    EXPECT_TRUE(gameTapped);
    // A full-screen ad covers the banner too: the top-most thing there is the ad, and a tap is its.
    network.ShowRewarded("R", "walk_level_box_R");
    Seconds(kFrame);
    std::vector<Engine::RaycastResult> hits;
    Engine::UIRaycaster().RaycastAll(world, {360, 50}, hits);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, view->GetFullScreen());
    EXPECT_EQ(hits[1].object, view->GetBanner());
    EXPECT_EQ(Run("tap 360 50"), "ok");
    Seconds(kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded displayed R", "rewarded clicked R"}));
    EXPECT_EQ(Run("ads close"), R"(ok {"closed":"rewarded"})");
    network.HideBanner("B");
    Seconds(kFrame);
    EXPECT_FALSE(view->GetBanner()->IsActiveInHierarchy());
}

// The console names the overlay `ads` where it takes a form, so a window test finds the close
// button where a player sees it and a script taps it like any widget.
TEST_F(AdNetworkViewTest, TheConsoleFindsTheOverlaysPartsUnderTheNameAds)
{
    network.ShowInterstitial("I", "walk_level_middle_F");
    Seconds(kFrame);
    EXPECT_EQ(
        Run("rect ads fullScreen/close"),
        R"(ok {"height":96.0,"screen":{"height":1280.0,"width":720.0},"width":96.0,"x":588.0,"y":1148.0})");
    const auto title = nlohmann::json::parse(Run("ui ads fullScreen/title").substr(3));
    EXPECT_EQ(title["text"], "Ad \u2014 interstitial");
    EXPECT_EQ(Run("click ads close"),
              R"(ok {"hit":{"form":null,"path":"AdNetworkOverlay/fullScreen/close"}})");
    Seconds(kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"interstitial displayed I", "interstitial hidden I"}));
    EXPECT_FALSE(gameTapped);
    EXPECT_EQ(Run("ui nosuchform"), "error unknown form 'nosuchform'");
}

// The back key belongs to the full-screen ad while it shows: the game below never hears it, and
// once the ad is gone it does again.
TEST_F(AdNetworkViewTest, TheBackKeyStaysWithTheFullScreenAdWhileItShows)
{
    // A press as the window delivers it: does the game's frame see it?
    const auto backPressed = [this]
    {
        world.GetInput().InjectKeyDown(Engine::KeyCode::Escape);
        world.GetInput().InjectKeyUp(Engine::KeyCode::Escape);
        world.Tick(kFrame);
        const bool pressed = world.GetInput().GetKeyDown(Engine::KeyCode::Escape);
        world.Tick(kFrame);
        return pressed;
    };
    EXPECT_TRUE(backPressed()) << "no ad: the game hears the back key";
    network.ShowRewarded("R", "walk_level_box_R");
    Seconds(kFrame);
    EXPECT_FALSE(backPressed());
    EXPECT_TRUE(view->GetFullScreen()->IsActiveInHierarchy()) << "the ad ignores the back key";
    Heard();
    EXPECT_EQ(Run("ads close"), R"(ok {"closed":"rewarded"})");
    Seconds(kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded hidden R"}));
    EXPECT_TRUE(backPressed());
}

// In the shipped game a full-screen ad covers every UI group, the loading group on top of them
// (its spinner is the host side's loading indicator, shown while a page loads), and the frame-rate
// overlay: a tap anywhere reaches the ad.
class AdOverlayOverTheGameTest : public ShellTest::StartSceneFixture
{
};

TEST_F(AdOverlayOverTheGameTest, TheFullScreenAdDrawsAndTakesTapsAboveEveryUIGroup)
{
    ReachCatwalk();
    DesktopAdNetwork network{Services::AdNetworkSettings{}, 1};
    AdEventRecorder events;
    network.SetListener(&events);
    MirovaApp::AttachAdNetworkView(*world, network);
    Mirova::NativeSample::showNativeLoading();
    network.LoadInterstitial("I");
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return Mirova::NativeSample::IsNativeLoadingShown() &&
                   network.Ready(DesktopAdNetwork::Kind::Interstitial).size() == 1;
        }));
    network.ShowInterstitial("I", "walk_level_middle_F");
    Frames(2);
    events.Take();

    Engine::EventSystem* input = Engine::EventSystem::GetCurrent(*world);
    ASSERT_NE(input, nullptr);
    const Engine::Vector2 centre = world->GetScreenSize() * 0.5f;
    const Engine::RaycastResult hit = input->Raycast(centre);
    ASSERT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.object->GetPath(nullptr).rfind("AdNetworkOverlay/", 0), 0u) << hit.object->GetPath(nullptr);
    for (const auto& root : world->GetRoots())
    {
        std::vector<Engine::Canvas*> canvases;
        root->GetComponentsInChildren(canvases);
        if (root->GetName() == "AdNetworkOverlay")
            continue;
        for (const Engine::Canvas* canvas : canvases)
            EXPECT_LT(canvas->GetSortingOrder(), AdNetworkView::kSortingOrder)
                << canvas->GetSceneObject().GetPath(nullptr);
    }
}
