// CommonButton: the group alpha a press, a release, a hover and its end give, with the mouse and
// with a touch; only the primary button counts; and a form binds its events by name.
#include <gtest/gtest.h>

#include <string>

#include "UIFormFixture.h"
#include "platform/engine/ui/UITestScene.h"
#include "ui/CommonButton.h"

namespace
{
using Mirova::CommonButton;

constexpr Engine::Vector2 kOn{300, 600};
constexpr Engine::Vector2 kOff{600, 1100};
constexpr double kFrame = 1.0 / 60;

class CommonButtonTest : public ::testing::Test
{
protected:
    CommonButtonTest()
    {
        button = scene.Box(nullptr, "Button", kOn)->AddComponent<CommonButton>();
        button->m_OnClick.AddListener([this] { ++clicks; });
        button->m_OnHover.AddListener([this] { ++hovers; });
        scene.Frame();
    }
    float Alpha() const { return button->GetCanvasGroup()->GetAlpha(); }
    void Seconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            scene.Frame(kFrame);
    }
    void Send(Engine::Vector2 at, Engine::PointerEventType type, int id, int pointerButton = 0)
    {
        scene.events->InjectPointer({id, at, type, pointerButton});
        scene.Frame(kFrame);
    }

    UITest::Scene scene;
    CommonButton* button = nullptr;
    int clicks = 0;
    int hovers = 0;
};

TEST_F(CommonButtonTest, ATouchShowsThePressedAlphaWhileHeldThenFadesBackAfterTheRelease)
{
    ASSERT_NE(button->GetCanvasGroup(), nullptr) << "a group alpha is added when the element has none";
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // Enter and down arrive in one frame: the press wins over the hover fade, and holds.
    Send(kOn, Engine::PointerEventType::Pressed, 0);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    EXPECT_EQ(clicks, 1) << "the press fires m_OnClick";
    EXPECT_EQ(hovers, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);

    // The release sets the hover alpha; the touch's hover ends with it, fading back to 1.
    Send(kOn, Engine::PointerEventType::Released, 0);
    EXPECT_GT(Alpha(), 0.7f);
    EXPECT_LT(Alpha(), 0.75f) << "the fade back starts from the hover alpha";
    Seconds(0.15);
    EXPECT_GT(Alpha(), 0.8f);
    EXPECT_LT(Alpha(), 0.95f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CommonButtonTest, TheMouseFadesInOnHoverStepsOnPressAndReleaseAndFadesOutOnExit)
{
    const int mouse = Engine::EventSystem::kMousePointerId;
    Send(kOn, Engine::PointerEventType::Moved, mouse);
    EXPECT_EQ(hovers, 1);
    EXPECT_LT(Alpha(), 1);
    EXPECT_GT(Alpha(), 0.7f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Alpha(), 0.7f);

    Send(kOn, Engine::PointerEventType::Pressed, mouse);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    Send(kOn, Engine::PointerEventType::Released, mouse);
    EXPECT_FLOAT_EQ(Alpha(), 0.7f) << "a mouse still hovers after its release";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.7f);

    Send(kOff, Engine::PointerEventType::Moved, mouse);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hovers, 1);
}

TEST_F(CommonButtonTest, OtherButtonsAreIgnoredAndDisablingRestoresFullAlpha)
{
    const int mouse = Engine::EventSystem::kMousePointerId;
    Send(kOn, Engine::PointerEventType::Pressed, mouse, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Send(kOn, Engine::PointerEventType::Released, mouse, 1);

    Send(kOn, Engine::PointerEventType::Pressed, 0);
    ASSERT_FLOAT_EQ(Alpha(), 0.6f);
    button->SetEnabled(false);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

class CommonButtonFormTest : public UIFormTest::UIFormFixture
{
};

TEST_F(CommonButtonFormTest, AFormBindsTheEventsItsTemplateNames)
{
    // A press-feedback button over the bottom-left quarter, bound to the probe's skip handler.
    WriteForm(10008, ProbeTemplate("UIShop", R"(,
        {"name": "Press", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 0.5],
         "sizeDelta": [0, 0]}, {"type": "Image"}, {"type": "CommonButton", "onClick": "OnClickSkip",
         "onHover": "OnClickSkip"}]})"));
    Open(10008);
    Tick(3);
    UIFormTest::ProbeForm* form = Get(10008);
    ASSERT_NE(form, nullptr);
    // A touch: hover and press, one skip each.
    Tap(kCloseButton);
    EXPECT_EQ(form->skips, 2);
    EXPECT_TRUE(Get(10008)) << "the press-feedback button covers the close button";
}

}  // namespace
