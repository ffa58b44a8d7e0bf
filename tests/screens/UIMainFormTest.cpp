// The main form over the shipped start scene, catwalk scene and form templates: its start screen
// per level, the start tap, the choice buttons and the first-time guide, the score icons over the
// float root, the level-end count-up, the emojis, the super star and the forms it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "app/AdNetworkView.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DRTheme.h"
#include "gameplay/Enemy.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/PrefabPoolManager.h"
#include "screens/ComboProgressUI.h"
#include "screens/EmojiIcon.h"
#include "screens/GamePropsInnerUI.h"
#include "screens/LightBallEffect.h"
#include "screens/SmileIcon.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shop/ChangeShoesButton.h"
#include "state/AttributeProxy.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

using namespace Mirova;

namespace
{
// Plays the main form inside the running start and catwalk scenes and checks it from the outside:
// widgets by path, the level's state, logged events, shown ads and the pools' counts.
// ReachMainForm brings up the start screen, StartWalk taps it, and WalkToStation lets frames pass
// until the choice buttons appear. Icons, emojis and light balls are taken from pools, fly under
// the float root and go back, so their number there tells whether an effect is running. These keys
// name the three pools. A/B groups and static switches have to be set before the form is reached.
constexpr int kSmileIcon = 13001;
constexpr int kEmojiIcon = 13002;
constexpr int kLightBall = 12011;

class UIMainFormTest : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        // The switch is a static member and outlives a test, so it is put back both before and
        // after each one.
        ResetSwitches();
        // Tests that need a reward must turn this off again before they play the ad.
        ads.network.failDisplay = true;  // most tests here play a failing ad
        TLog::ClearRecentEvents();
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        ResetSwitches();
    }
    static void ResetSwitches() { ABTestManager::HasSuperStar = false; }

    // The catwalk with its main form open on the start screen of `level`.
    void ReachMainForm(int level = 1)
    {
        ReachCatwalk();
        // The form being open is not enough: the float root must exist for the icons, and the
        // level must have been handed its form.
        ASSERT_TRUE(RunUntil([&] { return MainForm() && FloatRoot() && Level() && Level()->MainForm(); }));
        if (level != 1)
        {
            ProxyManager::UserProxy()->SetLevel(level);
            // Cleared between the change of level and the rebuild, so the log then starts with the
            // events of the new start screen and holds nothing from loading or from level 1.
            TLog::ClearRecentEvents();
            Level()->SwitchLevel(true, -1);
        }
    }

    static UIMainForm* MainForm()
    {
        // Callable before the UI component exists: it then gives null, which the waiting loops
        // take as not ready yet.
        return GameEntry::UI ? UIExtension::GetUIForm<UIMainForm>(*GameEntry::UI, UIFormType::UIMainForm)
                             : nullptr;
    }
    static GuiForm* FloatRoot()
    {
        return GameEntry::UI ? UIExtension::GetUIForm(*GameEntry::UI, UIFormType::FloatRoot) : nullptr;
    }
    static PlayerManager* Level() { return PlayerManager::Instance(); }
    UIMainForm& Form() { return *MainForm(); }

    // A widget of the main form by its path below the form's root.
    Engine::SceneObject& Node(std::string_view path)
    {
        // A missing widget is reported as a failure with its path, and the root stands in for it,
        // so the test can go on without a null pointer.
        Engine::SceneObject* node = Form().GetSceneObject().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : Form().GetSceneObject();
    }
    bool Shown(std::string_view path) { return Node(path).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path)
    {
        const auto* text = Node(path).GetComponent<Engine::Text>();
        // The placeholder makes a widget without a text component show up in the failure message
        // instead of crashing the test.
        return text ? text->GetText() : "<no text>";
    }
    std::string PlayerTotal() { return TextOf("gamingUI/playerTotalPoint/bg/face/score/totalText"); }

    // The start tap, and frames until the walk has begun.
    void StartWalk()
    {
        Form().OnTapScreen();
        // The walk does not begin on the tap itself, so frames have to pass first; after 200
        // without a start the helper fails.
        ASSERT_TRUE(RunUntil([&] { return Level()->isGameStart(); }, 200));
    }
    bool WalkToStation(int step)
    {
        // Gives false when the station is not reached within 3000 frames, so callers wrap it in
        // ASSERT_TRUE.
        return RunUntil([&] { return Level()->currentStep() >= step; }, 3000);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: with frames of 0.02 s, 0.75 s is
    // 37.5 frames and becomes 38.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / ShellTest::kFrame + 0.5)); }

    ChangeShoesButton* ButtonOf(const DRBodyParts* piece)
    {
        // Inactive buttons are passed over because the form keeps surplus ones, which may still
        // hold a piece from an earlier station. Pieces are compared by address, as rows of the
        // data table. Gives null when no button offers the piece.
        for (const auto& ref : Form().ShoesButtons())
            if (ChangeShoesButton* b = ref.Get();
                b && b->GetSceneObject().IsActiveSelf() && b->Body() == piece)
                return b;
        return nullptr;
    }
    static void Click(ChangeShoesButton& button)
    {
        // Fires the button directly, without a pointer or a hit test, so whatever may lie over the
        // button plays no part.
        button.GetSceneObject().GetComponent<Engine::Button>()->Click();
    }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const TLogEvent& e : TLog::RecentEvents())
            names.push_back(e.name);
        return names;
    }

    // Copies of the pool's handed-out objects of type T under the float root.
    template <class T>
    std::vector<T*> Flying()
    {
        std::vector<T*> found;
        FloatRoot()->GetSceneObject().GetComponentsInChildren(found);
        return found;
    }
    // at() throws for an unknown key, so a pool that was never set up does not go unnoticed.
    PrefabPool& Pool(int key) { return *PrefabPoolManager::Instance()->Pools.at(key); }

    // Each icon, in flight, comes nearer to `target` frame by frame.
    void ExpectHeadingFor(const std::vector<SmileIcon*>& icons, const Engine::SceneObject& target)
    {
        // The goal and the distances are taken before one frame runs, and each distance must then
        // have shrunk. Callers have to wait out the start delay and the hop first, during which an
        // icon need not come nearer.
        const Engine::Vector3 goal = target.GetTransform().GetPosition();
        std::vector<float> before;
        for (SmileIcon* icon : icons)
            before.push_back((icon->GetTransform().GetPosition() - goal).Magnitude());
        Frames(1);
        for (std::size_t i = 0; i < icons.size(); ++i)
        {
            ASSERT_TRUE(icons[i]->IsFlying()) << "icon " << i;
            EXPECT_LT((icons[i]->GetTransform().GetPosition() - goal).Magnitude(), before[i]) << "icon " << i;
        }
    }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};
}  // namespace

