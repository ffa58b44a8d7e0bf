// Per-frame cost of the UI: a form of about 300 widgets (nested canvases, an 80-cell grid and a
// 30-row scroll list) laid out from scratch and hit-tested at 10 points, reported as time per
// frame; plus the steady case, where nothing changed and the layout pass is skipped. The
// steady case also reports heap allocations per frame (this program counts operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UI.h"

namespace
{
std::atomic<long long> g_Allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{
using namespace Engine;

SceneObject* Element(World& world, SceneObject* parent, const std::string& name, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 position, Vector2 size)
{
    SceneObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

// A widget: a background image with a label, optionally a button.
int AddWidget(World& world, SceneObject* parent, const std::string& name, bool button)
{
    SceneObject* o = Element(world, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 80});
    o->AddComponent<Image>()->SetSprite("40003", "cell_bg");
    if (button)
        o->AddComponent<Button>();
    SceneObject* label = Element(world, o, "Label", {0, 0}, {1, 1}, {}, {-10, -10});
    auto* text = label->AddComponent<Text>();
    text->SetText("<color=#FFD700>100</color> coins");
    text->SetRaycastTarget(false);
    return 2;
}

struct Form
{
    World world;
    SceneObject* root = nullptr;
    EventSystem* events = nullptr;
    int widgets = 0;

    Form()
    {
        world.SetScreenSize({1080, 2340});
        root = world.CreateObject("UIRoot");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();

        SceneObject* form = Element(world, root, "ShopForm", {0, 0}, {1, 1}, {}, {});
        auto* canvas = form->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(20100);
        form->AddComponent<CanvasGroup>();

        // Header: a row of 10 buttons.
        SceneObject* header = Element(world, form, "Header", {0, 1}, {1, 1}, {0, -60}, {0, 120});
        header->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
        for (int i = 0; i < 10; ++i)
            widgets += AddWidget(world, header, "Tab" + std::to_string(i), true);

        // An 80-cell grid.
        SceneObject* grid = Element(world, form, "Grid", {0, 0.5f}, {1, 1}, {0, -120}, {-40, -240});
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({130, 110});
        layout->SetSpacing({8, 8});
        layout->SetPadding({10, 10, 10, 10});
        for (int i = 0; i < 80; ++i)
            widgets += AddWidget(world, grid, "Item" + std::to_string(i), true);

        // A 30-row scroll list.
        SceneObject* list = Element(world, form, "List", {0, 0}, {1, 0.5f}, {}, {-40, -40});
        list->AddComponent<RectMask2D>();
        auto* scroll = list->AddComponent<ScrollRect>();
        SceneObject* content = Element(world, list, "Content", {0, 1}, {1, 1}, {}, {0, 0});
        content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetChildControl(true, false);
        column->SetChildForceExpand(true, false);
        column->SetSpacing(6);
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content->GetComponent<RectTransform>());
        for (int i = 0; i < 30; ++i)
        {
            SceneObject* row =
                Element(world, content, "Row" + std::to_string(i), {0, 1}, {0, 1}, {}, {600, 90});
            row->AddComponent<Image>();
            widgets += 1 + AddWidget(world, row, "Buy", true);
        }

        // A popup on its own canvas above the form.
        SceneObject* popup = Element(world, form, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 400});
        auto* popupCanvas = popup->AddComponent<Canvas>();
        popupCanvas->SetOverrideSorting(true);
        popupCanvas->SetSortingOrder(20105);
        popup->AddComponent<Image>();
        widgets += 1;
        for (int i = 0; i < 15; ++i)
            widgets += AddWidget(world, popup, "Option" + std::to_string(i), i % 3 == 0);
        world.Tick(1.0 / 45);
    }
};

const Vector2 kPoints[10] = {{100, 2300}, {540, 2250}, {200, 1700}, {900, 1400}, {540, 1170},
                             {300, 1100}, {540, 600},  {100, 300},  {1000, 50},  {540, 1250}};

void BM_UIFrameFromScratch(benchmark::State& state)
{
    Form form;
    std::size_t hits = 0;
    for (auto _ : state)
    {
        UILayout::ForceRebuild(*form.root);
        for (Vector2 p : kPoints)
            hits += form.events->RaycastAll(p).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = form.widgets;
}
BENCHMARK(BM_UIFrameFromScratch)->Unit(benchmark::kMicrosecond);

void BM_UIFrameSteady(benchmark::State& state)
{
    Form form;
    std::size_t hits = 0;
    const long long before = g_Allocations.load();
    for (auto _ : state)
    {
        UILayout::Rebuild(*form.root);
        for (Vector2 p : kPoints)
            hits += form.events->RaycastAll(p).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = form.widgets;
    state.counters["allocations/frame"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UIFrameSteady)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
