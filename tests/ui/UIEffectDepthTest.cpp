/*
 * Checks how the renderers of a UI effect are ordered around the canvas they belong to. The first
 * tests build a canvas with an effect directly and read back the orders after its start, after the
 * canvas has moved and after the manual depth has changed. The last one goes through a form whose
 * loader brings the effect in from an asset, and follows a depth change from the form down to the
 * pieces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFormFixture.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/UIEffectDepth.h"
#include "ui/UIEffectLoader.h"
#include "ui/UIEffectRenderer.h"

using namespace Mirova;

namespace
{
// A canvas at `canvasOrder` with an effect below it whose renderers start at `orders`.
struct EffectScene
{
    // The renderers and the manual depth must be in place before the tick, because the first sort
    // happens at start and reads both. Renderers are kept in the order given, so Orders() lines up
    // with `orders`.
    EffectScene(int canvasOrder, const std::vector<int>& orders, int manualDepth = 0)
    {
        Engine::SceneObject* root = world.CreateObject("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(canvasOrder);
        Engine::SceneObject* effect = world.CreateObject("Effect", root);
        for (int order : orders)
        {
            auto* renderer = world.CreateObject("Piece", effect)->AddComponent<UIEffectRenderer>();
            renderer->SetSortingOrder(order);
            renderers.push_back(renderer);
        }
        depth = effect->AddComponent<UIEffectDepth>();
        depth->ManualDepth(manualDepth);
        world.Tick(1.0 / 45);  // its start sorts against the canvas
    }
    std::vector<int> Orders() const
    {
        std::vector<int> out;
        for (const UIEffectRenderer* r : renderers)
            out.push_back(r->GetSortingOrder());
        return out;
    }

    Engine::World world;
    Engine::Canvas* canvas = nullptr;
    UIEffectDepth* depth = nullptr;
    std::vector<UIEffectRenderer*> renderers;
};

struct SortingCase
{
    int canvasOrder;
    std::vector<int> orders;
    int manualDepth;
    std::vector<int> expected;
};
}  // namespace

// Orders lower than the manual depth go below the canvas, the others above. Only their ranking
// counts, not the gaps, and equal orders share a place. With canvas 1000, -1 and -5 become 999 and
// 998, while 0 and 3 become 1001 and 1002. With manual depth 1 on canvas 0, order 0 goes below to
// -1, and 1 and 2 land at 1 and 2.
TEST(UIEffectDepthSorting, NegativeOrdersStayJustBelowTheCanvasAndTheRestStackJustAboveIt)
{
    const SortingCase cases[] = {
        {1000, {-2, -2, 0, 3}, 0, {999, 999, 1001, 1002}},
        {1000, {-5, -1, 7}, 0, {998, 999, 1001}},
        {500, {3, 1, 1, 2}, 0, {503, 501, 501, 502}},
        {0, {0, 1, 2}, 1, {-1, 1, 2}},  // the manual depth moves where "below" ends
        {20300, {}, 0, {}},
    };
    for (const SortingCase& c : cases)
    {
        EffectScene scene(c.canvasOrder, c.orders, c.manualDepth);
        EXPECT_EQ(scene.Orders(), c.expected)
            << "canvas " << c.canvasOrder << ", manual depth " << c.manualDepth;
        EXPECT_EQ(scene.depth->GetBaseDepth(), c.canvasOrder);
    }
}

// Each sort has to use the orders first set on the renderers. If it read back its own results, a
// piece placed at 999 would no longer be negative and would jump above the canvas on the next
// pass.
TEST(UIEffectDepthSorting, SortingAgainAfterTheCanvasMovedStartsFromTheTemplateOrders)
{
    EffectScene scene(1000, {-2, -2, 0, 3});
    scene.canvas->SetSortingOrder(20300);
    scene.depth->Refresh();
    EXPECT_EQ(scene.Orders(), (std::vector<int>{20299, 20299, 20301, 20302}));
    scene.depth->Refresh();
    EXPECT_EQ(scene.Orders(), (std::vector<int>{20299, 20299, 20301, 20302}));
    // It sorts again by itself, with no Refresh. Neither -2 is lower than -3, so the pair takes
    // the first place above the canvas and 0 and 3 move up to second and third.
    scene.depth->ManualDepth(-3);  // now every piece counts as above
    EXPECT_EQ(scene.Orders(), (std::vector<int>{20301, 20301, 20302, 20303}));
}

namespace
{
class UIEffectLoaderTest : public UIFormTest::UIFormFixture
{
};
}  // namespace

TEST_F(UIEffectLoaderTest, AnEffectLoadsIntoTheEffectsLayerAndSortsAgainstItsFormsCanvas)
{
    WriteFile("Effects/ProbeEffect.prefab", R"({"name": "ProbeEffect", "children": [
        {"name": "Glow", "components": [{"type": "UIEffectRenderer", "sortingOrder": -1}]},
        {"name": "Stars", "components": [{"type": "UIEffectRenderer", "sortingOrder": 2}]}]})");
    WriteForm(10008, ProbeTemplate("UIShop", R"(,
        {"name": "Fx", "components": [{"type": "UIEffectLoader", "EffectAssetId": 20902, "m_ManualDepth": 0}]},
        {"name": "NoFx", "components": [{"type": "UIEffectLoader", "EffectAssetId": 20903}]})"));
    Open(10008);
    Tick(3);
    UIFormTest::ProbeForm* form = Get(10008);
    ASSERT_NE(form, nullptr);
    auto* loader = form->GetSceneObject().Find("Fx")->GetComponent<UIEffectLoader>();
    ASSERT_TRUE(loader->Loaded());
    Engine::SceneObject* effect = loader->GetEffectTrans();
    ASSERT_NE(effect, nullptr);
    const int fxLayer = Engine::LayerMask::NameToLayer("TransparentFX");
    EXPECT_EQ(effect->GetLayer(), fxLayer);
    // The layer must reach the children too, since they hold the renderers.
    EXPECT_EQ(effect->Find("Glow")->GetLayer(), fxLayer);
    auto order = [&](const char* name)
    { return effect->Find(name)->GetComponent<UIEffectRenderer>()->GetSortingOrder(); };
    EXPECT_EQ(order("Glow"), form->Depth() - 1);
    // Stars has order 2 but is the only piece above, so it lands one step up, not two.
    EXPECT_EQ(order("Stars"), form->Depth() + 1);

    // The new depth reaches the loaded effect within this call, without a frame: the pieces now
    // lie on either side of 20300.
    form->OnDepthChanged(2, 3);
    EXPECT_EQ(order("Glow"), 20299);
    EXPECT_EQ(order("Stars"), 20301);
    EXPECT_FALSE(form->GetSceneObject().Find("NoFx")->GetComponent<UIEffectLoader>()->Loaded());
}
