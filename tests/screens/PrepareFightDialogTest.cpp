// The speed dialog before a level over the shipped templates: a fixed speed bought by ad, the
// decline, a failed ad, and the swinging pointer whose sector under the tap sets the speed.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <vector>

#include "BoostsFixture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"
#include "screens/PrepareFightDialog.h"
#include "screens/SwingSectors.h"

using namespace Mirova;

namespace
{
// Drives the speed dialog through taps and frames and reads the outcome from the level. OpenDialog
// picks the speed type through the A/B group, reaches level 2 and taps the start screen; each test
// then claims, declines or lets the ad fail. The level must stay unstarted while the dialog is
// open, and closing it hands over a speed: the offered one after a rewarded ad, 1 after a decline.
// The derived face test runs the same opening with two speed types and compares world rectangles
// with the light area of the panel art.
class PrepareFightDialogTest : public BoostsTest::BoostsFixture
{
protected:
    // Level 2 with that speed test, tapped to start: the dialog is open.
    void OpenDialog(BeginSpeedType type)
    {
        // The group is set before the main form is reached, so the answer is in place by the time
        // the start tap decides whether to open the dialog. The helper returns void because
        // ASSERT_TRUE leaves its function with a plain return.
        abGroups.Set("div_speeder", static_cast<int>(type));
        ReachMainForm(2);
        MainForm()->OnTapScreen();
        ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr; }));
    }
    static PrepareFightDialog* Dialog()
    {
        return UIExtension::GetUIForm<PrepareFightDialog>(*GameEntry::UI, UIFormType::PrepareFightUI);
    }
    Engine::SceneObject& Root() { return Dialog()->GetSceneObject(); }
    std::string Claim() { return TextOf(Root(), "panel/adButton/claimText"); }
    bool Started()
    {
        return RunUntil([&] { return Level()->isGameStart(); }, 200);
    }
    struct Box
    {
        float left, bottom, right, top;
    };
    // Where the element at `path` lies, in world units after a layout pass.
    Box WorldBox(std::string_view path)
    {
        // Without this pass the corners could still be those from before the last activation or
        // resize. Corner 0 is the bottom left and corner 2 the top right, so the two give the
        // whole upright box.
        Engine::UILayout::RebuildAll(*world);
        Engine::Vector3 corners[4];
        Node(Root(), path).GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};
}  // namespace

TEST_F(PrepareFightDialogTest, Speed15ShowsItOnTheButtonAndTheWatchedAdStartsTheLevelAtIt)
{
    OpenDialog(BeginSpeedType::Speed_1_5);
    EXPECT_EQ(Claim(), "Speed <color=#FEFF53>1.5X</color> to start");
    EXPECT_FALSE(Node(Root(), "panel/SpeedRndGo").IsActiveSelf());
    // Sixty idle frames give a level that ignored the open dialog time to begin its walk.
    Frames(60);
    EXPECT_FALSE(Level()->isGameStart()) << "the level waits for the dialog";
    EXPECT_EQ(Events("speed_popup"),
              (std::vector<std::vector<std::string>>{{"type=2", "user_level=A", "action=show"}}));

    ASSERT_TRUE(Tap(Root(), "panel/adButton"));
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_speed_R");
    EXPECT_EQ(Dialog(), nullptr) << "the reward closes the dialog";
    EXPECT_EQ(Level()->Speed(), 1.5f);
    EXPECT_TRUE(Started());
    // The tap is logged with click_record=1 and the reward with 3; the failed ad in the test
    // further down ends with 2 instead.
    EXPECT_EQ(Events("speed_popup"), (std::vector<std::vector<std::string>>{
                                         {"type=2", "user_level=A", "action=show"},
                                         {"type=2", "user_level=A", "action=click", "click_record=1"},
                                         {"type=2", "user_level=A", "action=click", "click_record=3"}}));
}

TEST_F(PrepareFightDialogTest, DecliningStartsTheLevelAtSpeedOne)
{
    OpenDialog(BeginSpeedType::Speed_2);
    EXPECT_EQ(Claim(), "Speed <color=#FEFF53>2X</color> to start");
    ASSERT_TRUE(Tap(Root(), "panel/Nothank"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Level()->Speed(), 1.0f);
    EXPECT_TRUE(Started());
    // The flag is the one LastShown takes for the rewarded placement, so the decline must not have
    // played such an ad.
    EXPECT_EQ(ads.network.Shows(true), 0);
}

TEST_F(PrepareFightDialogTest, AFailedAdKeepsTheDialogOpenAndTheLevelWaiting)
{
    OpenDialog(BeginSpeedType::Speed_1_5);
    // Set after the dialog is open and before the tap, so the failure meets this claim.
    ads.network.failDisplay = true;
    ASSERT_TRUE(Tap(Root(), "panel/adButton"));
    ads.Settle();
    Frames(30);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Level()->isGameStart());
    // Looks at the last event alone; the show and the tap that precede it are covered by the
    // successful claim.
    EXPECT_EQ(Events("speed_popup").back(),
              (std::vector<std::string>{"type=2", "user_level=A", "action=click", "click_record=2"}));
    // The same dialog must still be usable after the failure: declining now closes it and starts
    // the level at 1, not at the offered 1.5.
    ASSERT_TRUE(Tap(Root(), "panel/Nothank"));
    EXPECT_EQ(Level()->Speed(), 1.0f) << "nothing was bought";
    EXPECT_TRUE(Started());
}

