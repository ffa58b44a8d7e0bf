// The host side's messages to the game: the campaign flag and its event, the media source's
// analytics event, and push types kept only while the game is still loading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/BridgeHelper.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/World.h"
#include "platform/services/RecordingPublisherBridge.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "state/UserPrefs.h"

namespace
{
using Mirova::BridgeHelper;

// The globals the constructor points at prefs and bridge are cleared in the destructor body, which
// runs while those members still exist. Member order matters too: data comes before prefs, which
// is built on its path, and campaignEvents comes before m_Listener, whose initialiser copies it.
class BridgeHelperTest : public ::testing::Test
{
protected:
    BridgeHelperTest()
    {
        Mirova::RegisterGameComponents();
        Mirova::UserPrefs::SetStore(&prefs);
        Tarnel::Tarnel::Install(&bridge);
        Tarnel::Tarnel::instance();
        // Calls recorded while the Tarnel instance is set up are dropped here, so the tests can
        // compare the bridge's calls from zero.
        bridge.ClearCalls();
        Mirova::EventManager::Instance().AddEventListener(Mirova::Constant::Event::OnCampaignChecked,
                                                          m_Listener);
        // The object in world owns the component; helper is a plain pointer that is good only
        // until that object is destroyed.
        helper = world.CreateObject("Bridge")->AddComponent<BridgeHelper>();
    }
    ~BridgeHelperTest() override
    {
        // The event manager is shared by the whole process, so a listener left behind would
        // outlive this test. It takes the same delegate that was added.
        Mirova::EventManager::Instance().RemoveEventListener(Mirova::Constant::Event::OnCampaignChecked,
                                                             m_Listener);
        Tarnel::Tarnel::Install(nullptr);
        Mirova::UserPrefs::SetStore(nullptr);
    }

    // Loads a scene of that name with one empty root.
    void LoadScene(const std::string& name)
    {
        // The extra pair of braces makes "roots" an array of one object instead of the object
        // itself. For "Launcher" that object is named "LauncherRoot".
        nlohmann::json scene{{"name", name}, {"roots", {{{"name", name + "Root"}}}}};
        auto op = world.GetScenes().LoadSceneAsync(
            std::make_shared<Engine::SceneAsset>(name, std::make_unique<nlohmann::json>(scene)));
        // Loading needs frames to finish. Five at most are given, so a load that never ends fails
        // the check below instead of hanging the run.
        for (int i = 0; i < 5 && !op->IsDone(); ++i)
            world.Tick(1.0 / 45);
        ASSERT_TRUE(op->IsDone()) << name;
    }

