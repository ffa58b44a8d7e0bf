// The small helper widgets: GraphicColor colours what it found awake, RebuildLayoutOnEnable lays
// out at the end of the frame it was enabled in, GuiEventListener calls back on a click, ShowFPS
// shows the frame rate at the screen's top right.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/UITestScene.h"
#include "ui/GraphicColor.h"
#include "ui/GuiEventListener.h"
#include "ui/RebuildLayoutOnEnable.h"
#include "ui/ShowFPS.h"

namespace
{
using Engine::Color;

TEST(GraphicColor, ColoursTheGraphicsThatWereActiveWhenItWoke)
{
    UITest::Scene scene;
    Engine::SceneObject* panel = scene.Box(nullptr, "Panel", {300, 600});
    Engine::SceneObject* label = scene.Element(panel, "Label");
    label->AddComponent<Engine::Text>();
    Engine::SceneObject* hidden = scene.Box(panel, "Hidden", {0, 0});
    hidden->SetActive(false);
    Engine::SceneObject* gone = scene.Box(panel, "Gone", {0, 0});
    auto* colour = panel->AddComponent<Mirova::GraphicColor>();
    // The three are the panel's image, the label's text and Gone's image. Hidden was inactive when
    // the component was added, so it is left out.
    EXPECT_EQ(colour->GetGraphics().size(), 3u);
    // Gone was already collected. Destroying it before SetAllColor checks that an entry whose
    // object has died does no harm.
    scene.world.Destroy(gone);
    scene.Frame();

    const Color red{1, 0, 0, 1};
    colour->SetAllColor(red);
    EXPECT_EQ(panel->GetComponent<Engine::Image>()->GetColor(), red);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetColor(), red);
    // White is the untouched starting colour, as Hidden was never collected.
    EXPECT_EQ(hidden->GetComponent<Engine::Image>()->GetColor(), Color::White());
}

TEST(RebuildLayoutOnEnable, AChangeMadeLateInTheFrameItWasEnabledInIsLaidOutInThatFrame)
{
    // The run without the widget is the control: it shows that the late text is missed by the
    // ordinary layout pass, so the second run proves that the widget makes the difference.
    for (bool withWidget : {false, true})
    {
        SCOPED_TRACE(withWidget ? "with the widget" : "without it");
        UITest::Scene scene;
        Engine::SceneObject* row = scene.Element(nullptr, "Row");
        // The group sizes its child and the fitter sizes the row to its content, so a row that is
        // up to date is exactly as wide as its only label.
        row->AddComponent<Engine::HorizontalLayoutGroup>()->SetChildControl(true, true);
        row->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        auto* text = scene.Element(row, "Label")->AddComponent<Engine::Text>();
        text->SetMeasureInLayout(true);
        text->SetFontSize(20);
        text->SetText("AB");
        if (withWidget)
            row->AddComponent<Mirova::RebuildLayoutOnEnable>();
        // Switched off before the first frame, so that SetActive(true) below is the enabling under
        // test.
        row->SetActive(false);
        scene.Frame();

        // Shown, and filled after the frame's layout pass (by an end-of-frame callback).
        row->SetActive(true);
        scene.world.CallAtEndOfFrame([text] { text->SetText("A much longer label"); });
        scene.Frame();
        // The text has changed by now, so this is the width of the long label. The row matches it
        // only if it was laid out again after the callback.
        const float wanted = text->GetPreferredSize().x;
        const float width = scene.Rect(row).GetSize().x;
        if (withWidget)
            EXPECT_FLOAT_EQ(width, wanted);
        else
            EXPECT_LT(width, wanted) << "the next frame's pass would catch up";
    }
}

TEST(GuiEventListener, GetAddsOneListenerWhoseCallbackHearsClicksOnTheElement)
{
    UITest::Scene scene;
    Engine::SceneObject* box = scene.Box(nullptr, "Box", {300, 600});
    Mirova::GuiEventListener& listener = Mirova::GuiEventListener::Get(*box);
    // Compares addresses: a second Get must return the listener already there and not add another.
    EXPECT_EQ(&Mirova::GuiEventListener::Get(*box), &listener);
    std::string clicked;
    listener.onClick = [&clicked](Engine::SceneObject& element) { clicked += element.GetName(); };
    scene.Frame();
    scene.Tap({300, 600});
    // This tap misses the box. Names are appended, so a stray or doubled call would show up as
    // "BoxBox".
    scene.Tap({600, 100});
    EXPECT_EQ(clicked, "Box");
}

TEST(ShowFPS, ShowsTheFrameRateAtTheTopRightEveryHalfSecondOfRealTime)
{
    UITest::Scene scene;
    auto* fps = scene.world.CreateObject("Debug")->AddComponent<Mirova::ShowFPS>();
    constexpr double kFrame = 1.0 / 64;  // exact in binary: 32 frames are 0.5 s
    // 31 frames make 0.484375 s, just short of the half second. The next frame reaches 0.5 s
    // exactly, and 32 frames / 0.5 s = 64.
    for (int i = 0; i < 31; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(fps->GetFps(), 0) << "not half a second yet";
    scene.Frame(kFrame);
    EXPECT_EQ(fps->GetFps(), 64);

    Engine::SceneRenderer renderer;
    Engine::DrawList list;
    // Rebuilds the list on each call and returns a pointer into it. The pointer is good only until
    // the next Build, which is why the label is fetched again after the screen changes.
    auto drawnLabel = [&]() -> const Engine::DrawText*
    {
        renderer.Build(scene.world, list);
        for (const Engine::DrawText& text : list.texts)
            if (text.runs && !text.runs->empty() && (*text.runs)[0].text.starts_with("FPS:"))
                return &text;
        return nullptr;
    };
    const Engine::DrawText* label = drawnLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ((*label->runs)[0].text, "FPS:64");
    // On a 720 pixel wide screen the box runs from x = 560 to 710, leaving 10 pixels at the right
    // edge. At 1080 pixels it runs from 920 to 1070.
    UITest::ExpectRect(label->rect, {720 - 160, 30, 150, 100}, "pixels from the top left");
    EXPECT_FLOAT_EQ(label->fontSize, 24);
    EXPECT_EQ(label->alignment, Engine::TextAnchor::UpperRight);
    EXPECT_EQ(list.texts.size(), 1u) << "no delay line unless asked for";

    // A wider screen moves it along; the delay line shows when asked for.
    scene.world.SetScreenSize({1080, 1920});
    fps->isShowUDPDelay = true;
    fps->udpDelayText = "udp 12 ms";
    scene.Frame(kFrame);
    label = drawnLabel();
    ASSERT_NE(label, nullptr);
    UITest::ExpectRect(label->rect, {1080 - 160, 30, 150, 100}, "a wider screen");
    // The size stays 24 although the screen grew by half: the overlay moves with the width but
    // does not scale.
    EXPECT_FLOAT_EQ(label->fontSize, 24);
    ASSERT_EQ(list.texts.size(), 2u);

    scene.world.Destroy(&fps->GetSceneObject());
    scene.Frame(kFrame);
    // The list still holds the two texts of the last build, so an empty result also needs Build to
    // start the list afresh.
    renderer.Build(scene.world, list);
    EXPECT_TRUE(list.texts.empty()) << "the overlay goes with the component";
}

}  // namespace
