// PageView on a 300-wide scroll view built from a template: page positions, the page a drag ends
// on with its glide there, jumps, toggles, and a view of a single page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/ui/UITestScene.h"
#include "shell/GameComponents.h"
#include "ui/PageView.h"

namespace
{
using Mirova::PageView;

// Each test builds a pager from a JSON template, drives it by simulated pointer input or by direct
// calls, and reads the result from the scroll position, the dots and the recorded page changes.
// Positions are normalized: 0 shows the first page and 1 the last. With three pages the content is
// 900 wide in a 300-wide view, so 600 units of scrolling cover the whole range. Tests that build
// more than one pager destroy the old one first. The point below is where the simulated drags
// press, on the pager.
constexpr Engine::Vector2 kCentre{360, 640};

class PageViewTest : public ::testing::Test
{
protected:
    PageViewTest() { Mirova::RegisterGameComponents(); }

    // A pager of `pages` pages (and one inactive page, which does not count) with a toggle per page.
    PageView* Build(int pages, float sensitivity = 0)
    {
        std::string children, toggles, toggleRefs;
        // The loop runs one past the count: for three pages, Page0 to Page2 are active and Page3
        // is not. Doubled braces are fmt's way of writing a literal brace.
        for (int i = 0; i < pages + 1; ++i)
            children += fmt::format(
                R"({0}{{"name": "Page{1}", "active": {2}, "components": [{{"type": "RectTransform",
                "sizeDelta": [300, 200]}}, {{"type": "Image"}}]}})",
                i ? "," : "", i, i < pages ? "true" : "false");
        for (int i = 0; i < pages; ++i)
        {
            toggles += fmt::format(R"({0}{{"name": "Dot{1}", "components": [{{"type": "RectTransform"}},
                {{"type": "Toggle"}}]}})",
                                   i ? "," : "", i);
            toggleRefs += fmt::format(R"({0}"/Dots/Dot{1}")", i ? "," : "", i);
        }
        const std::string json = fmt::format(
            R"({{"name": "Pager", "components": [{{"type": "RectTransform", "sizeDelta": [300, 200]}},
                {{"type": "Image"}}, {{"type": "RectMask2D"}},
                {{"type": "ScrollRect", "content": "Content", "vertical": false, "inertia": false}},
                {{"type": "PageView", "smooting": 4, "sensitivity": {0}, "toggleList": [{1}]}}],
              "children": [
                {{"name": "Content", "components": [{{"type": "RectTransform", "anchorMin": [0, 0.5],
                  "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [10, 10]}}], "children": [{2}]}},
                {{"name": "Dots", "components": [{{"type": "RectTransform"}}], "children": [{3}]}}]}})",
            sensitivity, toggleRefs, children, toggles);
        pager = scene.world.Instantiate(nlohmann::json::parse(json), scene.root);
        scene.Frame();
        auto* view = pager->GetComponent<PageView>();
        // Set after the first frame, so the list holds only the changes that the test itself
        // causes.
        view->OnPageChanged = [this](int page) { changes.push_back(page); };
        return view;
    }
    // Looks the component up through the current pager on each call, so it stays right after a
    // test has built a new one.
    Engine::ScrollRect& Scroll() const { return *pager->GetComponent<Engine::ScrollRect>(); }
    float Position() const { return Scroll().GetHorizontalNormalizedPosition(); }
    bool ToggleOn(int i) const
    {
        return pager->Find("Dots/Dot" + std::to_string(i))->GetComponent<Engine::Toggle>()->IsOn();
    }
    // Moving left brings in later pages. The first 20 units only get the drag going and dx is
    // counted from there: Drag(120) presses at x 360, passes 340 and lets go at 220.
    void Drag(float dx)
    {
        scene.Press(kCentre);
        scene.Move({kCentre.x - 20, kCentre.y});  // the drag starts here
        scene.Move({kCentre.x - 20 - dx, kCentre.y});
        scene.Release({kCentre.x - 20 - dx, kCentre.y});
    }
    // Counts a frame as a sixtieth of a second and drops any remainder, so 0.3 seconds runs 18
    // frames.
    void Seconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            scene.Frame();
    }

    UITest::Scene scene;
    Engine::SceneObject* pager = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, PagesSitAtEvenPositionsAndASinglePageAtZero)
{
    const struct
    {
        // The pages of a view split the range 0 to 1 evenly: five pages lie 1 / 4 apart. A single
        // page has no gap to divide by and sits at 0, and no pages give an empty list.
        int pages;
        std::vector<float> positions;
    } cases[] = {{3, {0, 0.5f, 1}}, {5, {0, 0.25f, 0.5f, 0.75f, 1}}, {1, {0}}, {0, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pages);
        PageView* view = Build(c.pages);
        EXPECT_EQ(view->GetPosList(), c.positions);
        // The template gives the content a size of 10 by 10, so the width seen here was set by the
        // view: 300 for each active page, with the inactive one left out.
        EXPECT_EQ(pager->Find("Content")->GetComponent<Engine::RectTransform>()->GetSize(),
                  (Engine::Vector2{300.0f * static_cast<float>(c.pages), 200}));
        scene.world.Destroy(pager);
    }
}

