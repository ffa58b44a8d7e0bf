#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
// A 300 x 400 list (x 100..400, y 100..500) of ten 100-high buttons: 600 units hidden.
class UIScrollRect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* list = scene.Element(nullptr, "List", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400}});
        list->AddComponent<RectMask2D>();
        scroll = list->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        SceneObject* contentObject =
            scene.Element(list, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
        content = &scene.Rect(contentObject);
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        column->SetChildControl(true, false);
        column->SetChildForceExpand(true, false);
        contentObject->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i)
        {
            const std::string name = "Row" + std::to_string(i);
            SceneObject* row = scene.Box(contentObject, name, {0, 0}, {300, 100});
            row->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        }
        scroll->SetContent(content);
        scene.Frame();
    }
    float Y() const { return content->GetAnchoredPosition().y; }

    UITest::Scene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(UIScrollRect, DraggingAButtonScrollsTheListInsteadOfClickingIt)
{
    ASSERT_EQ(scene.TopName({250, 450}), "Row0");
    scene.Tap({250, 450});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row0"});
    clicks.clear();

    scene.Press({250, 450});
    scene.Move({250, 470});  // past the threshold: the drag starts here
    scene.Move({250, 520});
    EXPECT_FLOAT_EQ(Y(), 50);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1 - 50.0f / 600, 1e-4f);
    EXPECT_TRUE(scroll->IsDragging());
    scene.Release({250, 520});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroll->IsDragging());

    // The list glides on after the release and comes to rest inside its limits.
    const float released = Y();
    scene.Frame();
    EXPECT_GT(Y(), released);
    for (int i = 0; i < 600; ++i)
        scene.Frame();
    EXPECT_EQ(scroll->GetVelocity(), Vector2());
    EXPECT_GE(Y(), 0);
    EXPECT_LE(Y(), 600);
    // Rows scrolled under the mask's edge cannot be tapped there any more.
    EXPECT_NE(scene.TopName({250, 510}), "Row0");
}

TEST_F(UIScrollRect, NormalizedPositionsMapTheEndsAndLimitsHoldTheContent)
{
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(Y(), 300);
    scroll->SetVerticalNormalizedPosition(1);

    // Clamped: pulling the top of the list down does nothing.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scene.Press({250, 300});
    scene.Move({250, 280});
    scene.Move({250, 200});
    EXPECT_FLOAT_EQ(Y(), 0);
    scene.Release({250, 200});

    // Elastic: it gives way less than the finger moved, then springs back.
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scene.Press({250, 300});
    scene.Move({250, 280});
    scene.Move({250, 180});
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -100);
    scene.Release({250, 180});
    for (int i = 0; i < 120; ++i)
        scene.Frame();
    EXPECT_NEAR(Y(), 0, 1e-2f);
}