TEST_F(UIMainFormTest, LevelOneShowsItsLevelThemeAndTitleAndNoEntranceBannerOrPanel)
{
    abGroups.Set("div_dressing_room", 1);  // the level keeps them closed, whatever the switches say
    abGroups.Set("div_olympic_type", 2);
    ReachMainForm();
    EXPECT_TRUE(Shown("startUI"));
    EXPECT_FALSE(Shown("gamingUI"));
    EXPECT_EQ(TextOf("startUI/levelBadge/levelText"), "Level 1");
    EXPECT_EQ(TextOf("startUI/themeCard/startThemeText"), "Beach Day");
    EXPECT_EQ(TextOf("gamingUI/themeTitle/bigThemeTitleText"), "Beach Day");
    EXPECT_EQ(TextOf("startUI/titleText/mainText"), ProxyManager::UserProxy()->GetTitle());
    EXPECT_EQ(TextOf("startUI/tapText/label"), "Tap to start");
    for (const char* hidden : {"startUI/shop", "startUI/olympicBtn", "startUI/starButton",
                               "startUI/radicalRewardedAdsUI", "startUI/btnGM", "startUI/rawImage"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(Shown("startUI/attributeLoader/AttributeUI")) << "no attribute panel at level 1";
    EXPECT_EQ(ads.network.BannerShows(), 0);
    // The ad service started while the game loaded: its loads and the banner's first impression
    // came first, and the start screen asked for no banner.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"mrv_ad_request", "mrv_ad_request", "mrv_ad_request",
                                                      "mrv_ad_request", "mrv_ad_shown", "home_page_show",
                                                      "achieved_level_1", "dressing_entrance"}));
    // Entry 5 is home_page_show, since five ad events from loading stand before it. The player
    // starts with 300 coins.
    const TLogEvent& show = TLog::RecentEvents()[5];
    EXPECT_EQ(show.params,
              (std::vector<std::pair<std::string, std::string>>{{"level", "1"}, {"coins", "300"}}));
}

// The settings entrance shows from level 1 on; a real tap on it opens the settings dialog and
// does not start the walk (the full-screen tap area lies under it).
TEST_F(UIMainFormTest, ATapOnTheSettingsEntranceOpensTheSettingsDialogAndLeavesTheLevelUnstarted)
{
    ReachMainForm();
    ASSERT_TRUE(Shown("startUI/settingBtn"));
    // The centre of the button's rectangle serves directly as the pointer position.
    const Engine::Vector2 at =
        Node("startUI/settingBtn").GetComponent<Engine::RectTransform>()->GetWorldRect().Center();
    // Goes through the input system, unlike Click, so the hit test decides between the button and
    // the tap area beneath it. The frame between down and up lets the press be seen before the
    // release.
    world->GetInput().InjectPointerDown(at);
    Frames(1);
    world->GetInput().InjectPointerUp(at);
    EXPECT_TRUE(RunUntil([] { return UIExtension::HasUIForm(*GameEntry::UI, UIFormType::SettingUI); }, 60));
    // More frames, so that a walk set off by the same tap would have had time to begin.
    Frames(30);
    EXPECT_FALSE(Level()->isGameStart());
    EXPECT_TRUE(Shown("startUI"));
}

TEST_F(UIMainFormTest, EveryReturnToTheStartScreenSendsItsEventsAgainEvenAtTheSameLevel)
{
    ReachMainForm();
    // 300 coins become 325, which shows that the events carry the current balance. The log is
    // cleared afterwards, so only the two returns are in it.
    ProxyManager::UserProxy()->AddCoin(25);
    TLog::ClearRecentEvents();
    Form().BackToBeforeStart();
    Form().BackToBeforeStart();
    const std::vector<std::string> once = {"home_page_show", "achieved_level_1", "dressing_entrance"};
    // The expected list is the same three events twice over: neither return may be skipped because
    // the level has not changed.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(EventNames(), twice);
    EXPECT_EQ(TLog::RecentEvents().back().params, (std::vector<std::pair<std::string, std::string>>{
                                                      {"level", "1"}, {"action", "show"}, {"coins", "325"}}));
}

TEST_F(UIMainFormTest, FromLevelTwoTheStartScreenOpensItsEntrancesAndAsksForTheBanner)
{
    // Both groups are set before the form is reached, and this time level 2 lets their entrances
    // show; at level 1 the same settings keep them hidden.
    abGroups.Set("div_dressing_room", 1);
    abGroups.Set("div_olympic_type", 2);
    ReachMainForm(2);
    EXPECT_EQ(TextOf("startUI/levelBadge/levelText"), "Level 2");
    for (const char* shown : {"startUI/shop", "startUI/olympicBtn", "startUI/radicalRewardedAdsUI",
                              "startUI/attributeLoader/AttributeUI"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("startUI/starButton")) << "the super star needs level 3 and its switch";
    EXPECT_EQ(ads.network.BannerShows(), 1);
    EXPECT_EQ(ads.network.LastBannerPlacement(), "walk_level_banner_M");
    // ReachMainForm cleared the log before the rebuild, so the ad events from loading are absent
    // here and only the banner request follows the three start events.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"home_page_show", "achieved_level_2",
                                                      "dressing_entrance", "mrv_ad_should_show"}));

    // The dressing-room entrance logs its click and leaves for the dressing-room scene.
    Form().OnClickShop();
    // The click reports the same fields as the entrance's show event, with another action.
    EXPECT_EQ(TLog::RecentEvents().back().params,
              (std::vector<std::pair<std::string, std::string>>{
                  {"level", "2"}, {"action", "click"}, {"coins", "300"}}));
    EXPECT_TRUE(RunUntil([&] { return IsCurrent<ProcedureDressroom>(); }));
}

