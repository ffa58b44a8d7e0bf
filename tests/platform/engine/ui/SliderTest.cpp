#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
class UISlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A 400 x 40 track from x = 100 to 500 around y = 200, with a fill area and fill.
        SceneObject* track = scene.Box(nullptr, "Slider", {300, 200}, {400, 40});
        slider = track->AddComponent<Slider>();
        SceneObject* area = scene.Element(track, "FillArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        fill = &scene.Rect(scene.Element(area, "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
        slider->SetFillRect(fill);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }

    UITest::Scene scene;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> values;
};
}  // namespace

TEST_F(UISlider, WholeNumbersRoundAndOnlyRealChangesAreHeard)
{
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValue(2.6f);  // rounds to 3 again: no change
    slider->SetValue(7.5f);
    slider->SetValue(42);
    slider->SetValue(-1);
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10, 0}));
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(slider->GetValue(), 5);
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.5f);
    EXPECT_EQ(values.size(), 4u);

    // Narrowing the range clamps the value and says so.
    slider->SetMaxValue(4);
    EXPECT_EQ(slider->GetValue(), 4);
    EXPECT_EQ(values.back(), 4);
}

TEST_F(UISlider, TheFillCoversTheValueAndThePointerSetsIt)
{
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->GetAnchorMax(), Vector2(0.25f, 1));
    UILayout::Rebuild(*scene.root);
    EXPECT_NEAR(fill->GetWorldRect().width, 100, 1e-3f);

    // Pressing sets the value where the pointer is; dragging follows it at once.
    scene.Press({400, 200});
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-5f);
    scene.Move({402, 200});
    EXPECT_NEAR(slider->GetValue(), 0.755f, 1e-5f);
    scene.Move({700, 200});  // past the end
    scene.Release({700, 200});
    EXPECT_EQ(slider->GetValue(), 1);

    slider->SetDirection(Slider::Direction::RightToLeft);
    scene.Tap({200, 200});
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-5f);
    EXPECT_EQ(fill->GetAnchorMin(), Vector2(0.25f, 0));

    // A filled image is filled rather than stretched.
    auto* image = fill->GetSceneObject().AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.4f);
    EXPECT_EQ(fill->GetAnchorMin(), Vector2(0, 0));
}
