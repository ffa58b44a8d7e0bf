// UIIgnoreRaycase: the graphics under it (inactive ones too) let touches through to the scene's
// touch input while it lives.
#include <gtest/gtest.h>

#include "gameplay/EasyInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/UITestScene.h"
#include "ui/UIIgnoreRaycase.h"

namespace
{
using Mirova::EasyInput;

TEST(UIIgnoreRaycase, ItsGraphicsLetTouchesThroughUntilItIsDestroyed)
{
    UITest::Scene scene;
    Engine::SceneObject* panel = scene.Box(nullptr, "Panel", {300, 600}, {200, 200});
    Engine::SceneObject* hidden = scene.Box(panel, "Hidden", {100, 100});
    hidden->SetActive(false);
    scene.Box(nullptr, "Elsewhere", {600, 100});
    EasyInput* input = EasyInput::Instance();
    ASSERT_NE(input, nullptr);
    // Moves the pointer and runs a frame before asking, so each answer reflects the scene as it is
    // now. False means that a graphic under the pointer blocks the touch.
    auto canRaycaseAt = [&](Engine::Vector2 at)
    {
        scene.world.GetInput().InjectPointerMove(at);
        scene.Frame();
        return input->CanRaycase();
    };
    EXPECT_FALSE(canRaycaseAt({300, 600}));

    auto* ignore = panel->AddComponent<Mirova::UIIgnoreRaycase>();
    scene.Frame();
    EXPECT_EQ(ignore->GetMaskableGraphics().size(), 2u) << "its own graphic and the inactive one";
    EXPECT_TRUE(canRaycaseAt({300, 600}));
    EXPECT_FALSE(canRaycaseAt({600, 100}));
    // The child was inactive when the component was added, so this shows that it was covered from
    // the start and not only once visible.
    hidden->SetActive(true);
    EXPECT_TRUE(canRaycaseAt({300, 600})) << "the child shown later, on top, lets touches through too";

    scene.world.Destroy(panel);
    // A new box at the same spot blocks again: the pass-through belonged to the destroyed panel's
    // graphics, not to the place on screen.
    scene.Box(nullptr, "Below", {300, 600});
    EXPECT_FALSE(canRaycaseAt({300, 600}));
    EasyInput::DestoryInstance();
}

}  // namespace