// The start screen from level 2, every entrance on, with the banner strip over its foot: each
// shown tap target stays above the strip and off every other one, and no shown picture covers
// either model's feet. The full-screen tap area is the one target under the strip: the banner is
// drawn above every form and takes the taps on its strip itself.
TEST_F(UIMainFormTest, FromLevelTwoTheStartScreensTapTargetsLeaveTheBannerStripEachOtherAndTheFeetClear)
{
    abGroups.Set("div_dressing_room", 1);
    abGroups.Set("div_olympic_type", 2);
    ReachMainForm(2);
    const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(Form().GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    // Builds a readable path for failure messages by climbing the parents up to the form's root,
    // which is itself left out.
    auto pathOf = [&](const Engine::SceneObject& node)
    {
        std::string path = node.GetName();
        for (const Engine::SceneObject* up = node.GetParent(); up && up != &Form().GetSceneObject();
             up = up->GetParent())
            path = up->GetName() + "/" + path;
        return path;
    };
    auto rectOf = [](const Engine::SceneObject& node)
    { return node.GetComponent<Engine::RectTransform>()->GetWorldRect(); };
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: spans
    // 0..10 and 10..20 give 10 > 10, which is false.
    auto overlap = [](const Engine::Rect& a, const Engine::Rect& b)
    {
        return std::min(a.XMax(), b.XMax()) > std::max(a.x, b.x) &&
               std::min(a.YMax(), b.YMax()) > std::max(a.y, b.y);
    };
    const Engine::SceneObject& tapArea = Node("startUI/tapArea");

    struct Screen
    {
        float width, height;
    };
    // One width with three heights: the reference screen, a taller one where things spread out,
    // and a shorter one where they crowd together.
    for (const Screen size : {Screen{720, 1280}, Screen{720, 1600}, Screen{720, 1080}})
    {
        // The new size takes a frame and a layout pass to reach the widgets; rectangles read
        // earlier would belong to the old screen.
        world->SetScreenSize({size.width, size.height});
        Frames(1);
        Engine::UILayout::RebuildAll(*world);
        const std::string at = std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
        // The banner's height is scaled by the canvas factor to compare it with world rectangles.
        const float strip = MirovaApp::AdNetworkView::kBannerHeight * canvas->GetScaleFactor();
        std::vector<Engine::Button*> buttons;
        Node("startUI").GetComponentsInChildren(buttons);
        std::vector<std::pair<std::string, Engine::Rect>> targets;
        for (const Engine::Button* button : buttons)
            if (button->IsInteractable() && &button->GetSceneObject() != &tapArea)
                targets.emplace_back(pathOf(button->GetSceneObject()), rectOf(button->GetSceneObject()));
        // The dressing room, the contest, the shop, the settings, the reward panel's three and the
        // three cards.
        ASSERT_EQ(targets.size(), 10u) << at;
        // Starting the inner loop at i + 1 compares each pair once and never a target with itself;
        // ten targets give 45 pairs.
        for (std::size_t i = 0; i < targets.size(); ++i)
        {
            const auto& [name, r] = targets[i];
            // y is the lower edge of the rectangle, so it must lie at or above the top of the
            // strip.
            EXPECT_GE(r.y, strip) << name << " reaches under the banner at " << at;
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(overlap(r, targets[j].second))
                    << name << " overlaps " << targets[j].first << " at " << at;
        }
    }

    // The feet on the reference screen: a sole-wide box from where each model stands, its feet's
    // height up, against every shown picture but the (transparent) tap area, the pill at the top
    // of its pulse.
    world->SetScreenSize({720, 1280});
    Frames(1);
    Engine::UILayout::RebuildAll(*world);
    // Set by hand after the last frame and layout pass, with no frame run afterwards, so the
    // pill's own animation cannot change the size again before it is measured.
    Node("startUI/tapText").GetTransform().SetLocalScale({1.05f, 1.05f, 1});
    std::vector<Engine::Image*> pictures;
    Node("startUI").GetComponentsInChildren(pictures);
    const Engine::Transform* models[] = {&Level()->currentPlayer()->GetTransform(),
                                         &Level()->currentEnemy()->GetTransform()};
    for (const Engine::Transform* model : models)
    {
        // The model's position is its standing point, so its projection gives the middle of the
        // soles on the screen.
        const Engine::Vector3 sole = Level()->mainCamera->WorldToScreenPoint(model->GetPosition());
        // 70 wide, centred on the standing point, and 36 high from there: a model at x = 300 gets
        // a box from 265 to 335.
        const Engine::Rect feet{sole.x - 35, sole.y, 70, 36};
        for (const Engine::Image* picture : pictures)
        {
            if (&picture->GetSceneObject() == &tapArea)
                continue;
            EXPECT_FALSE(overlap(rectOf(picture->GetSceneObject()), feet))
                << pathOf(picture->GetSceneObject()) << " covers the feet at " << sole.x << "," << sole.y;
        }
    }
}

TEST_F(UIMainFormTest, TheRewardPanelShowsItsThreeEntrancesAndTheChestOneOpensTheChestOpening)
{
    ReachMainForm(2);
    ASSERT_TRUE(Shown("startUI/radicalRewardedAdsUI"));
    struct Case
    {
        const char* button;
        UIFormType form;
    };
    for (const Case c :
         {Case{"btnLuckySpin", UIFormType::LuckSpinUITest}, Case{"btnScratchCard", UIFormType::ScratchCardUI},
          Case{"btnOpenChest", UIFormType::OpenChestUI}})
    {
        const std::string path = std::string("startUI/radicalRewardedAdsUI/") + c.button;
        ASSERT_TRUE(Shown(path)) << path;
        auto* button = Node(path).GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Adding 3 to the pointer skips the "btn" prefix, so btnLuckySpin must be bound to
        // OnClickLuckySpin. A renamed button or handler breaks this pairing.
        EXPECT_EQ(button->GetOnClickBinding(), std::string("OnClick") + (c.button + 3)) << path;
    }
    // A tap on the chest entrance opens the chest opening.
    Node("startUI/radicalRewardedAdsUI/btnOpenChest").GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(
        RunUntil([] { return UIExtension::GetUIForm(*GameEntry::UI, UIFormType::OpenChestUI) != nullptr; }));
}

TEST_F(UIMainFormTest, TheStartTapOnlyCountsInTheCatwalkAndStartsTheWalkAtSpeedOne)
{
    ReachMainForm();
    // The current scene type is shared static state. It is switched away to show that the tap is
    // ignored, and has to be set back before StartWalk, which would otherwise never see the walk
    // begin.
    MainController::CurSceneType = SceneType::Dressroom;
    Form().OnTapScreen();
    EXPECT_FALSE(Form().HasTapStart());
    EXPECT_TRUE(Shown("startUI"));

    MainController::CurSceneType = SceneType::Catwalk;
    StartWalk();
    EXPECT_TRUE(Form().HasTapStart());
    EXPECT_FALSE(Shown("startUI"));
    EXPECT_TRUE(Shown("gamingUI"));
    EXPECT_TRUE(Shown("gamingUI/themeTitle"));
    EXPECT_EQ(Level()->Speed(), 1.0f);
    const Engine::Transform& title = Node("gamingUI/themeTitle").GetTransform();
    EXPECT_EQ(title.GetLocalScale(), Engine::Vector3(0.8f, 0.8f, 1.0f));
    // On the start tap the title goes to the anchor at the top of the screen, so its position is
    // held against the anchor's, not against fixed numbers.
    const Engine::Vector3 top = Node("gamingUI/topThemeTitlePosition").GetTransform().GetPosition();
    EXPECT_NEAR(title.GetPosition().x, top.x, 0.01f);
    EXPECT_NEAR(title.GetPosition().y, top.y, 0.01f);
}

TEST_F(UIMainFormTest, AResizedScreenKeepsTheThemeTitleAtItsAnchor)
{
    ReachMainForm();
    StartWalk();
    world->SetScreenSize({720, 1600});  // a taller screen: the top edge moves away from the centre
    Frames(2);
    const Engine::Vector3 title = Node("gamingUI/themeTitle").GetTransform().GetPosition();
    const Engine::Vector3 top = Node("gamingUI/topThemeTitlePosition").GetTransform().GetPosition();
    EXPECT_NEAR(title.x, top.x, 0.01f);
    EXPECT_NEAR(title.y, top.y, 0.01f);
    // Pins the anchor itself to 146 below the top edge, at 1454. Without this, title and anchor
    // could agree because neither had moved.
    EXPECT_NEAR(top.y, 1600 - 146, 0.5f);
}

TEST_F(UIMainFormTest, ATapAsSoonAsTheFormOpensStartsTheLevelWithTheFormShowingItsScore)
{
    ReachCatwalk();
    // Waits for the form alone, not for the level to receive it as ReachMainForm does, so the tap
    // comes at the earliest moment.
    ASSERT_TRUE(RunUntil([&] { return MainForm() != nullptr; }));
    StartWalk();
    // The level holds the form through its view base class; the cast makes both sides the same
    // pointer type, adjusted to that base.
    EXPECT_EQ(Level()->MainForm(), static_cast<MainFormView*>(MainForm()));
    EXPECT_EQ(PlayerTotal(), std::to_string(Level()->CurrentScore()));
}

TEST_F(UIMainFormTest, AFirstTapOnAWrongPieceClosesTheGuideWithItsArrow)
{
    ReachMainForm();
    StartWalk();
    ASSERT_TRUE(WalkToStation(1));
    ChangeShoesButton* correct = ButtonOf(Level()->correctPart());
    ASSERT_NE(correct, nullptr);
    ASSERT_TRUE(correct->IsGuideShown());
    // Any first pick ends the guide, not just the right one: the arrow on the correct piece goes,
    // the pause is lifted, and the wrong piece is what the level takes as chosen.
    ChangeShoesButton* wrong = ButtonOf(Level()->errorParts().front());
    ASSERT_NE(wrong, nullptr);
    Click(*wrong);
    EXPECT_FALSE(Form().IsShowingGuide());
    EXPECT_FALSE(correct->IsGuideShown());
    EXPECT_FALSE(Level()->GamePause());
    EXPECT_EQ(Level()->currentSelectingBodyParts(), wrong->Body());
}

TEST_F(UIMainFormTest, TheFirstStationOffersItsPiecesAsButtonsAndTheGuideWaitsForTheFirstTap)
{
    ReachMainForm();
    StartWalk();
    ASSERT_TRUE(WalkToStation(1));
    const std::vector<const DRBodyParts*> offered = Level()->bodyPartsWaitToChosen();
    ASSERT_FALSE(offered.empty());
    Engine::SceneObject& root = Node("gamingUI/buttonsPart/buttonsRoot");
    // Equal counts are needed before the loop, which uses the same index for the pieces and the
    // children.
    ASSERT_EQ(root.GetChildCount(), offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i)
    {
        Engine::SceneObject* button = root.GetChild(i);
        EXPECT_EQ(button->GetName(), "Choice" + std::to_string(i));
        const auto* icon = button->Find("Icon")->GetComponent<Engine::Image>();
        EXPECT_EQ(icon->GetAtlas(), "40005");
        EXPECT_EQ(icon->GetSprite(), offered[i]->ImageName);
        const bool correct = offered[i] == Level()->correctPart();
        EXPECT_EQ(button->Find("GuideArrow")->IsActiveSelf(), correct)
            << "the arrow points at the correct piece";
    }
    EXPECT_TRUE(Shown("gamingUI/guideTransform"));
    EXPECT_FALSE(Shown("gamingUI/gameProcess"));
    EXPECT_TRUE(Level()->GamePause());
    // Compared exactly after a second of frames: while the level is paused the player must not
    // move at all.
    const float z = Level()->currentPlayer()->GetTransform().GetPosition().z;
    Seconds(1);
    EXPECT_EQ(Level()->currentPlayer()->GetTransform().GetPosition().z, z) << "the walk waits for the tap";

    ChangeShoesButton* correct = ButtonOf(Level()->correctPart());
    ASSERT_NE(correct, nullptr);
    Click(*correct);
    EXPECT_FALSE(Shown("gamingUI/guideTransform"));
    EXPECT_TRUE(Shown("gamingUI/gameProcess"));
    EXPECT_FALSE(Level()->GamePause());
    // Read from the setting in memory first and then from the stored file, so a flag that was set
    // but not saved is noticed.
    EXPECT_TRUE(GameEntry::Setting->GetBool(Constant::ConstValue::KEY_HAS_SHOWN_GUIDE));
    EXPECT_TRUE(SavedSettings().value("KEY_HAS_SHOWN_GUIDE", false)) << "stored on disk";
    EXPECT_TRUE(correct->IsSelected());
    EXPECT_FALSE(correct->IsGuideShown());
    EXPECT_TRUE(correct->outlineImage->IsActiveSelf());
    EXPECT_EQ(Form().CurrentSelectingButton(), correct);
    EXPECT_EQ(Level()->currentSelectingBodyParts(), Level()->correctPart());

    // The next station scores the pick and shows no guide.
    const int before = Level()->CurrentScore();
    ASSERT_TRUE(WalkToStation(2));
    EXPECT_EQ(Level()->CurrentScore(), before + 10);
    EXPECT_FALSE(Form().IsShowingGuide());
    EXPECT_FALSE(Level()->GamePause());
    // Waits slightly longer than the 1.15 seconds by which the bar trails the score.
    Seconds(1.2);
    EXPECT_EQ(PlayerTotal(), std::to_string(before + 10)) << "the bar shows the score 1.15 s later";
}

TEST_F(UIMainFormTest, AStationWithThreePiecesAfterOneWithTwoReusesTheSameButtons)
{
    ReachMainForm();
    const auto* table = GameEntry::DataTable->GetDataTable<DRBodyParts>();
    const std::vector<const DRBodyParts*> two = {table->GetDataRow(101), table->GetDataRow(201)};
    const std::vector<const DRBodyParts*> three = {table->GetDataRow(103), table->GetDataRow(203),
                                                   table->GetDataRow(405)};
    Form().ShowButtonsWith(two);
    // A copy of the list, since the form changes its own one on the next call; the addresses kept
    // here show whether buttons are reused.
    const std::vector<Engine::Ref<ChangeShoesButton>> first = Form().ShoesButtons();
    ASSERT_EQ(first.size(), 2u);
    // Selects the second button, so that the next call has a selection to clear.
    Click(*first[1]);
    Form().ShowButtonsWith(three);
    ASSERT_EQ(Form().ShoesButtons().size(), 3u);
    Engine::SceneObject& root = Node("gamingUI/buttonsPart/buttonsRoot");
    ASSERT_EQ(root.GetChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        ChangeShoesButton* button = Form().ShoesButtons()[i].Get();
        // The first two buttons must be the same objects as before; only the third one is newly
        // made.
        if (i < 2)
        {
            EXPECT_EQ(button, first[i].Get()) << "button " << i << " is made once";
        }
        EXPECT_EQ(&button->GetSceneObject(), root.GetChild(i));
        EXPECT_EQ(button->Body(), three[i]);
        EXPECT_FALSE(button->IsSelected()) << "a new station starts unselected";
        EXPECT_FALSE(button->outlineImage->IsActiveSelf());
    }
    // Back to two pieces: the third button would offer the last station's piece, so it hides.
    Form().ShowButtonsWith(two);
    // The surplus button is hidden but stays in the list, which is why a search through the
    // buttons must check that they are active.
    EXPECT_EQ(Form().ShoesButtons().size(), 3u);
    EXPECT_FALSE(root.GetChild(2)->IsActiveSelf());
    EXPECT_TRUE(root.GetChild(1)->IsActiveSelf());
}

TEST_F(UIMainFormTest, TappingASelectedChoiceDoesNothingMoreAndAnotherTapMovesTheSelection)
{
    ReachMainForm();
    StartWalk();
    ASSERT_TRUE(WalkToStation(1));
    const auto& buttons = Form().ShoesButtons();
    ASSERT_GE(buttons.size(), 2u);
    ChangeShoesButton& a = *buttons[0];
    ChangeShoesButton& b = *buttons[1];
    // Two taps in a row: the second one takes the selection and the outline away from the first
    // button, so one choice stands at a time.
    Click(a);
    Click(b);
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(a.outlineImage->IsActiveSelf());
    EXPECT_TRUE(b.IsSelected());
    EXPECT_EQ(Level()->currentSelectingBodyParts(), b.Body()) << "the last tap counts";
    // A repeated tap does not toggle: the button stays selected and the piece stays chosen.
    Click(b);
    EXPECT_TRUE(b.IsSelected());
    EXPECT_EQ(Form().CurrentSelectingButton(), &b);
    EXPECT_EQ(Level()->currentSelectingBodyParts(), b.Body());
}

// Needs no scene, as the offset comes from a static function of the piece's type alone.
TEST(ChangeShoesButtonOffsets, TheCloseUpOffsetFollowsTheKindOfPiece)
{
    const std::pair<ClothesType, float> cases[] = {
        {ClothesType::Eyebrow, -0.1f}, {ClothesType::Clothes, -0.3f}, {ClothesType::Pants, -0.7f},
        {ClothesType::Shoes, -1.0f},   {ClothesType::Hat, 0.0f},      {ClothesType::Hair, 0.0f},
    };
    for (const auto& [type, offset] : cases)
        EXPECT_FLOAT_EQ(ChangeShoesButton::getBodyPartOffset(type), offset) << static_cast<int>(type);
}

TEST_F(UIMainFormTest, ScoreIconsFlyOverTheFloatRootToTheirTargetAndGoBackToThePool)
{
    ReachMainForm();
    Engine::SceneObject& from = Node("startUI/levelBadge");
    Engine::SceneObject& to = Node("startUI/tapText");
    Form().ShowAddScoreText(12, &from, &to);
    const std::vector<SmileIcon*> icons = Flying<SmileIcon>();
    ASSERT_EQ(icons.size(), 12u);
    EXPECT_EQ(Pool(kSmileIcon).UsedCount(), 12);
    // Checked before any frame has run, while the icons still sit on the widget they start from.
    for (SmileIcon* icon : icons)
        EXPECT_EQ(icon->GetTransform().GetPosition(), from.GetTransform().GetPosition());
    // After the longest wait and the hop every icon flies on to the target.
    Seconds(0.75);
    ExpectHeadingFor(icons, to);
    // Together with the wait before, this covers the whole flight; an icon that failed to return
    // would still be counted as used.
    Seconds(0.8);
    EXPECT_TRUE(Flying<SmileIcon>().empty());
    EXPECT_EQ(Pool(kSmileIcon).UsedCount(), 0);
    EXPECT_EQ(Pool(kSmileIcon).FreeCount(), 12) << "the pool grew to the burst";

    // A second burst reuses the same copies.
    Form().ShowAddScoreText(12, &from, &to);
    const std::vector<SmileIcon*> again = Flying<SmileIcon>();
    // Twelve free copies were waiting, so a second burst of twelve must not enlarge the pool.
    EXPECT_EQ(Pool(kSmileIcon).TotalCount(), 12);
    // The pool may hand the copies out in another order, so the sets are compared. With both ends
    // given, lists of different length also compare unequal.
    EXPECT_TRUE(std::is_permutation(icons.begin(), icons.end(), again.begin(), again.end()));
}

TEST_F(UIMainFormTest, AWonLevelWithScore34CountsTheTotalUpFrom34To136)
{
    ReachMainForm();
    StartWalk();
    // Adds the difference, so the score is 34 whatever it was when the walk began: from 4, for
    // example, 30 are added.
    Level()->AddPlayerScore(34 - Level()->CurrentScore());
    // The final total depends on this rate: 34 x 4 = 136.
    ASSERT_EQ(Level()->Rate(), 4);
    Form().LevelEnd(true);
    EXPECT_FALSE(Shown("gamingUI/enemyTotalPoint"));
    EXPECT_TRUE(Shown("gamingUI/playerTotalPoint"));
    EXPECT_EQ(Flying<SmileIcon>().size(), 5u) << "five icons fly to the total";
    std::vector<int> shown;
    // The text is read before each frame runs, so the first value is the one shown at the very
    // start of the count. Repeats are dropped, which leaves the list of distinct steps.
    for (int frame = 0; frame < 150; ++frame)
    {
        const int value = std::stoi(PlayerTotal());
        if (shown.empty() || shown.back() != value)
            shown.push_back(value);
        Frames(1);
    }
    // A jump straight to the total would leave just two values.
    ASSERT_GE(shown.size(), 10u) << "a count in many steps";
    EXPECT_EQ(shown.front(), 34);
    EXPECT_EQ(shown.back(), 136);
    // The number must never run backwards on its way up.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FALSE(Shown("gamingUI/playerTotalPoint/rateText"));
    EXPECT_FALSE(Form().IsCountingUp());
}

TEST_F(UIMainFormTest, TheLevelEndIconsSinkIntoTheTotalWithoutCoveringIt)
{
    ReachMainForm();
    StartWalk();
    Level()->AddPlayerScore(34 - Level()->CurrentScore());
    Form().LevelEnd(true);
    const auto* total =
        Node("gamingUI/playerTotalPoint/bg/face/score/totalText").GetComponent<Engine::RectTransform>();
    ASSERT_NE(total, nullptr);
    const Engine::Rect box = total->GetWorldRect();
    float worst = 0;
    // The icons are looked up anew in each frame because they go back to the pool one after
    // another. The limit of 120 keeps a stuck icon from looping for ever.
    for (int frame = 0; frame < 120 && !Flying<SmileIcon>().empty(); ++frame)
    {
        for (SmileIcon* icon : Flying<SmileIcon>())
        {
            const auto* rect = icon->GetSceneObject().GetComponent<Engine::RectTransform>();
            const auto* image = icon->GetSceneObject().GetComponent<Engine::Image>();
            // An icon that is still waiting has an alpha of 0 and covers nothing on the screen, so
            // its rectangle must not count.
            if (!rect || !image || image->GetAlpha() == 0)
                continue;  // still waiting, hidden
            const Engine::Rect r = rect->GetWorldRect();
            // Where the two spans do not meet, the difference is negative; the clamp to 0 keeps
            // two negative sides from multiplying to a positive area.
            const float w = std::max(0.0f, std::min(r.XMax(), box.XMax()) - std::max(r.x, box.x));
            const float h = std::max(0.0f, std::min(r.YMax(), box.YMax()) - std::max(r.y, box.y));
            // The share of the total's box that one icon hides: an overlap of 20 x 10 on a box of
            // 100 x 40 is 0.05. The largest share over all icons and frames is kept.
            worst = std::max(worst, w * h / (box.width * box.height));
        }
        Frames(1);
    }
    // Makes sure that the loop ended because the icons were gone and not because it ran out of
    // frames.
    EXPECT_TRUE(Flying<SmileIcon>().empty());
    EXPECT_LT(worst, 0.25f) << "an icon hid this much of the counting total";
}

TEST_F(UIMainFormTest, TheLevelEndHidesTheProgressBarAndTheNextWalkShowsItAgain)
{
    ReachMainForm();
    for (const bool isWin : {true, false})
    {
        SCOPED_TRACE(isWin ? "won" : "lost");
        StartWalk();
        EXPECT_TRUE(Shown("gamingUI/gameProcess"));
        Form().LevelEnd(isWin);
        EXPECT_FALSE(Shown("gamingUI/gameProcess"));
        // Back to the start screen, so that the next round begins with a tap again.
        Level()->SwitchLevel(true, -1);
        EXPECT_TRUE(Shown("startUI"));
    }
    // The loop already walks again after the won level; this walk does the same after the lost
    // one.
    StartWalk();
    EXPECT_TRUE(Shown("gamingUI/gameProcess"));
}

TEST_F(UIMainFormTest, ALostLevelShowsNeitherBarAndCountsNothing)
{
    ReachMainForm();
    StartWalk();
    Form().LevelEnd(false);
    EXPECT_TRUE(Shown("gamingUI"));
    EXPECT_FALSE(Shown("gamingUI/playerTotalPoint"));
    EXPECT_FALSE(Shown("gamingUI/enemyTotalPoint"));
    EXPECT_FALSE(Form().IsCountingUp());
    // Unlike a win, a loss sends no icons to the total.
    EXPECT_TRUE(Flying<SmileIcon>().empty());
}

TEST_F(UIMainFormTest, EmojisRiseAroundTheHeadWithTheAttributesPictureAndGoBack)
{
    ReachMainForm();
    struct Case
    {
        AttributeType at;
        const char* sprite;
    };
    // The second round asks for ten again, which only holds if the first ten have left the float
    // root by then.
    for (const Case& c : {Case{AttributeType::Charm, "Charm"}, Case{AttributeType::Mood, "Mood"}})
    {
        Form().ShowEmoji(10, c.at);
        const std::vector<EmojiIcon*> emojis = Flying<EmojiIcon>();
        ASSERT_EQ(emojis.size(), 10u);
        for (EmojiIcon* emoji : emojis)
        {
            EXPECT_EQ(emoji->iconImage->GetSprite(), c.sprite);
            // Read before a frame runs, as the emojis fade in from nothing.
            EXPECT_EQ(emoji->iconImage->GetAlpha(), 0.0f) << "they start transparent";
        }
        Seconds(2.1);
        EXPECT_TRUE(Flying<EmojiIcon>().empty());
        EXPECT_EQ(Pool(kEmojiIcon).UsedCount(), 0);
    }
}

TEST_F(UIMainFormTest, AtTheAttackListTheScoreBarsAndTheirLabelsStayApart)
{
    ReachMainForm();
    StartWalk();
    Seconds(1);
    Level()->AddPlayerScore(70);
    Form().LevelEnd(true);
    // Gives the level-end screen a second to settle before the layout is rebuilt and measured.
    Seconds(1);
    Engine::UILayout::RebuildAll(*world);
    auto rectOf = [&](std::string_view path)
    { return Node(path).GetComponent<Engine::RectTransform>()->GetWorldRect(); };
    auto overlap = [](const Engine::Rect& a, const Engine::Rect& b)
    {
        return std::min(a.XMax(), b.XMax()) > std::max(a.x, b.x) &&
               std::min(a.YMax(), b.YMax()) > std::max(a.y, b.y);
    };
    const Engine::Rect screen = Form().GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldRect();
    const std::string bars[] = {"gamingUI/playerTotalPoint", "gamingUI/enemyTotalPoint"};
    // Two groups with different rules: labels must stay clear of everything, while the blocks,
    // which are the attack list and the two bar frames, are not compared with one another.
    std::vector<std::pair<std::string, Engine::Rect>> labels,
        blocks{{"the attack list", rectOf("kickLoader")}};
    for (const std::string& bar : bars)
    {
        blocks.emplace_back(bar, rectOf(bar + "/frame"));
        for (const char* label : {"/rateText", "/label"})
            labels.emplace_back(bar + label, rectOf(bar + label));
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        const auto& [name, r] = labels[i];
        EXPECT_TRUE(r.x >= screen.x && r.XMax() <= screen.XMax() && r.y >= screen.y &&
                    r.YMax() <= screen.YMax())
            << name << " leaves the screen";
        // Each label is held against all three blocks, its own bar's frame included.
        for (const auto& [other, block] : blocks)
            EXPECT_FALSE(overlap(r, block)) << name << " overlaps " << other;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(overlap(r, labels[j].second)) << name << " overlaps " << labels[j].first;
    }
}

TEST_F(UIMainFormTest, TheHeadMarkerSitsAboveThePlayersHead)
{
    ReachMainForm();
    StartWalk();
    Seconds(1);
    const Engine::Vector3 head =
        Level()->mainCamera->WorldToScreenPoint(Level()->currentPlayer()->Head->GetTransform().GetPosition());
    const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(Form().GetSceneObject());
    // The head is projected from the world to the screen and from there to canvas units, in which
    // the marker's height above it is a fixed 30.
    const Engine::Vector2 headOnCanvas = canvas->ScreenToCanvasPoint({head.x, head.y});
    const Engine::Vector3 marker = Node("gamingUI/me").GetTransform().GetPosition();
    EXPECT_NEAR(marker.x, headOnCanvas.x, 1.0f);
    EXPECT_NEAR(marker.y, headOnCanvas.y + 30, 1.0f);
}

TEST_F(UIMainFormTest, WithoutAnAttackListTheLastUsedOwnedPropIsSentAtOnce)
{
    ReachMainForm();
    const auto* props = GameEntry::DataTable->GetDataTable<DRGameProp>();
    ItemProxy* items = ProxyManager::ItemProxy();
    UserProxy* user = ProxyManager::UserProxy();
    // The test starts from an owned last-used prop; the first check would mean nothing without it.
    ASSERT_TRUE(items->HasItem(user->SelectingAni()));
    EXPECT_EQ(GamePropsInnerUI::DefaultProp(), props->GetDataRow(user->SelectingAni()));
    // The predicate overload gives a row that satisfies it; ownership is asked of the item proxy,
    // not of the table.
    const DRGameProp* unowned =
        props->GetDataRow([items](const DRGameProp& p) { return !items->HasItem(p.Id()); });
    ASSERT_NE(unowned, nullptr);
    user->SetSelectingAni(unowned->Id());
    // The fallback is the first owned prop in the order of the table.
    const DRGameProp* firstOwned =
        props->GetDataRow([items](const DRGameProp& p) { return items->HasItem(p.Id()); });
    EXPECT_EQ(GamePropsInnerUI::DefaultProp(), firstOwned)
        << "an unowned last-used prop falls back to the first owned";
}

TEST_F(UIMainFormTest, TheSkipButtonFlowerAndTestCameraShowWhenAsked)
{
    GameEntry::Setting = nullptr;  // set again by the start scene
    ReachMainForm();
    Form().ShowSkipBtn(true);
    // Asks for the node's own flag, because its parent gamingUI is hidden on the start screen and
    // Shown would be false either way.
    EXPECT_TRUE(Node("gamingUI/btnSkip").IsActiveSelf());
    Form().ShowSkipBtn(false);
    EXPECT_FALSE(Node("gamingUI/btnSkip").IsActiveSelf());

    Form().ShowSuccessFlower();
    EXPECT_TRUE(Node("gamingUI/flowerEffect").IsActiveSelf());
    // The flower switches itself off, at the latest after these 4.1 seconds.
    Seconds(4.1);
    EXPECT_FALSE(Node("gamingUI/flowerEffect").IsActiveSelf());

    GameEntry::Setting->SetInt("TEST_CAMERA", 1);
    // The setting is written after the start screen was built, so the screen has to be entered
    // again to take it up.
    Form().BackToBeforeStart();
    EXPECT_TRUE(Shown("startUI/rawImage"));
}

TEST_F(UIMainFormTest, TheSuperStarsRewardStartsTheLevelAndItsLightBallsAddTenPoints)
{
    // Set before the form is reached, since the start screen decides on the star button when it is
    // drawn. Level 3 is the other condition.
    ABTestManager::HasSuperStar = true;
    // Undoes the failing ad from SetUp; the level starts only on a reward.
    ads.network.failDisplay = false;
    ReachMainForm(3);
    ASSERT_TRUE(Shown("startUI/starButton"));
    const int before = Level()->CurrentScore();
    // Cleared right before the click, so the first entry in the log must be the click's own event.
    TLog::ClearRecentEvents();
    Form().OnClickStar();
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_start_superstar_R");
    EXPECT_EQ(TLog::RecentEvents().front().name, "super_star_click");
    EXPECT_FALSE(Node("startUI/starButton").IsActiveSelf());
    EXPECT_TRUE(Shown("gamingUI")) << "the reward starts the level";
    EXPECT_EQ(Flying<LightBallEffect>().size(), 10u);
    // Taken while the ten balls are still in flight, so it holds the score level added at the
    // start but none of their points.
    const int start = Level()->CurrentScore();
    EXPECT_EQ(start, before + ProxyManager::AttributeProxy()->ScoreLevel())
        << "StartGame added the score level";
    Seconds(1.5);
    EXPECT_EQ(Level()->CurrentScore(), start + 10);
    EXPECT_TRUE(Flying<LightBallEffect>().empty());
    EXPECT_EQ(Pool(kLightBall).UsedCount(), 0);
    const auto* total =
        Node("gamingUI/playerTotalPoint/bg/face/score/totalText").GetComponent<Engine::Text>();
    // The changed colour marks the total as raised by the star.
    EXPECT_EQ(total->GetColor(), ComboProgressUI::StarColor);
}

// Forms the main form opens or waits for, as probe templates in a copy of the resource tree.
class UIMainFormWithProbeFormsTest : public UIMainFormTest
{
protected:
    // Replaces two templates with bare forms, before any test reaches the scene. The speed dialog
    // then has no logic of its own, so a test can run the action handed to it. The leaderboard
    // keeps just the ScoreHeat node as a target for the icons, 80 in from the top right corner.
    void SetUp() override
    {
        UIMainFormTest::SetUp();
        const std::filesystem::path forms = CopyResources() / "UI/UIForms";
        std::ofstream(forms / "UIPrepareFight#10022.prefab")
            << R"({"name": "UIPrepareFight", "components": [{"type": "GuiForm"}, {"type": "RectTransform"}]})";
        std::ofstream(forms / "UILeaderBoard#10017.prefab")
            << R"({"name": "UILeaderBoard", "components": [{"type": "GuiForm"}, {"type": "RectTransform"}],
                  "children": [{"name": "Panel", "components": [{"type": "RectTransform"}],
                    "children": [{"name": "ScoreHeat", "components": [{"type": "RectTransform",
                      "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-80, -80]}]}]}]})";
    }
};

TEST_F(UIMainFormWithProbeFormsTest, FromLevelTwoTheSpeedTestOpensTheSpeedDialogWhichStartsTheLevel)
{
    abGroups.Set("div_speeder", 1);
    ReachMainForm(2);
    Form().OnTapScreen();
    ASSERT_TRUE(RunUntil([&] { return UIExtension::GetUIForm(*GameEntry::UI, UIFormType::PrepareFightUI); }));
    // The dialog stays open and unanswered for 100 frames, during which the walk must not begin.
    Frames(100);
    EXPECT_FALSE(Level()->isGameStart()) << "the camera move waits for the dialog";
    // The registry keeps the user data a form was opened with, which is how the test gets hold of
    // the start action.
    const std::optional<SingleUIInfo> opened =
        UIFormRegistry::Instance().GetUIInfo(static_cast<int>(UIFormType::PrepareFightUI));
    ASSERT_TRUE(opened);
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a bare lambda stored in the any would not be found.
    const auto* start = std::any_cast<std::function<void(float)>>(&opened->userData);
    ASSERT_NE(start, nullptr) << "the dialog is given the start action";
    (*start)(1.5f);
    EXPECT_EQ(Level()->Speed(), 1.5f);
    EXPECT_TRUE(RunUntil([&] { return Level()->isGameStart(); }, 200));
}

TEST_F(UIMainFormWithProbeFormsTest, TheLeaderboardOpeningDrawsTenIconsToItsScoreHeat)
{
    ReachMainForm();
    UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::GlobalLeaderBoardUI);
    // Nothing calls ShowAddScoreText here; the icons must come by themselves once the leaderboard
    // has opened.
    ASSERT_TRUE(RunUntil([&] { return Flying<SmileIcon>().size() == 10u; }));
    Engine::SceneObject* heat = UIExtension::GetUIForm(*GameEntry::UI, UIFormType::GlobalLeaderBoardUI)
                                    ->GetSceneObject()
                                    .Find("Panel/ScoreHeat");
    ASSERT_NE(heat, nullptr);
    const std::vector<SmileIcon*> icons = Flying<SmileIcon>();
    // The same wait as for the score icons: delay and hop are over, and the icons are on their way
    // to the target.
    Seconds(0.75);
    ExpectHeadingFor(icons, *heat);
    EXPECT_TRUE(RunUntil([&] { return Flying<SmileIcon>().empty(); }, 200));
}
