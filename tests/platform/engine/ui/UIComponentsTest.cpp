/*
 * Checks that a form written as JSON becomes working widgets, and that a copy of the built form
 * works on its own. The template is instantiated once from JSON and once from the resulting
 * object, then both go through the same expectations. References are looked up within each form,
 * so a copy that still pointed into the original would fail. A final hit test shows that the
 * result takes part in input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

// A form as a template names it: types, fields and references by path.
TEST(UIComponents, FormTemplatesBuildWidgetsAndCopiesKeepTheirReferences)
{
    UITest::Scene scene;
    const nlohmann::json form = nlohmann::json::parse(R"({
      "name": "ShopForm",
      "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Canvas", "overrideSorting": true, "sortingOrder": 5},
        {"type": "CanvasGroup", "alpha": 0.5}
      ],
      "children": [
        {"name": "Buy", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [10, 20], "sizeDelta": [200, 80]},
          {"type": "Image", "atlas": "40006", "sprite": "btn_buy", "imageType": 1, "fillAmount": 0.5},
          {"type": "Button", "onClick": "OnClickBuy"}]},
        {"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [
          {"name": "Tab", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": ".."}]}]},
        {"name": "Volume", "components": [{"type": "Slider", "maxValue": 10, "wholeNumbers": true, "value": 3.7,
                                            "fillRect": "Fill", "direction": 9}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
        {"name": "List", "components": [{"type": "ScrollRect", "content": "Content", "movementType": 2}],
         "children": [{"name": "Content", "components": [
           {"type": "RectTransform"}, {"type": "GridLayoutGroup", "cellSize": [50, 60], "padding": [1, 2, 3, 4]}]}]},
        {"name": "Title", "components": [{"type": "Text", "text": "<color=#FF0000>Shop</color>", "fontSize": 30,
                                           "alignment": 4}, {"type": "Outline", "effectDistance": [2, -2]}]}
      ]
    })");
    // Capture has to begin before the template is built, as the warning is raised during
    // Instantiate.
    LogCapture log;
    SceneObject* built = scene.world.Instantiate(form, scene.root, "ShopForm.prefab");
    ASSERT_NE(built, nullptr);
    // The bad direction (9) is refused and named; the rest is read.
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "'UIRoot/ShopForm/Volume' Slider: field 'direction' has no value 9"));
    // Exactly one entry means that no other field of the template was complained about.
    EXPECT_EQ(log.Entries().size(), 1u);

    SceneObject* copy = scene.world.Instantiate(*built, scene.root);
    ASSERT_NE(copy, nullptr);
    for (SceneObject* f : {built, copy})
    {
        EXPECT_EQ(f->GetComponent<Canvas>()->GetSortingOrder(), 5);
        EXPECT_FLOAT_EQ(f->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
        auto* buy = f->Find("Buy");
        EXPECT_EQ(buy->GetComponent<Button>()->GetOnClickBinding(), "OnClickBuy");
        EXPECT_EQ(buy->GetComponent<Image>()->GetSprite(), "btn_buy");
        // The template gives enum fields as numbers: imageType 1 reads back as Filled, and
        // movementType 2 further down as Clamped.
        EXPECT_EQ(buy->GetComponent<Image>()->GetType(), Image::Type::Filled);
        EXPECT_EQ(buy->GetComponent<Image>()->GetFillAmount(), 0.5f);
        EXPECT_EQ(buy->GetComponent<RectTransform>()->GetAnchoredPosition(), Vector2(10, 20));
        // The path \"..\" starts at the object that holds the toggle, so it leads from Tab to its
        // parent Tabs.
        EXPECT_EQ(f->Find("Tabs/Tab")->GetComponent<Toggle>()->GetGroup(),
                  f->Find("Tabs")->GetComponent<ToggleGroup>());
        auto* slider = f->Find("Volume")->GetComponent<Slider>();
        // The template asks for 3.7 with whole numbers on, which rounds to 4 and lies within the
        // maximum of 10.
        EXPECT_EQ(slider->GetValue(), 4);
        // The refused value 9 leaves the direction at its default.
        EXPECT_EQ(slider->GetDirection(), Slider::Direction::LeftToRight);
        EXPECT_EQ(slider->GetFillRect(), f->Find("Volume/Fill")->GetComponent<RectTransform>());
        auto* list = f->Find("List")->GetComponent<ScrollRect>();
        // The path \"Content\" names a child of List; in the copy it has to lead to the copy's own
        // child.
        EXPECT_EQ(list->GetContent(), f->Find("List/Content")->GetComponent<RectTransform>());
        EXPECT_EQ(list->GetMovementType(), ScrollRect::MovementType::Clamped);
        auto* grid = f->Find("List/Content")->GetComponent<GridLayoutGroup>();
        EXPECT_EQ(grid->GetPadding(), (RectOffset{1, 2, 3, 4}));
        EXPECT_EQ(f->Find("Title")->GetComponent<Text>()->GetPlainText(), "Shop");
        EXPECT_EQ(f->Find("Title")->GetComponent<Outline>()->GetEffectDistance(), Vector2(2, -2));
    }
    // The widgets answer input at once: the copy's button sits over the original's.
    scene.Frame();
    // The button spans 10 to 210 across and 20 to 100 up, so (50, 50) falls inside both buttons.
    // The two canvases share sorting order 5, which leaves tree order to decide, and the copy was
    // added later.
    EXPECT_EQ(scene.TopHit({50, 50}), copy->Find("Buy"));
}
