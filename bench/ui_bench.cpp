// Per-frame cost of the UI: a form of about 300 widgets (nested canvases, an 80-cell grid and a
// 30-row scroll list) laid out from scratch and hit-tested at 10 points, reported as time per
// frame; plus the steady case, where nothing changed and the layout pass is skipped. The
// steady case also reports heap allocations per frame (this program counts operator new).
// The recycling list over 15,000 ranks: scrolled a step every frame on its own, and the
// leaderboard form of the game sliding over a climb of 14,995 places; both report the rows
// they built, which stay those on screen.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "contest/LeaderBoardUI.h"
#include "contest/LeaderBoardUIData.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UI.h"
#include "platform/framework/UIComponent.h"
#include "shell/GameComponents.h"
#include "shell/GameConstants.h"
#include "ui/UIExtension.h"

namespace
{
// Constant-initialised, so allocations made by static constructors before main already find a
// valid counter. Atomic because operator new can be called from several threads at once.
std::atomic<long long> g_Allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // The library's array and nothrow forms of new end up in this function and are counted too;
    // the form for over-aligned types does not.
    ++g_Allocations;
    // malloc may return null for a size of 0, which would be taken for a failure here, so a
    // request for 0 bytes asks for 1.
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

// Size goes to SetSizeDelta, so what to pass depends on the anchors. With both anchors at one
// point the callers give a full size, such as 100 by 80 for a widget; with stretched anchors they
// give a difference, such as {-10, -10} for its label.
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
    // Leaves the background image as the widget's target for hit tests.
    text->SetRaycastTarget(false);
    // The background and the label; a Button is a further component on the background's object and
    // adds nothing to the count.
    return 2;
}

// The whole tree is built in the constructor, so a benchmark that makes a Form before its loop
// does not time the building. root is what the layout calls start from and events answers the hit
// tests; both point at objects of world and are valid only as long as the Form lives.
struct Form
{
    World world;
    SceneObject* root = nullptr;
    EventSystem* events = nullptr;
    // Adds up to 301: 20 for the header, 160 for the grid, 90 for the list (30 rows of 1 + 2) and
    // 31 for the popup (1 + 15 x 2).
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
        // Anchored and pivoted at the top edge, so the content grows downwards as its height
        // increases.
        content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetChildControl(true, false);
        column->SetChildForceExpand(true, false);
        column->SetSpacing(6);
        // The content is created with no height of its own; the fitter takes it from the column.
        // Thirty rows of 90 with 29 gaps of 6 come to 2,874 units.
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
        // Has to stay above the form's 20100, or the popup would no longer lie over the form's
        // cells.
        popupCanvas->SetSortingOrder(20105);
        popup->AddComponent<Image>();
        widgets += 1;
        // Options 0, 3, 6, 9 and 12 get a button, so 5 of the 15 do.
        for (int i = 0; i < 15; ++i)
            widgets += AddWidget(world, popup, "Option" + std::to_string(i), i % 3 == 0);
        // Runs one frame before any timing starts, so that first-frame work stays out of the
        // results.
        world.Tick(1.0 / 45);
    }
};

// All ten lie within the 1080 x 2340 screen that Form sets; {540, 1170} is its exact centre, where
// the popup is anchored. A change of the screen size needs new points.
const Vector2 kPoints[10] = {{100, 2300}, {540, 2250}, {200, 1700}, {900, 1400}, {540, 1170},
                             {300, 1100}, {540, 600},  {100, 300},  {1000, 50},  {540, 1250}};

void BM_UIFrameFromScratch(benchmark::State& state)
{
    Form form;
    std::size_t hits = 0;
    for (auto _ : state)
    {
        // The forced variant lays the tree out even though nothing has changed since the last
        // iteration; the steady case below calls Rebuild instead.
        UILayout::ForceRebuild(*form.root);
        for (Vector2 p : kPoints)
            hits += form.events->RaycastAll(p).size();
    }
    // Uses the sum of the hits, so the compiler cannot drop the hit tests as work without a
    // result.
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = form.widgets;
}
BENCHMARK(BM_UIFrameFromScratch)->Unit(benchmark::kMicrosecond);

