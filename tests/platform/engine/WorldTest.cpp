/*
 * Checks the order in which a World calls its components and how it copes with changes made from
 * inside those calls. Components used here write each lifecycle call as a line such as "a.Update"
 * into a journal, which the fixture connects through a global pointer for the length of a test. A
 * test builds objects, advances the world with Tick and compares the journal, whole or filtered,
 * with the lines it expects. Other tests cover the clock with its fixed steps, and the object
 * tree: parents, paths, sibling order and placement.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// Points at the running test's journal. It is global because components are created by the world
// and get no reference to the fixture.
std::vector<std::string>* g_Journal = nullptr;

// Drops the line when no journal is connected, which is the case while the fixture's own world is
// destroyed after TearDown.
void Note(const std::string& line)
{
    if (g_Journal)
        g_Journal->push_back(line);
}

// Writes every lifecycle call into the journal, prefixed with its object's name.
class Recorder : public Component
{
    MIROVA_COMPONENT(Recorder)

public:
    // The two hooks let a test act from inside a step, for example to destroy an object in the
    // middle of the walk. An empty one is skipped.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onFixedUpdate;
    int fixedSteps = 0;

protected:
    void Awake() override { Note(Name() + ".Awake"); }
    void OnEnable() override { Note(Name() + ".OnEnable"); }
    void Start() override { Note(Name() + ".Start"); }
    void Update() override
    {
        // Written before the hook runs, so the call is on record even when the hook throws or
        // destroys this object.
        Note(Name() + ".Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override
    {
        ++fixedSteps;
        Note(Name() + ".FixedUpdate");
        if (onFixedUpdate)
            onFixedUpdate(*this);
    }
    void LateUpdate() override { Note(Name() + ".LateUpdate"); }
    void OnDisable() override { Note(Name() + ".OnDisable"); }
    void OnDestroy() override { Note(Name() + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(Name() + (paused ? ".Paused" : ".Resumed")); }
    void OnApplicationQuit() override { Note(Name() + ".Quit"); }

private:
    // Asks the object each time, OnDestroy included, so the object must still exist when its
    // components are told about their end.
    std::string Name() const { return GetSceneObject().GetName(); }
};

class WorldTest : public ::testing::Test
{
protected:
    // gtest destroys the fixture only after TearDown, so calls made by the world's destructor are
    // not recorded. A test that wants to see them needs a world of its own.
    void SetUp() override { g_Journal = &journal; }
    void TearDown() override { g_Journal = nullptr; }

    std::vector<std::string> journal;
    World world;
};

// Keeps the lines that contain the fragment, in their order. The dot matters: "Update" finds
// Update, FixedUpdate and LateUpdate, while ".Update" finds the plain one alone.
std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& fragment)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos)
            out.push_back(l);
    return out;
}
}  // namespace

TEST_F(WorldTest, LifecycleRunsInFrameOrder)
{
    SceneObject* a = world.CreateObject("a");
    // Awake and OnEnable run right here, inside AddComponent; the other calls wait for the tick.
    a->AddComponent<Recorder>();
    world.SetRenderHook([&] { Note("render"); });
    world.CallAtEndOfFrame([&] { Note("endOfFrame"); });
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once. It comes after Update, and
    // the end-of-frame callback comes after the render hook.
    world.Tick(0.02);
    std::vector<std::string> expected = {"a.Awake",       "a.OnEnable",   "a.Start", "a.Update",
                                         "a.FixedUpdate", "a.LateUpdate", "render",  "endOfFrame"};
    EXPECT_EQ(journal, expected);
}

// Starts and is never heard of again: the world stops walking it for the per-frame steps.
class Quiet : public Component
{
    MIROVA_COMPONENT(Quiet)

protected:
    void Start() override { Note(GetSceneObject().GetName() + ".Start"); }
};

TEST_F(WorldTest, PerFrameStepsReachEveryOverriderAcrossDestroysAndCompaction)
{
    // Quiet components in between mark their slots as skipped; compaction after a destroy must
    // carry the marks with their components, never onto a neighbour that does update.
    std::vector<SceneObject*> quiet;
    for (int i = 0; i < 3; ++i)
        quiet.push_back(world.CreateObject("q" + std::to_string(i)));
    for (SceneObject* q : quiet)
        q->AddComponent<Quiet>();
    world.CreateObject("b")->AddComponent<Recorder>();
    // The first tick starts all four components, after which the three quiet ones have nothing
    // left to be called for.
    world.Tick(0.02);
    world.Destroy(quiet[0]);
    world.Destroy(quiet[1]);
    // The two destroyed objects leave at the end of this tick. What stood behind them moves
    // forward, and c and q3 are then added to the shortened list.
    world.Tick(0.02);
    world.CreateObject("c")->AddComponent<Recorder>();
    world.CreateObject("q3")->AddComponent<Quiet>();
    journal.clear();
    world.Tick(0.02);
    world.Tick(0.02);
    // A skip mark left on the wrong slot would silence b or c and make this count smaller than 2 x
    // 2.
    EXPECT_EQ(Only(journal, ".Update").size(), 4u) << "b and c, two frames";
    EXPECT_EQ(Only(journal, "b.LateUpdate").size(), 2u);
    EXPECT_EQ(Only(journal, "c.FixedUpdate").size(), 2u);
    // q3 was added after the last tick before the journal was cleared, so its one Start falls into
    // the recorded frames.
    EXPECT_EQ(Only(journal, "q3.Start").size(), 1u) << "a quiet component still starts";
}

TEST_F(WorldTest, FixedStepsFollowAccumulatedGameTime)
{
    auto* rec = world.CreateObject("a")->AddComponent<Recorder>();
    struct Case
    {
        double delta;
        int steps;  // fixed steps in that frame
    };
    // 0.02 s steps: 0.01 + 0.01 make one, 0.05 makes two with 0.01 left, 0.03 makes two.
    std::vector<Case> cases = {{0.01, 0}, {0.01, 1}, {0.05, 2}, {0.03, 2}, {0.0, 0}, {1.0 / 45, 1}};
    // The remainder carries from frame to frame, so the order of the cases matters. The fourth
    // frame adds its 0.03 to the 0.01 left over and uses up all 0.04, so the frame of zero length
    // gets no step. The last one, about 0.022 s, gets one step and keeps about 0.002.
    for (const Case& c : cases)
    {
        int before = rec->fixedSteps;
        world.Tick(c.delta);
        EXPECT_EQ(rec->fixedSteps - before, c.steps) << "frame of " << c.delta << " s";
    }
}

TEST_F(WorldTest, FixedStepsAreCappedAndScaledByTimeScale)
{
    auto* rec = world.CreateObject("a")->AddComponent<Recorder>();
    // Raised so that the one-second frame below is not shortened before its steps are counted.
    world.GetTime().maximumDeltaTime = 10.0f;
    world.Tick(1.0);  // 50 steps due, the cap runs 8 and drops the rest
    EXPECT_EQ(rec->fixedSteps, world.GetTime().maxFixedStepsPerFrame);
    // A frame without any time shows that the 42 steps over the cap are gone and not merely
    // postponed.
    world.Tick(0.0);
    EXPECT_EQ(rec->fixedSteps, world.GetTime().maxFixedStepsPerFrame);

    rec->fixedSteps = 0;
    world.GetTime().timeScale = 0.5f;
    // Ten frames of 0.02 s at half speed are 0.1 s of game time, which is five steps of 0.02 s.
    for (int i = 0; i < 10; ++i)
        world.Tick(0.02);
    EXPECT_EQ(rec->fixedSteps, 5);
    // The time scale changes deltaTime only: 0.02 x 0.5 = 0.01, while the unscaled value keeps the
    // real frame length.
    EXPECT_NEAR(world.GetTime().unscaledDeltaTime, 0.02f, 1e-6f);
    EXPECT_NEAR(world.GetTime().deltaTime, 0.01f, 1e-6f);
}

TEST_F(WorldTest, DeltaTimeIsTheFixedStepInsideFixedUpdate)
{
    auto* rec = world.CreateObject("a")->AddComponent<Recorder>();
    float seen = 0;
    rec->onFixedUpdate = [&](Recorder&) { seen = world.GetTime().deltaTime; };
    // A frame of 0.05 s runs two fixed steps. Inside them deltaTime reads 0.02, and afterwards it
    // has to be the frame's own 0.05 again.
    world.Tick(0.05);
    EXPECT_FLOAT_EQ(seen, 0.02f);
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 0.05f);
}

TEST_F(WorldTest, InactiveObjectsWaitForActivationBeforeAwake)
{
    SceneObject* parent = world.CreateObject("parent");
    parent->SetActive(false);
    SceneObject* child = world.CreateObject("child", parent);
    // Adding a component below an inactive parent does not wake it, and the tick that follows does
    // not either.
    child->AddComponent<Recorder>();
    world.Tick(0.02);
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays true; it counts as inactive only because of its parent.
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());

    parent->SetActive(true);
    // Awake and OnEnable come straight from SetActive, without a tick. Start is absent, as it
    // belongs to the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "child.OnDisable");
}

// On enable, shows one object and hides another: an activation change inside another one.
class Toggler : public Component
{
    MIROVA_COMPONENT(Toggler)

public:
    // Either pointer may stay null, and that half of the toggle is then left out.
    SceneObject* show = nullptr;
    SceneObject* hide = nullptr;

protected:
    void OnEnable() override
    {
        Note(GetSceneObject().GetName() + ".OnEnable");
        if (show)
            show->SetActive(true);
        if (hide)
            hide->SetActive(false);
    }
};

TEST_F(WorldTest, AnActivationInsideAnotherRunsWholeAndTheOuterOneGoesOn)
{
    SceneObject* group = world.CreateObject("group");
    // The group is hidden before its children get components, so the toggler cannot fire until its
    // two pointers are set.
    group->SetActive(false);
    SceneObject* first = world.CreateObject("first", group);
    SceneObject* second = world.CreateObject("second", group);
    SceneObject* shown = world.CreateObject("shown");
    SceneObject* hidden = world.CreateObject("hidden");
    shown->SetActive(false);
    for (SceneObject* o : {shown, hidden})
        o->AddComponent<Recorder>();
    world.CreateObject("shownChild", shown)->AddComponent<Recorder>();
    auto* toggler = first->AddComponent<Toggler>();
    toggler->show = shown;
    toggler->hide = hidden;
    second->AddComponent<Recorder>();
    // Drops the Awake and OnEnable of `hidden`, which was active when its component was added.
    journal.clear();

    group->SetActive(true);
    // Everything the toggler sets off, the child of `shown` included, is finished before the outer
    // activation reaches `second`. There is no "first.Awake" because the Toggler records only its
    // OnEnable.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnEnable", "shown.Awake", "shown.OnEnable",
                                                 "shownChild.Awake", "shownChild.OnEnable",
                                                 "hidden.OnDisable", "second.Awake", "second.OnEnable"}));
    EXPECT_TRUE(second->IsActiveInHierarchy());
}

TEST_F(WorldTest, AnEndOfFrameCallbackAddedByAnotherRunsTheNextFrame)
{
    world.CallAtEndOfFrame(
        [&]
        {
            Note("first");
            // Adds to the list of callbacks while it is being run. The new one must wait a frame,
            // or a callback that adds itself again would never let the frame end.
            world.CallAtEndOfFrame([&] { Note("added"); });
        });
    world.Tick(0.02);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    world.Tick(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "added"}));
    world.Tick(0.02);
    // The third tick adds nothing: a callback runs once and is then forgotten.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(WorldTest, DisabledComponentIsAwakeButNotUpdated)
{
    SceneObject* a = world.CreateObject("a");
    auto* rec = a->AddComponent<Recorder>();
    rec->SetEnabled(false);
    // The component was enabled when it was added, so it gets the full pair of calls before
    // SetEnabled switches it off.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    world.Tick(0.02);
    EXPECT_TRUE(Only(journal, "Update").empty());
    // Switching it on again brings a second OnEnable but no second Awake.
    rec->SetEnabled(true);
    EXPECT_EQ(journal.back(), "a.OnEnable");
    world.Tick(0.02);
    EXPECT_EQ(Only(journal, "Update"),
              (std::vector<std::string>{"a.Update", "a.FixedUpdate", "a.LateUpdate"}));
}

TEST_F(WorldTest, ApplicationPauseReachesStartedComponentsOncePerChange)
{
    world.CreateObject("a")->AddComponent<Recorder>();
    // Disabled before its first tick, so it never starts and never hears of a pause.
    world.CreateObject("off")->AddComponent<Recorder>()->SetEnabled(false);
    world.Tick(0.02);
    world.CreateObject("new")->AddComponent<Recorder>();  // not started before the first report
    journal.clear();
    EXPECT_FALSE(world.IsApplicationPaused());
    // Tells the world what it already assumes, so nothing is reported.
    world.SetApplicationPaused(false);  // the app starts in the foreground
    // Five calls but three changes: the repeated true and the repeated false are swallowed, which
    // leaves Paused, Resumed, Paused.
    for (bool paused : {true, true, false, false, true})
    {
        world.SetApplicationPaused(paused);
        EXPECT_EQ(world.IsApplicationPaused(), paused);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Paused", "a.Resumed", "a.Paused"}));
    journal.clear();
    // The world still ticks while the application is paused, and this tick starts "new". It is
    // then told of the return although it was never told of the pause.
    world.Tick(0.02);
    world.SetApplicationPaused(false);
    EXPECT_EQ(Only(journal, "Resumed"), (std::vector<std::string>{"a.Resumed", "new.Resumed"}));
}

TEST_F(WorldTest, QuitReachesEveryAwakeComponentBeforeAnyIsDisabledOrDestroyed)
{
    // A separate world, so that the test can destroy it while the journal is still connected.
    auto quitting = std::make_unique<World>();
    quitting->CreateObject("first")->AddComponent<Recorder>();
    SceneObject* later = quitting->CreateObject("later");
    later->AddComponent<Recorder>();
    quitting->CreateObject("off", later)->AddComponent<Recorder>()->SetEnabled(false);  // awake, disabled
    SceneObject* asleep = quitting->CreateObject("asleep");
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>();  // never awoken: nothing to tell
    journal.clear();

    quitting.reset();

    // The quit call goes round all awake components first, so each can still rely on the others.
    // Disabling and destroying then follow component by component. "off" has no OnDisable, as it
    // was disabled already, and "asleep" has no line at all.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Quit", "later.Quit", "off.Quit", "first.OnDisable",
                                                 "first.OnDestroy", "later.OnDisable", "later.OnDestroy",
                                                 "off.OnDestroy"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b");
    auto* ra = a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    Ref<SceneObject> bRef(b);
    // Runs in a's Update, which comes before b's turn in the same walk.
    ra->onUpdate = [&](Recorder&) { world.Destroy(b); };
    world.Tick(0.02);
    EXPECT_FALSE(bRef);
    // b was not updated after the destroy request, and got OnDisable then OnDestroy at the end.
    auto bLines = Only(journal, "b.");
    // There is no "b.Start" either: a had its Update before b was started, so the starts are not a
    // separate pass over all components ahead of the updates.
    EXPECT_EQ(bLines, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(world.GetRoots().size(), 1u);
}

TEST_F(WorldTest, DestroyAndReparentDuringIterationKeepTheWalkSound)
{
    // a destroys itself and c, and moves b under a new root while the update walk runs.
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b");
    SceneObject* c = world.CreateObject("c");
    auto* ra = a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    SceneObject* holder = world.CreateObject("holder");
    // The hook goes on after asking for the destruction of its own object. That is allowed because
    // the object lives until the end of the frame.
    ra->onUpdate = [&](Recorder&)
    {
        world.Destroy(a);
        world.Destroy(c);
        b->SetParent(holder);
        world.CreateObject("late")->AddComponent<Recorder>();
    };
    world.Tick(0.02);
    auto updates = Only(journal, ".Update");
    // c is skipped as soon as its destruction is requested, b keeps its turn although it changed
    // parents, and "late" waits for the next frame because it was created during the walk.
    EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "b.Update"}));
    EXPECT_EQ(holder->Find("b"), b);
    ASSERT_EQ(world.GetRoots().size(), 2u);  // holder, late
    journal.clear();
    world.Tick(0.02);
    EXPECT_EQ(Only(journal, ".Update"), (std::vector<std::string>{"b.Update", "late.Update"}));
    // The components of b and "late"; those of a and c went with their objects.
    EXPECT_EQ(world.GetComponentCount(), 2u);
}

TEST_F(WorldTest, DestroyingAParentDestroysItsChildrenAndTheirRefs)
{
    SceneObject* parent = world.CreateObject("p");
    SceneObject* child = world.CreateObject("c", parent);
    Ref<Recorder> rec(child->AddComponent<Recorder>());
    world.Destroy(parent);
    // The mark reaches the children at once, while the objects themselves stay until the end of
    // the frame.
    EXPECT_TRUE(child->IsDestroyPending());
    // A frame of zero length is enough to carry out the pending destruction.
    world.Tick(0.0);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(world.GetRoots().empty());
}

TEST_F(WorldTest, ExceptionsFromCallbacksAreLoggedAndTheFrameGoesOn)
{
    LogCapture capture;
    auto* a = world.CreateObject("a")->AddComponent<Recorder>();
    world.CreateObject("b")->AddComponent<Recorder>();
    // The exception has to be caught around the single callback. If it left the walk, b would miss
    // its LateUpdate and the tick would throw into the test.
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    world.Tick(0.02);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
    EXPECT_EQ(Only(journal, "b.LateUpdate").size(), 1u);
}

TEST_F(WorldTest, ReparentKeepsWorldPlacementOnRequest)
{
    SceneObject* parent = world.CreateObject("p");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* a = world.CreateObject("a");
    a->GetTransform().SetPosition({1, 2, 3});
    // With true the world placement is kept and the local one is worked out anew: below a parent
    // of scale 2 the local scale must become 0.5 for the total to stay 1.
    a->SetParent(parent, true);
    Vector3 p = a->GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(a->GetTransform().GetLossyScale().x, 1, 1e-4);

    SceneObject* b = world.CreateObject("b");
    b->GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local values are kept and the object moves in the world. The parent's
    // position is added last, so (0, 0, -2) ends at (10, 0, -2).
    b->SetParent(parent, false);
    p = b->GetTransform().GetPosition();  // (1,0,0) scaled by 2, turned 90° about Y -> (0,0,-2)
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
}

TEST_F(WorldTest, ReparentUnderOwnDescendantIsRefused)
{
    LogCapture capture;
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b", a);
    // Accepting this would close a ring of parents, and a walk up or down the tree would not end.
    // Both links must stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "descendant"));
}

TEST_F(WorldTest, FindWalksNamesAndIncludesInactiveObjects)
{
    SceneObject* player = world.CreateObject("Player");
    SceneObject* body = world.CreateObject("Body", player);
    SceneObject* head = world.CreateObject("Ghead1", body);
    head->SetActive(false);
    // A path searched from an object leaves out that object's own name, while one searched from
    // the world begins with the root's. GetPath follows the same rule, with and without an
    // ancestor given.
    EXPECT_EQ(player->Find("Body/Ghead1"), head);
    EXPECT_EQ(world.FindObject("Player/Body/Ghead1"), head);
    EXPECT_EQ(player->Find("Body/Missing"), nullptr);
    EXPECT_EQ(head->GetPath(), "Player/Body/Ghead1");
    EXPECT_EQ(head->GetPath(player), "Body/Ghead1");
}

TEST_F(WorldTest, SiblingOrderCanBeChanged)
{
    SceneObject* root = world.CreateObject("r");
    SceneObject* a = world.CreateObject("a", root);
    SceneObject* b = world.CreateObject("b", root);
    SceneObject* c = world.CreateObject("c", root);
    // The children go from a, b, c to c, a, b with this call, and to c, b, a with the next.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
}