// Both faces, the fixed speed's picture and the swinging dial, on the shipped template.
class PrepareFightDialogFaceTest : public PrepareFightDialogTest,
                                   public ::testing::WithParamInterface<BeginSpeedType>
{
};

TEST_P(PrepareFightDialogFaceTest, EveryShownPartLiesOnThePanelsFace)
{
    OpenDialog(GetParam());
    // The panel art (boost_panel, 600 x 640, stretched over the panel) has its light face from
    // 14 to 586 across and from 14 to 614 down; its rim and drop shadow lie outside.
    const Box panel = WorldBox("panel");
    const float width = panel.right - panel.left;
    const float height = panel.top - panel.bottom;
    // World y grows upwards while the art is measured downwards, so the bottom margin is 640 - 614
    // = 26 and the top one 14. Scaling by the panel's real size keeps this right at other sizes:
    // on a panel 300 wide the side margin is 7.
    const Box face{panel.left + width * 14 / 600, panel.bottom + height * 26 / 640,
                   panel.right - width * 14 / 600, panel.top - height * 14 / 640};
    const std::string shown =
        GetParam() == BeginSpeedType::Speed_Change ? "panel/SpeedRndGo" : "panel/constantGo";
    ASSERT_TRUE(Node(Root(), shown).IsActiveSelf());
    // The literals are wrapped in std::string because a braced list in a range-for needs one
    // element type, the same as that of `shown`.
    for (const std::string& path : {std::string("panel/title"), std::string("panel/subtitle"), shown,
                                    std::string("panel/adButton"), std::string("panel/Nothank")})
    {
        const Box part = WorldBox(path);
        // A part that touches the border of the face still passes. EXPECT rather than ASSERT lets
        // one run report all the parts that stick out.
        EXPECT_TRUE(part.left >= face.left && part.right <= face.right && part.bottom >= face.bottom &&
                    part.top <= face.top)
            << path << " spans x " << part.left << ".." << part.right << ", y " << part.bottom << ".."
            << part.top << "; the face spans x " << face.left << ".." << face.right << ", y " << face.bottom
            << ".." << face.top;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedAndSwinging, PrepareFightDialogFaceTest,
                         ::testing::Values(BeginSpeedType::Speed_2, BeginSpeedType::Speed_Change));

TEST_F(PrepareFightDialogTest, TheSwingingPointerColoursItsSectorAndItsRateUnderTheTapIsTheSpeed)
{
    OpenDialog(BeginSpeedType::Speed_Change);
    PrepareFightDialog& dialog = *Dialog();
    ASSERT_TRUE(Node(Root(), "panel/SpeedRndGo").IsActiveSelf());
    ASSERT_EQ(dialog.Rates.size(), 5u);
    EXPECT_EQ(dialog.Angles(), SwingSectors::Borders(5));
    EXPECT_EQ(TextOf(Root(), "panel/SpeedRndGo/rate2"), "X" + fmt::format("{}", dialog.Rates[2]));

    // Over one swing the pointer passes every sector; at each step the claim and colours follow.
    std::vector<int> seen;
    // Each round runs one frame, works out the sector from the pointer's own rotation and holds
    // the dialog's sector, claim text and colours against it, so none of them may lag a frame
    // behind.
    for (int frame = 0; frame < 80; ++frame)
    {
        Frames(1);
        const float z = Node(Root(), "panel/SpeedRndGo/pointer").GetTransform().GetLocalEulerAngles().z;
        const int sector = SwingSectors::ArrowIndex(z, dialog.Angles());
        ASSERT_EQ(dialog.CurrentSector(), sector);
        // Runs of the same sector are folded into one entry: 0, 0, 1, 1, 1, 2 is kept as 0, 1, 2.
        if (seen.empty() || seen.back() != sector)
            seen.push_back(sector);
        EXPECT_EQ(Claim(), fmt::format("Speed <color=#FEFF53>{}X</color> to start", dialog.Rates[sector]));
        for (int i = 0; i < 5; ++i)
        {
            const Engine::Color colour = Node(Root(), "panel/SpeedRndGo/rate" + std::to_string(i))
                                             .GetComponent<Engine::Text>()
                                             ->GetColor();
            EXPECT_EQ(colour, i != sector   ? dialog.white_
                              : sector == 2 ? dialog.red_
                                            : dialog.green_)
                << "sector " << sector << ", text " << i;
        }
    }
    // The next check reads nine entries from the start of the list, so a shorter list has to stop
    // the test here.
    ASSERT_GE(seen.size(), 9u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 9), (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}))
        << "there and back";

    // The tap takes the sector the pointer is in; the level starts at its rate.
    while (dialog.CurrentSector() != 1)
        Frames(1);
    // Copied before the tap, because the reference to the dialog must not be used once the claim
    // has closed it.
    const float rate = dialog.Rates[1];
    ASSERT_TRUE(Tap(Root(), "panel/adButton"));
    ads.Settle();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Level()->Speed(), rate);
    EXPECT_TRUE(Started());
}