void BM_UIFrameSteady(benchmark::State& state)
{
    Form form;
    std::size_t hits = 0;
    // Read after the Form is built, so the allocations of its construction are left out. Those
    // made by the ten RaycastAll calls of each frame are included.
    const long long before = g_Allocations.load();
    for (auto _ : state)
    {
        UILayout::Rebuild(*form.root);
        for (Vector2 p : kPoints)
            hits += form.events->RaycastAll(p).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = form.widgets;
    // An average over the run: a single allocation in 10,000 iterations shows as 0.0001, while one
    // in each frame shows as 1.
    state.counters["allocations/frame"] =
        static_cast<double>(g_Allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UIFrameSteady)->Unit(benchmark::kMicrosecond);

// A list of 15,000 rows (a rank, a name and a score text, a flag and an edit button each) in a
// 600 x 900 view, scrolled 37 units a frame from the top to the bottom and round again.
constexpr int kRanks = 15000;

// Builds the list with its row template and renderer. The renderer keeps a pointer to this object,
// so a RankList must stay where it was constructed and not be copied or moved.
struct RankList
{
    World world;
    ListView* list = nullptr;
    std::vector<std::string> names;
    long long renders = 0;

    RankList()
    {
        world.SetScreenSize({1080, 2340});
        SceneObject* root = world.CreateObject("UIRoot");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        SceneObject* view = Element(world, root, "list", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 900});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        SceneObject* content = Element(world, view, "Content", {0, 1}, {1, 1}, {}, {0, 0});
        content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        scroll->SetContent(content->GetComponent<RectTransform>());
        SceneObject* row = Element(world, view, "RankCell", {0, 1}, {1, 1}, {}, {0, 110});
        row->AddComponent<Image>()->SetSprite("40003", "Rank_bg_pink");
        // The renderer finds the first two by name and uses the result without a null check, so a
        // new name here must be changed there as well. It leaves txtScore, the flag and the button
        // untouched.
        for (const char* name : {"txtIdxs", "txtName", "txtScore"})
            Element(world, row, name, {0, 0}, {1, 1}, {}, {-20, -20})->AddComponent<Text>();
        Element(world, row, "country", {0, 0.5f}, {0, 0.5f}, {60, 0}, {64, 44})->AddComponent<Image>();
        SceneObject* edit = Element(world, row, "editBtn", {1, 0.5f}, {1, 0.5f}, {-60, 0}, {88, 88});
        edit->AddComponent<Image>();
        edit->AddComponent<Button>();
        list = view->AddComponent<ListView>();
        list->SetItemTemplate(row);
        list->SetSpacing(8);
        names.reserve(kRanks);
        // The names repeat after 97, so row 97 is Player0 again. There must be one for each row,
        // because the renderer uses the row's index directly.
        for (int i = 0; i < kRanks; ++i)
            names.push_back("Player" + std::to_string(i % 97));
        list->SetItemRenderer(
            [this](int index, SceneObject& cell)
            {
                ++renders;
                // Indexes start at 0 and ranks at 1: row 0 shows 1 and the last row, 14,999, shows
                // 15,000.
                cell.Find("txtIdxs")->GetComponent<Text>()->SetText(std::to_string(index + 1));
                cell.Find("txtName")->GetComponent<Text>()->SetText(names[static_cast<std::size_t>(index)]);
            });
        // Comes after the template, the spacing and the renderer, so the list has all it needs to
        // build rows once it has items.
        list->SetItemCount(kRanks);
        world.Tick(1.0 / 45);
    }
};

void BM_ListViewScroll15000(benchmark::State& state)
{
    RankList ranks;
    const float end = static_cast<float>(kRanks) * ranks.list->GetCellSize();
    float y = 0;
    for (auto _ : state)
    {
        // Rows are 110 high with gaps of 8, so at 37 a frame a new one comes up about every 3.2
        // frames. A step that would reach the end goes back to 0 instead, and that frame has to
        // show an entirely different set of rows.
        y = y + 37 < end ? y + 37 : 0;
        ranks.list->SetContentPosition({0, y});
        ranks.world.Tick(1.0 / 45);
    }
    state.counters["items"] = kRanks;
    state.counters["rows_built"] = static_cast<double>(ranks.list->GetBuiltRowCount());
    // renders counts from the constructor on, so rows rendered in its first tick are part of the
    // average and weigh less the longer the run is.
    state.counters["rows_rendered/frame"] =
        static_cast<double>(ranks.renders) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ListViewScroll15000)->Unit(benchmark::kMicrosecond);

// The game on its catwalk start screen (fresh data folder, fake clock), for the leaderboard form
// to open over.
struct Catwalk
{
    BenchSupport::FreshRun run{"mirova-ui"};
    std::unique_ptr<World> world = std::make_unique<World>();
    bool ready = false;

    Catwalk()
    {
        // A fixed seed gives each run the same random sequence, which keeps timings comparable.
        world->GetRandom().Seed(1);
        // On 0 the constructor gives up with ready still false; the benchmarks check ready before
        // they use the game.
        if (BenchSupport::RunToCatwalk(*world, run.GetClock(), 600) == 0)
            return;
        // Up to 300 more frames, ending at the first one where the main form is open and the
        // player manager knows it.
        for (int frame = 0; frame < 300 && !ready; ++frame)
        {
            Frame();
            ready = Form(Mirova::UIFormType::UIMainForm) != nullptr && Mirova::PlayerManager::Instance() &&
                    Mirova::PlayerManager::Instance()->MainForm();
        }
    }
    // The world goes before run, whose clock it was played on. The explicit reset keeps that order
    // even if the members are rearranged.
    ~Catwalk() { world.reset(); }
    void Frame()
    {
        // The clock moves by the same step the tick is given, and before it, so both kinds of time
        // agree within the frame.
        run.GetClock().Advance(BenchSupport::kFrame);
        world->Tick(BenchSupport::kFrame);
    }
    // Null both when the form is not open and when there is no UI component, so callers need one
    // check. Within Catwalk this name hides the struct Form above.
    static Mirova::GuiForm* Form(Mirova::UIFormType type)
    {
        return Mirova::GameEntry::UI ? Mirova::UIExtension::GetUIForm(*Mirova::GameEntry::UI, type) : nullptr;
    }
    Mirova::LeaderBoardUI* Board() const
    {
        return dynamic_cast<Mirova::LeaderBoardUI*>(Form(Mirova::UIFormType::GlobalLeaderBoardUI));
    }
    // Tests before each frame, so a condition that already holds costs no frame, and once more
    // after the last one. False means it still did not hold after maxFrames frames.
    template <class Condition>
    bool FramesUntil(Condition condition, int maxFrames = 300)
    {
        for (int frame = 0; frame < maxFrames; ++frame)
        {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
};

// Keeps log output out of the timings and the report. The destructor removes the listener; the
// echo to stderr stays off.
class QuietLog
{
public:
    QuietLog() : m_Id(Log::Subscribe([](const LogLine&) {})) { Log::SetEchoToStderr(false); }
    ~QuietLog() { Log::Unsubscribe(m_Id); }

private:
    int m_Id;
};

void BM_CatwalkStartScreenFrame(benchmark::State& state)
{
    // The resource root and the component types must be in place before Catwalk is constructed,
    // since its constructor already runs the game.
    DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    Mirova::RegisterGameComponents();
    QuietLog quiet;
    Catwalk game;
    if (!game.ready)
    {
        state.SkipWithError("the game did not reach its start screen");
        return;
    }
    for (auto _ : state)
        game.Frame();
}
// The same fixed 1,200 frames as the leaderboard benchmark, so the two averages cover equally long
// runs.
BENCHMARK(BM_CatwalkStartScreenFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// The leaderboard after a climb from rank 15,000 to 5 (15,003 rows): every frame from the one
// after it opened to the end of its slide, opened again (untimed) each time the slide has ended.
// Compare with the start screen's frame above: the difference is the leaderboard's cost.
void BM_LeaderBoardSlide15000(benchmark::State& state)
{
    DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    Mirova::RegisterGameComponents();
    QuietLog quiet;
    Catwalk game;
    if (!game.ready)
    {
        state.SkipWithError("the game did not reach its start screen");
        return;
    }
    Mirova::LeaderBoardUIData data;
    data.curRank = kRanks;
    // The number of places climbed, not the rank reached: 15,000 - 14,995 = 5.
    data.upRank = kRanks - 5;
    data.lastTotalScore = 100;
    data.curTotalScore = 90000;
    double openSeconds = 0;
    int opens = 0;
    std::size_t rowsBuilt = 0;
    std::size_t rows = 0;
    auto open = [&]
    {
        // Real time, because the game's own clock advances by a fixed step however long a frame
        // takes.
        const auto started = std::chrono::steady_clock::now();
        Mirova::UIExtension::OpenUIForm(*Mirova::GameEntry::UI, Mirova::UIFormType::GlobalLeaderBoardUI,
                                        data);
        // The form need not be there when OpenUIForm returns, so frames run until it is, and they
        // count towards the opening time.
        const bool shown = game.FramesUntil([&] { return game.Board() != nullptr; });
        openSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++opens;
        return shown;
    };
    // Closing hands over to the success dialog, which goes too.
    auto close = [&]
    {
        Mirova::UIExtension::CloseUIForm(*Mirova::GameEntry::UI, Mirova::UIFormType::GlobalLeaderBoardUI);
        // The dialog has to be up before it can be closed, and the last wait lets it go, so the
        // next round does not mistake it for its own. Each wait gives up after 300 frames.
        game.FramesUntil([] { return Catwalk::Form(Mirova::UIFormType::SuccessDialog) != nullptr; });
        Mirova::UIExtension::CloseUIForm(*Mirova::GameEntry::UI, Mirova::UIFormType::SuccessDialog);
        game.FramesUntil([] { return Catwalk::Form(Mirova::UIFormType::SuccessDialog) == nullptr; });
    };
    if (!open())
    {
        state.SkipWithError("the leaderboard did not open");
        return;
    }
    for (auto _ : state)
    {
        // Looked up anew each time, since closing and reopening replaces the form and an older
        // pointer may be dead.
        Mirova::LeaderBoardUI* board = game.Board();
        if (!board || board->ScrollFinished())
        {
            state.PauseTiming();
            if (board)
            {
                // Read before close(), which takes the board away. If no slide ends within the
                // run, both figures stay 0.
                rowsBuilt = std::max(rowsBuilt, board->ScrollView()->GetBuiltRowCount());
                rows = board->PlayerInfos().size();
                close();
            }
            const bool shown = open();
            // Timing resumes before the result is checked, so each pause is matched on the failure
            // path too.
            state.ResumeTiming();
            if (!shown)
            {
                // SkipWithError only marks the run as failed; the break is what leaves the loop.
                state.SkipWithError("the leaderboard did not open again");
                break;
            }
        }
        game.Frame();
    }
    state.counters["items"] = static_cast<double>(rows);
    state.counters["rows_built"] = static_cast<double>(rowsBuilt);
    // The mean over all openings, including the first one before the loop.
    state.counters["open_ms"] = opens > 0 ? openSeconds * 1000 / opens : 0;
}
BENCHMARK(BM_LeaderBoardSlide15000)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
