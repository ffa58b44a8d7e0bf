// The two developer panels in the running game: the back door closes itself a second after it
// opened, and the debug panel's switches store "TEST_CAMERA" and "BLACK_WHITE" (the main form's
// camera test view follows the first) and its buttons jump the level, rebuilding the start screen.
#include <gtest/gtest.h>

#include "SettingScreensFixture.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/SettingComponent.h"
#include "screens/UIMainForm.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/DebugDialog.h"
#include "ui/KelmoBackDoorUI.h"

namespace
{
using Mirova::GameEntry;
using Mirova::UIFormType;

class DeveloperPanelsTest : public UITest::SettingScreensFixture
{
};

TEST_F(DeveloperPanelsTest, TheBackDoorClosesItselfOneSecondAfterItOpened)
{
    ReachCatwalk();
    ASSERT_TRUE(Mirova::UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::KelmoBackDoor));
    ASSERT_TRUE(
        RunUntil([] { return FormOf<Mirova::KelmoBackDoorUI>(UIFormType::KelmoBackDoor) != nullptr; }));
    Seconds(0.9);
    EXPECT_NE(FormOf(UIFormType::KelmoBackDoor), nullptr);
    Seconds(0.2);
    EXPECT_EQ(FormOf(UIFormType::KelmoBackDoor), nullptr);
}

TEST_F(DeveloperPanelsTest, TheSwitchesStoreTheirSettingsAndTheCameraTestViewFollowsOnTheNextStartScreen)
{
    ReachCatwalk();
    ASSERT_TRUE(RunUntil([] { return Mirova::PlayerManager::Instance() && FormOf(UIFormType::UIMainForm); }));
    Mirova::DebugDialog& panel = OpenForm<Mirova::DebugDialog>(UIFormType::DebugUI);
    EXPECT_FALSE(panel.GetTestCameraToggle()->IsOn());
    EXPECT_FALSE(panel.GetBlackWhiteToggle()->IsOn());
    Engine::SceneObject& rawImage = Node(*FormOf(UIFormType::UIMainForm), "startUI/rawImage");
    EXPECT_FALSE(rawImage.IsActiveSelf());

    panel.GetTestCameraToggle()->SetIsOn(true);
    panel.GetBlackWhiteToggle()->SetIsOn(true);
    EXPECT_EQ(SavedSettings().value("TEST_CAMERA", 0), 1);
    EXPECT_EQ(SavedSettings().value("BLACK_WHITE", 0), 1);

    // A jump rebuilds the start screen, which now shows the camera test view.
    const int level = Mirova::ProxyManager::UserProxy()->Level();
    EXPECT_TRUE(Node(panel, "panel/levels/level+10").GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(Mirova::ProxyManager::UserProxy()->Level(), level + 10);
    EXPECT_TRUE(rawImage.IsActiveSelf());
    EXPECT_TRUE(Node(panel, "panel/levels/level-1").GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(Mirova::ProxyManager::UserProxy()->Level(), level + 9);

    panel.GetTestCameraToggle()->SetIsOn(false);
    EXPECT_EQ(SavedSettings().value("TEST_CAMERA", 1), 0);
    for (int i = 0; i < level + 12; ++i)
        Node(panel, "panel/levels/level-1").GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Mirova::ProxyManager::UserProxy()->Level(), 1) << "never below 1";
    EXPECT_FALSE(rawImage.IsActiveSelf());
}

}  // namespace
