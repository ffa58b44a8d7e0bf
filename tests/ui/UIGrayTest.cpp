// UIGray: the shared grey material on every image of an element, put on and taken off once per
// change of IsGray, and painted grey.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Material.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/UITestScene.h"
#include "shell/GameComponents.h"
#include "ui/UIGray.h"

namespace
{
using Mirova::UIGray;

// A panel with three images, one of them on an inactive child, and a text that must keep its
// material. UIGray is added last, when the whole subtree is in place.
struct GreyPanel
{
    explicit GreyPanel(UITest::Scene& scene)
    {
        panel = scene.Box(nullptr, "Panel", {300, 600}, {300, 300});
        icon = scene.Box(panel, "Icon", {150, 150});
        hidden = scene.Box(panel, "Hidden", {150, 150});
        hidden->SetActive(false);
        label = scene.Element(panel, "Label")->AddComponent<Engine::Text>();
        gray = panel->AddComponent<UIGray>();
    }
    // Includes the inactive child's image, so the tests demand that hidden images turn grey and
    // back as well.
    std::vector<Engine::Image*> Images() const
    {
        return {panel->GetComponent<Engine::Image>(), icon->GetComponent<Engine::Image>(),
                hidden->GetComponent<Engine::Image>()};
    }
    Engine::SceneObject* panel;
    Engine::SceneObject* icon;
    Engine::SceneObject* hidden;
    Engine::Text* label;
    UIGray* gray;
};

TEST(UIGray, SettingIsGrayPutsTheSharedGreyMaterialOnEveryImageOncePerChange)
{
    UITest::Scene scene;
    GreyPanel p(scene);
    scene.Frame();

    p.gray->SetIsGray(true);
    for (Engine::Image* image : p.Images())
    {
        // Names the element in a failure message, as the loop would otherwise not show which image
        // differed.
        SCOPED_TRACE(image->GetSceneObject().GetName());
        EXPECT_EQ(image->GetMaterial(), Engine::Graphic::GetSharedGreyMaterial());
    }
    EXPECT_EQ(p.label->GetMaterial(), nullptr) << "only images go grey";

    // The same value again applies nothing: a material put on meanwhile stays.
    auto own = std::make_shared<Engine::Material>("own");
    p.icon->GetComponent<Engine::Image>()->SetMaterial(own);
    p.gray->SetIsGray(true);
    EXPECT_EQ(p.icon->GetComponent<Engine::Image>()->GetMaterial(), own);

    // The icon still wears its own material at this point, yet null is expected for it too:
    // turning grey off clears the material of every image and does not restore an earlier one.
    p.gray->SetIsGray(false);
    for (Engine::Image* image : p.Images())
        EXPECT_EQ(image->GetMaterial(), nullptr) << image->GetSceneObject().GetName();
}

TEST(UIGray, AGreyElementPaintsGreyAndATemplateCanStartGrey)
{
    // The template below names UIGray as text, so the type has to be registered before
    // Instantiate.
    Mirova::RegisterGameComponents();
    UITest::Scene scene;
    Engine::SceneObject* built = scene.world.Instantiate(
        nlohmann::json::parse(
            R"({"name": "Built", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "UIGray", "isGray": true}]})"),
        scene.root);
    scene.Frame();
    EXPECT_TRUE(built->GetComponent<Engine::Image>()->IsGrey());

    Engine::SceneRenderer renderer;
    Engine::DrawList list;
    renderer.Build(scene.world, list);
    // The scene holds a single image, so one draw command is expected and index 0 must be the grey
    // one.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].grey);
}

}  // namespace