    TempFolder data;
    Engine::PreferenceStore prefs{data.Path()};
    Services::RecordingPublisherBridge bridge;
    Engine::World world;
    BridgeHelper* helper = nullptr;
    std::shared_ptr<int> campaignEvents = std::make_shared<int>(0);

private:
    // An event without arguments adds 1 and one with arguments adds 100, so a single number tells
    // both how many came and of which kind. The counter is held by shared pointer, so the delegate
    // keeps it alive by itself.
    Mirova::EventDelegate m_Listener{[count = campaignEvents](const Mirova::EventArgs& args)
                                     { *count += args.empty() ? 1 : 100; }};
};

TEST_F(BridgeHelperTest, TheRedeemEntranceMarksTheCampaignUserAndFiresItsEventEachTime)
{
    EXPECT_EQ(BridgeHelper::Instance, helper);
    EXPECT_FALSE(BridgeHelper::isNonOrganic());
    EXPECT_TRUE(helper->Deliver("showRedeemEntrance", ""));
    // The text is ignored: an empty one and "anything" both set the mark and fire the event, and
    // the stored value stays 1 instead of counting up.
    EXPECT_TRUE(helper->Deliver("showRedeemEntrance", "anything"));
    EXPECT_EQ(prefs.GetInt("KEY_NON_ORGANIC_CAMPAINUSER"), 1);
    EXPECT_TRUE(BridgeHelper::isNonOrganic());
    EXPECT_EQ(*campaignEvents, 2) << "event 205 twice, without arguments";
    EXPECT_TRUE(bridge.GetCalls().empty());

    // Another stored value is not the campaign mark.
    prefs.SetInt("KEY_NON_ORGANIC_CAMPAINUSER", 2);
    // The key still exists here, so isNonOrganic must compare with 1 and not just ask whether
    // something is stored.
    EXPECT_FALSE(BridgeHelper::isNonOrganic());
}

TEST_F(BridgeHelperTest, TheMediaSourceIsOneAnalyticsEventWithTheTextAsItCame)
{
    ASSERT_TRUE(helper->Deliver("RecordMediaSource", "organic"));
    // An empty source is still sent; it is not treated as nothing to report.
    ASSERT_TRUE(helper->Deliver("RecordMediaSource", ""));
    const auto& calls = bridge.GetCalls();
    ASSERT_EQ(calls.size(), 2u);
    using Services::BridgeEntry;
    using Services::BridgeMap;
    using Services::BridgeValue;
    EXPECT_EQ(calls[0].method, "record");
    EXPECT_EQ(calls[0].args,
              (std::vector<BridgeValue>{std::string("track_source"),
                                        BridgeMap{{BridgeEntry{"media_source", std::string("organic")}}}}));
    EXPECT_EQ(calls[1].args,
              (std::vector<BridgeValue>{std::string("track_source"),
                                        BridgeMap{{BridgeEntry{"media_source", std::string()}}}}));
    EXPECT_EQ(*campaignEvents, 0);
}

TEST_F(BridgeHelperTest, APushIsKeptOnlyWhileTheGameIsStillLoading)
{
    Engine::LogCapture log;
    EXPECT_TRUE(helper->IsStillLoading()) << "no scene yet";
    // This type is replaced by push_connectword below, as the last push during loading wins.
    helper->HandlePush("push_spin");
    LoadScene("Launcher");
    EXPECT_TRUE(helper->IsStillLoading()) << "the start scene alone";
    helper->HandlePush("push_connectword");
    EXPECT_EQ(helper->GetPushType(), "push_connectword");

    // Once a scene besides Launcher is loaded, loading counts as over.
    LoadScene("Catwalk");
    EXPECT_FALSE(helper->IsStillLoading());
    for (const char* type : {"push_spin", "push_connectword", "push_unknown", ""})
        helper->HandlePush(type);
    // The four later pushes, the empty one included, neither replace nor clear the kept type.
    EXPECT_EQ(helper->GetPushType(), "push_connectword") << "kept from the loading time";

    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        lines.push_back(entry.text);
    // The whole log is compared, so two pushes while loading and four after it must give exactly
    // six lines, and the scene loads may add none. An empty type still gets its line, with nothing
    // after the colon.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "push - still loading - pushType:push_spin",
                         "push - still loading - pushType:push_connectword",
                         "push - not loading - pushType:push_spin",
                         "push - not loading - pushType:push_connectword",
                         "push - not loading - pushType:push_unknown",
                         "push - not loading - pushType:",
                     }));
}

TEST_F(BridgeHelperTest, AnUnknownMessageIsRefusedWithOneLineAndChangesNothing)
{
    Engine::LogCapture log;
    // The first name differs from showRedeemEntrance only in case, so message names must match
    // exactly.
    for (const char* method : {"showredeementrance", "JumpToGPStore", ""})
        EXPECT_FALSE(helper->Deliver(method, "x")) << method;
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "BridgeHelper: no message 'JumpToGPStore'"));
    EXPECT_FALSE(prefs.HasKey("KEY_NON_ORGANIC_CAMPAINUSER"));
    EXPECT_TRUE(bridge.GetCalls().empty());
    EXPECT_EQ(helper->GetPushType(), "");

    // The instance goes with its object.
    world.Destroy(&helper->GetSceneObject());
    // A frame passes between Destroy and the check, so Instance is only promised to be null after
    // it. helper must not be used from here on.
    world.Tick(1.0 / 45);
    EXPECT_EQ(BridgeHelper::Instance, nullptr);
}

}  // namespace
