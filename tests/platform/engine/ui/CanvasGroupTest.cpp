#include <gtest/gtest.h>

#include "platform/engine/Tweens.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

TEST(UICanvasGroup, GroupsCombineDownTheTreeUntilOneIgnoresItsParents)
{
    UITest::Scene scene;
    SceneObject* form = scene.Element(nullptr, "Form");
    SceneObject* panel = scene.Element(form, "Panel");
    SceneObject* button = scene.Box(panel, "Button", {0, 0});
    auto* outer = form->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    outer->SetInteractable(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(*button), 0.2f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*button));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*button));

    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(*button), 0.4f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*button));

    // A disabled group counts for nothing; alpha stays within 0..1.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GetEffectiveAlpha(*button), 0.5f);
    outer->SetAlpha(3);
    EXPECT_FLOAT_EQ(outer->GetAlpha(), 1);
}

TEST(UICanvasGroup, TweensFadeGroupsAndGraphicsAndFillImages)
{
    UITest::Scene scene;
    scene.world.GetTweens().SetDefaultEase(Ease::Linear);
    SceneObject* form = scene.Element(nullptr, "Form");
    auto* group = form->AddComponent<CanvasGroup>();
    auto* image = scene.Element(form, "Bar")->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0);
    auto* label = scene.Element(form, "Label")->AddComponent<Text>();

    Tweens::Fade(*group, 0, 0.3f);
    Tweens::Fade(*label, 0.2f, 0.3f);
    Tweens::Fill(*image, 1, 0.3f);
    scene.Frame(0.1);
    scene.Frame(0.1);
    EXPECT_GT(group->GetAlpha(), 0);
    EXPECT_LT(group->GetAlpha(), 1);
    for (int i = 0; i < 3; ++i)
        scene.Frame(0.1);
    EXPECT_EQ(group->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.2f);
    EXPECT_EQ(image->GetFillAmount(), 1);
}