TEST_F(PageViewTest, ADragEndsOnTheNearestPageOfThePushedPositionAndGlidesThere)
{
    // A drag of 120 moves 120 / 600 = 0.2, nearer to 0 than to 0.5, while 200 moves about 0.33,
    // nearer to 0.5. Sensitivity carries the position further in the direction of the drag before
    // the nearest page is picked, so the same 120 reaches page 1. Beyond 1 the last page is the
    // nearest.
    const struct
    {
        const char* name;
        float sensitivity;
        float drag;  // units to the left
        int page;
    } cases[] = {
        {"a short drag falls back", 0, 120, 0},
        {"a long drag turns the page", 0, 200, 1},
        {"sensitivity pushes a short one on", 2, 120, 1},
        {"pushed past the end: the last page", 4, 300, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        changes.clear();
        PageView* view = Build(3, c.sensitivity);
        Drag(c.drag);
        EXPECT_EQ(view->GetCurrentPageIndex(), c.page);
        // One report for each drag, even in the first case, where the view falls back to the page
        // it started on.
        EXPECT_EQ(changes, std::vector<int>{c.page});
        EXPECT_TRUE(ToggleOn(c.page));
        // Index, dot and report are settled at the release, while the content still has to glide
        // there.
        EXPECT_TRUE(view->IsMoving());
        Seconds(0.3);  // 4 x startTime reaches 1 after 0.25 s
        EXPECT_FALSE(view->IsMoving());
        EXPECT_NEAR(Position(), view->GetPosList()[static_cast<std::size_t>(c.page)], 1e-3f);
        scene.world.Destroy(pager);
    }
}

TEST_F(PageViewTest, PageToJumpsToValidPagesOnlyAndASinglePageStaysAtZero)
{
    PageView* view = Build(3);
    view->pageTo(2);
    // Checked with no frame in between: pageTo jumps, unlike the end of a drag.
    EXPECT_NEAR(Position(), 1, 1e-3f);
    EXPECT_EQ(view->GetCurrentPageIndex(), 2);
    EXPECT_TRUE(ToggleOn(2));
    // With three pages the valid indexes are 0 to 2, so 3 and -1 lie just outside on either side.
    view->pageTo(2);
    view->pageTo(3);
    view->pageTo(-1);
    EXPECT_EQ(changes, std::vector<int>{2})
        << "the same page again, and pages that do not exist, change nothing";
    EXPECT_EQ(view->GetCurrentPageIndex(), 2);

    scene.world.Destroy(pager);
    PageView* single = Build(1);
    // A single page is as wide as the view, so there is no distance to scroll and the drag must
    // leave the position at exactly 0.
    Drag(100);
    Seconds(0.3);
    EXPECT_EQ(single->GetCurrentPageIndex(), 0);
    EXPECT_EQ(Position(), 0);
}

}  // namespace
