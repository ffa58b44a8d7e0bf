#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
std::vector<std::string> Names(const std::vector<RaycastResult>& hits)
{
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits)
        names.push_back(hit.object->GetName());
    return names;
}

// Three overlapping layers at (300, 600): a background, a nested canvas that overrides the
// sorting order, and a nested canvas that inherits it.
class UIRaycast : public ::testing::Test
{
protected:
    void SetUp() override
    {
        background = scene.Box(nullptr, "Background", {300, 600}, {400, 400});
        popup = scene.Element(nullptr, "Popup", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        popupCanvas = popup->AddComponent<Canvas>();
        popupCanvas->SetOverrideSorting(true);
        popupCanvas->SetSortingOrder(10);
        popupPanel = scene.Box(popup, "PopupPanel", {300, 600}, {200, 200});
        inherit = scene.Element(nullptr, "Inherit", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        inherit->AddComponent<Canvas>();  // no override: draws with the root's order, in tree order
        inheritBox = scene.Box(inherit, "InheritBox", {300, 600}, {300, 300});
    }

    UITest::Scene scene;
    SceneObject* background = nullptr;
    SceneObject* popup = nullptr;
    Canvas* popupCanvas = nullptr;
    SceneObject* popupPanel = nullptr;
    SceneObject* inherit = nullptr;
    SceneObject* inheritBox = nullptr;
};
}  // namespace

TEST_F(UIRaycast, HigherSortingOrderWinsThenLaterTreeOrder)
{
    EXPECT_EQ(Names(scene.events->RaycastAll({300, 600})),
              (std::vector<std::string>{"PopupPanel", "InheritBox", "Background"}));

    // Below the root's order, the overriding canvas goes under everything else.
    popupCanvas->SetSortingOrder(-1);
    EXPECT_EQ(Names(scene.events->RaycastAll({300, 600})),
              (std::vector<std::string>{"InheritBox", "Background", "PopupPanel"}));

    // Without override the popup canvas draws in tree order: it comes before "Inherit".
    popupCanvas->SetOverrideSorting(false);
    EXPECT_EQ(Names(scene.events->RaycastAll({300, 600})),
              (std::vector<std::string>{"InheritBox", "PopupPanel", "Background"}));
    EXPECT_EQ(popupCanvas->GetEffectiveSortingOrder(), 0);

    // Outside the popup panel only the larger boxes are hit.
    EXPECT_EQ(Names(scene.events->RaycastAll({430, 600})),
              (std::vector<std::string>{"InheritBox", "Background"}));
    EXPECT_TRUE(scene.events->RaycastAll({10, 10}).empty());
    EXPECT_FALSE(scene.events->IsPointerOverUI({10, 10}));
}

TEST_F(UIRaycast, ChildrenAreAboveParentsAndLaterSiblingsAboveEarlierOnes)
{
    SceneObject* first = scene.Box(background, "First", {0, 0}, {50, 50});
    SceneObject* second = scene.Box(background, "Second", {0, 0}, {50, 50});
    // Inside the 400 x 400 background (anchored at its bottom-left corner, (100, 400)).
    EXPECT_EQ(Names(scene.events->RaycastAll({110, 410})),
              (std::vector<std::string>{"Second", "First", "Background"}));
    second->SetAsFirstSibling();
    EXPECT_EQ(Names(scene.events->RaycastAll({110, 410})),
              (std::vector<std::string>{"First", "Second", "Background"}));
    first->SetActive(false);
    EXPECT_EQ(Names(scene.events->RaycastAll({110, 410})),
              (std::vector<std::string>{"Second", "Background"}));
}

TEST_F(UIRaycast, CanvasGroupsAndGraphicsDecideWhatBlocks)
{
    auto* group = popup->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(scene.TopName({300, 600}), "InheritBox");  // falls through to what is below

    // A group below that turns blocking back on cannot override its parent...
    auto* inner = popupPanel->AddComponent<CanvasGroup>();
    EXPECT_EQ(scene.TopName({300, 600}), "InheritBox");
    // ...unless it ignores its parents.
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(scene.TopName({300, 600}), "PopupPanel");

    // Not interactable still blocks: the hit stays on top.
    inner->SetInteractable(false);
    EXPECT_EQ(scene.TopName({300, 600}), "PopupPanel");

    popupPanel->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(scene.TopName({300, 600}), "InheritBox");
    inheritBox->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(scene.TopName({300, 600}), "Background");
    // A disabled canvas hides its whole subtree.
    inheritBox->GetComponent<Image>()->SetEnabled(true);
    inherit->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(scene.TopName({300, 600}), "Background");
}

TEST_F(UIRaycast, HitsFollowRotationAndScaleAndStopAtMasks)
{
    // A spoke of the wheel: 200 x 20 to the right of its pivot at (300, 600), on top.
    SceneObject* spoke = scene.Element(popup, "Spoke", {{0, 0}, {0, 0}, {0, 0.5f}, {300, 600}, {200, 20}});
    spoke->AddComponent<Image>();
    EXPECT_EQ(scene.TopName({480, 605}), "Spoke");
    spoke->GetTransform().SetLocalEulerAngles({0, 0, 90});  // now points up
    EXPECT_NE(scene.TopName({480, 605}), "Spoke");
    EXPECT_EQ(scene.TopName({305, 780}), "Spoke");
    spoke->GetTransform().SetLocalScale({0.5f, 1, 1});
    EXPECT_NE(scene.TopName({305, 780}), "Spoke");
    EXPECT_EQ(scene.TopName({305, 690}), "Spoke");

    // A viewport mask: a list item scrolled out of it is neither drawn nor hit.
    SceneObject* viewport = scene.Element(popup, "Viewport", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}});
    viewport->AddComponent<RectMask2D>();
    scene.Box(viewport, "Item", {100, 100}, {200, 100});  // top half outside the mask
    EXPECT_EQ(scene.TopName({100, 90}), "Item");
    EXPECT_EQ(scene.TopName({100, 110}), "");
}

TEST_F(UIRaycast, TheDrawListRunsBottomToTopWithGroupAlpha)
{
    popup->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    popupPanel->GetComponent<Image>()->SetAlpha(0.5f);
    scene.world.SetScreenSize({1440, 2560});  // two pixels per canvas unit
    UIRaycaster raycaster;
    std::vector<UIDrawItem> items;
    raycaster.CollectDrawList(scene.world, items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic->GetSceneObject().GetName(), "Background");
    EXPECT_EQ(items[1].graphic->GetSceneObject().GetName(), "InheritBox");
    EXPECT_EQ(items[2].graphic->GetSceneObject().GetName(), "PopupPanel");
    EXPECT_FLOAT_EQ(items[2].alpha, 0.25f);
    EXPECT_EQ(items[2].sortingOrder, 10);
    EXPECT_EQ(items[0].corners[0], Vector2(200, 800));  // (100, 400) canvas units
    EXPECT_EQ(items[0].corners[2], Vector2(1000, 1600));
}
