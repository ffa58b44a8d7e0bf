/*
 * Drives a procedure state machine frame by frame through a real engine world and checks the order
 * of its hooks, its refusals and the data its procedures share. Procedures append "name.hook"
 * strings to a journal, so comparing that vector checks order as well as occurrence. The fixture
 * registers its procedures first; one tick then starts the machine, and tests clear the journal
 * before the step they examine. Log captures are opened ahead of the calls whose errors count. The
 * later tests build the machine from JSON by registered procedure names, through a registry and a
 * journal that outlive a single test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/FrameworkRegistration.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ProcedureRegistry.h"

using namespace Framework;

namespace
{
constexpr double kFrame = 1 / 45.0;

// Writes every hook into a shared journal; a test puts behaviour into the enter/update hooks.
class JournalProcedure : public ProcedureBase
{
public:
    // Keeps a reference to the journal, not a copy, so the vector must outlive the procedure.
    JournalProcedure(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal)
    {
    }

    // Empty until a test assigns them, and each hook checks before calling. A test may swap them
    // between frames or set one to nullptr to take its behaviour away again.
    std::function<void(ProcedureOwner&)> onEnter;
    std::function<void(ProcedureOwner&)> onUpdate;
    std::function<void(ProcedureOwner&, bool)> onLeave;
    // No frame passes a negative time, so a value still at -1 fails the comparison and shows that
    // OnUpdate did not run.
    float lastElapse = -1;
    float lastRealElapse = -1;

    // Lets a lambda written in a test ask for a change through the procedure itself, as the
    // procedure's own code would.
    template <class T>
    void Change(ProcedureOwner& owner)
    {
        ChangeState<T>(owner);
    }

protected:
    void OnInit(ProcedureOwner&) override { Note("OnInit"); }
    void OnEnter(ProcedureOwner& owner) override
    {
        // Noted before the behaviour runs: a change asked for inside onEnter must appear in the
        // journal after this entry, not ahead of it.
        Note("OnEnter");
        if (onEnter)
            onEnter(owner);
    }
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override
    {
        Note("OnUpdate");
        lastElapse = elapseSeconds;
        lastRealElapse = realElapseSeconds;
        if (onUpdate)
            onUpdate(owner);
    }
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override
    {
        // The shutdown flag becomes part of the entry, so a journal tells an ordinary change from
        // the machine being torn down.
        Note(isShutdown ? "OnLeave(shutdown)" : "OnLeave");
        if (onLeave)
            onLeave(owner, isShutdown);
    }
    void OnDestroy(ProcedureOwner&) override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) { m_Journal.push_back(m_Name + "." + hook); }

    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

// The machine finds procedures by their type, so each one needs a struct of its own although they
// differ only in the name they write.
struct Launch : JournalProcedure
{
    explicit Launch(std::vector<std::string>& j) : JournalProcedure("Launch", j) {}
};
struct Preload : JournalProcedure
{
    explicit Preload(std::vector<std::string>& j) : JournalProcedure("Preload", j) {}
};
struct ChangeScene : JournalProcedure
{
    explicit ChangeScene(std::vector<std::string>& j) : JournalProcedure("ChangeScene", j) {}
};
// Stays out of the fixture's set-up, to serve lookups, changes and late registrations that have to
// fail.
struct NeverAdded : ProcedureBase
{
};

class ProcedureMachine : public ::testing::Test
{
protected:
    ProcedureMachine()
    {
        procedures = world.CreateObject("Procedures")->AddComponent<ProcedureComponent>();
        auto add = [&]<class T>(T*& slot)
        {
            // The raw pointer is taken before the move, because afterwards the component owns the
            // procedure. The slot is valid only while the component keeps it.
            auto made = std::make_unique<T>(journal);
            slot = made.get();
            procedures->AddProcedure(std::move(made));
        };
        // The order of these calls is the order the tests expect for OnInit and OnDestroy.
        add(launch);
        add(preload);
        add(changeScene);
        procedures->SetEntranceProcedure<Launch>();
    }

    // Runs the first frame (the machine starts at its end) and empties the journal.
    void StartMachine()
    {
        // This frame leaves three OnInit entries and Launch.OnEnter behind; clearing them lets a
        // test compare the journal with its own steps alone.
        world.Tick(kFrame);
        journal.clear();
    }

    // Declared before the world and so destroyed after it: a hook that runs while the world is
    // torn down still has a vector to write to.
    std::vector<std::string> journal;
    Engine::World world;
    ProcedureComponent* procedures = nullptr;
    Launch* launch = nullptr;
    Preload* preload = nullptr;
    ChangeScene* changeScene = nullptr;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(ProcedureMachine, StartInitialisesEveryProcedureBeforeEnteringTheEntrance)
{
    world.Tick(kFrame);

    // The machine starts at the end of the component's first frame; updates follow from the next.
    EXPECT_EQ(journal, (Journal{"Launch.OnInit", "Preload.OnInit", "ChangeScene.OnInit", "Launch.OnEnter"}));
    EXPECT_EQ(procedures->GetCurrentProcedure(), launch);
    EXPECT_EQ(FrameworkComponent::Get<ProcedureComponent>(), procedures);
    EXPECT_TRUE(procedures->HasProcedure<ChangeScene>());
    EXPECT_EQ(procedures->GetProcedure<Preload>(), preload);
    EXPECT_FALSE(procedures->HasProcedure<NeverAdded>());
    EXPECT_EQ(procedures->GetProcedure<NeverAdded>(), nullptr);
}

TEST_F(ProcedureMachine, UpdateReachesTheCurrentProcedureOnlyWithGameAndRealSeconds)
{
    // Set before the start, which does no harm to the sums below since the starting frame updates
    // no procedure.
    world.GetTime().timeScale = 0.5f;
    StartMachine();
    world.Tick(kFrame);
    world.Tick(kFrame);

    EXPECT_EQ(journal, (Journal{"Launch.OnUpdate", "Launch.OnUpdate"}));
    EXPECT_FLOAT_EQ(launch->lastRealElapse, static_cast<float>(kFrame));
    EXPECT_FLOAT_EQ(launch->lastElapse, static_cast<float>(kFrame) * 0.5f);
    // The time spent in a procedure follows the scaled clock: two updates of 1/45 s at half speed
    // give about 0.0222 s, and the starting frame adds nothing.
    EXPECT_NEAR(procedures->GetCurrentProcedureTime(), 2 * kFrame * 0.5, 1e-5);
}

TEST_F(ProcedureMachine, ChangeFromUpdateLeavesThenEntersBeforeTheCallerGoesOn)
{
    StartMachine();
    launch->onUpdate = [&](ProcedureOwner& owner)
    {
        launch->Change<Preload>(owner);
        // Written after Change returns, so its place behind Preload.OnEnter proves that the leave
        // and the enter both ran inside the call.
        journal.push_back("Launch.OnUpdate returns, current is Preload: " +
                          std::string(owner.GetCurrentState() == preload ? "yes" : "no"));
    };
    world.Tick(kFrame);
    world.Tick(kFrame);

    EXPECT_EQ(journal, (Journal{"Launch.OnUpdate", "Launch.OnLeave", "Preload.OnEnter",
                                "Launch.OnUpdate returns, current is Preload: yes", "Preload.OnUpdate"}));
    EXPECT_EQ(procedures->GetCurrentProcedure(), preload);
    // Only the second frame counts. Preload was entered during the first, after that frame's
    // update had gone to Launch.
    EXPECT_NEAR(procedures->GetCurrentProcedureTime(), kFrame, 1e-5);
}

TEST_F(ProcedureMachine, ChangesAskedForInsideEnterAndLeaveRunAfterTheChangeUnderWayInOrder)
{
    StartMachine();
    // Preload hands on from its enter; ChangeScene asks for two more changes from its enter.
    preload->onEnter = [&](ProcedureOwner& owner) { preload->Change<ChangeScene>(owner); };
    changeScene->onEnter = [&](ProcedureOwner& owner)
    {
        if (owner.HasData("again"))
            return;
        // Set before the two changes, so that the second ChangeScene.OnEnter returns early.
        // Without the mark every entry would ask for two more changes and the chain would not end.
        owner.SetData("again", true);
        changeScene->Change<Launch>(owner);
        changeScene->Change<ChangeScene>(owner);
    };
    procedures->GetProcedureFsm().ChangeState<Preload>();

    // Preload's request waits until its own enter is over, then ChangeScene is entered and queues
    // Launch and ChangeScene. Those two run in the order asked, each with a full leave and enter,
    // and the chain ends in ChangeScene.
    EXPECT_EQ(journal,
              (Journal{"Launch.OnLeave", "Preload.OnEnter", "Preload.OnLeave", "ChangeScene.OnEnter",
                       "ChangeScene.OnLeave", "Launch.OnEnter", "Launch.OnLeave", "ChangeScene.OnEnter"}));
    EXPECT_EQ(procedures->GetCurrentProcedure(), changeScene);

    // A change asked for while a procedure is being left waits for the change under way.
    journal.clear();
    // The request for Preload comes while ChangeScene is being left for Launch. Launch is
    // therefore still entered, and left at once for Preload.
    changeScene->onLeave = [&](ProcedureOwner& owner, bool) { changeScene->Change<Preload>(owner); };
    // Removes the hand-on set above, which would otherwise carry Preload on to ChangeScene and
    // lengthen the journal.
    preload->onEnter = nullptr;
    procedures->GetProcedureFsm().ChangeState<Launch>();
    EXPECT_EQ(journal,
              (Journal{"ChangeScene.OnLeave", "Launch.OnEnter", "Launch.OnLeave", "Preload.OnEnter"}));
}

TEST_F(ProcedureMachine, ProceduresThatHandOnForeverAreStoppedWithAnError)
{
    StartMachine();
    launch->onEnter = [&](ProcedureOwner& owner) { launch->Change<Preload>(owner); };
    preload->onEnter = [&](ProcedureOwner& owner) { preload->Change<Launch>(owner); };
    Engine::LogCapture capture;

    procedures->GetProcedureFsm().ChangeState<Preload>();

    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "keep changing state"));
    ASSERT_NE(procedures->GetCurrentProcedure(), nullptr);
    // The machine still runs: the next frame updates whichever procedure it stopped in.
    journal.clear();
    world.Tick(kFrame);
    ASSERT_EQ(journal.size(), 1u);
    // Either procedure is accepted, as the one it stops in depends on how many changes the machine
    // allows. The single entry also shows that no leftover change runs in this frame.
    EXPECT_TRUE(journal[0].ends_with(".OnUpdate"));
}

TEST_F(ProcedureMachine, RefusedChangesAndRegistrationsNameTheTypeAndChangeNothing)
{
    StartMachine();
    Engine::LogCapture capture;

    procedures->GetProcedureFsm().ChangeState<NeverAdded>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "NeverAdded"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Launch."));  // "... staying in <type>::Launch."
    EXPECT_EQ(procedures->GetCurrentProcedure(), launch);
    EXPECT_TRUE(journal.empty());

    // Drops the messages of the refused change, so the next check can match only the late
    // registration.
    capture.Clear();
    procedures->AddProcedure(std::make_unique<NeverAdded>());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "added after the machine started"));
    EXPECT_FALSE(procedures->HasProcedure<NeverAdded>());
}

// Uses no fixture, because the fixture's constructor would register a valid set of procedures and
// a valid entrance.
TEST(ProcedureMachineSetUp, ADuplicateIsRefusedAndAMissingEntranceStartsNothing)
{
    std::vector<std::string> journal;
    Engine::World world;
    auto* procedures = world.CreateObject("Procedures")->AddComponent<ProcedureComponent>();
    Engine::LogCapture capture;
    procedures->AddProcedure(std::make_unique<Launch>(journal));
    procedures->AddProcedure(std::make_unique<Launch>(journal));
    procedures->AddProcedure(nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "is registered already"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "null"));
    procedures->SetEntranceProcedure<Preload>();

    world.Tick(kFrame);
    // A second frame shows that the failed start is not followed by updates either.
    world.Tick(kFrame);

    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Preload is not registered"));
    EXPECT_EQ(procedures->GetCurrentProcedure(), nullptr);
    // Launch is registered, yet even its OnInit has not run: the missing entrance stops the start
    // before any procedure is initialised.
    EXPECT_TRUE(journal.empty());
}

TEST_F(ProcedureMachine, DestroyingTheServiceLeavesTheCurrentThenDestroysAllAndRefusesChanges)
{
    StartMachine();
    // No change is under way here, so this one is complete when the call returns and its entries
    // can be cleared.
    launch->Change<Preload>(procedures->GetProcedureFsm());
    journal.clear();
    Engine::LogCapture capture;
    preload->onLeave = [&](ProcedureOwner& owner, bool) { preload->Change<Launch>(owner); };

    world.Destroy(&procedures->GetSceneObject());
    world.Tick(kFrame);

    // The current procedure is left first, then all are destroyed in the order they were added,
    // wherever the machine stood. Launch.OnEnter is absent because the change asked for in onLeave
    // was refused.
    EXPECT_EQ(journal, (Journal{"Preload.OnLeave(shutdown)", "Launch.OnDestroy", "Preload.OnDestroy",
                                "ChangeScene.OnDestroy"}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "the machine is not running"));
    EXPECT_EQ(FrameworkComponent::Get<ProcedureComponent>(), nullptr);
}

TEST_F(ProcedureMachine, StateDataCarriesTheNextSceneIdFromOneProcedureToTheNext)
{
    StartMachine();
    // An optional keeps "not entered" or "no data" apart from a stored number.
    std::optional<int> seenOnEnter;
    changeScene->onEnter = [&](ProcedureOwner& owner) { seenOnEnter = owner.GetData<int>("NextSceneId"); };
    launch->onUpdate = [&](ProcedureOwner& owner)
    {
        // Has to come before the change: ChangeScene.OnEnter runs inside the Change call and reads
        // the value there.
        owner.SetData("NextSceneId", 2);
        launch->Change<ChangeScene>(owner);
    };
    world.Tick(kFrame);

    EXPECT_EQ(seenOnEnter, 2);
}

TEST(ProcedureMachineData, TypedDataAnswersOnlyForTheTypeItHolds)
{
    Fsm fsm;
    fsm.SetData("NextSceneId", 1);
    fsm.SetData("NextSceneId", 2);  // replaces
    // Given as a literal but read back below as std::string, the type to ask for when text was
    // stored.
    fsm.SetData("Name", "Catwalk");
    fsm.SetData("Progress", 0.5f);
    Engine::LogCapture capture;

    EXPECT_EQ(fsm.GetData<int>("NextSceneId"), 2);
    EXPECT_EQ(fsm.GetData<std::string>("Name"), "Catwalk");
    EXPECT_EQ(fsm.GetData<float>("Progress"), 0.5f);
    EXPECT_TRUE(capture.Entries().empty());

    struct Case
    {
        const char* key;
        std::optional<int> answer;
        bool warned;
    };
    // An int asked of a float, a text and a missing key: none, with a warning for the wrong type only.
    for (const Case& c : {Case{"Progress", std::nullopt, true}, Case{"Name", std::nullopt, true},
                          Case{"Missing", std::nullopt, false}})
    {
        capture.Clear();
        EXPECT_EQ(fsm.GetData<int>(c.key), c.answer) << c.key;
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, c.key), c.warned) << c.key;
    }

    EXPECT_TRUE(fsm.HasData("Name"));
    EXPECT_TRUE(fsm.RemoveData("Name"));
    EXPECT_FALSE(fsm.RemoveData("Name"));
    EXPECT_FALSE(fsm.HasData("Name"));

    capture.Clear();
    fsm.SetData("", 3);
    EXPECT_FALSE(fsm.HasData(""));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "non-empty key"));
}

namespace
{
// Procedures a template names: made by the registry, so default-constructible; they write into
// one journal shared with a component that notes its Start.
std::vector<std::string>& TemplateJournal()
{
    // The registry creates these procedures without arguments, so they reach the journal through
    // this function instead of a constructor. It lives as long as the process, hence the clear()
    // before a test compares it.
    static std::vector<std::string> journal;
    return journal;
}
struct TemplateFirst : ProcedureBase
{
protected:
    void OnEnter(ProcedureOwner&) override { TemplateJournal().push_back("TemplateFirst.OnEnter"); }
};
struct TemplateSecond : ProcedureBase
{
};
class StartProbe final : public Engine::Component
{
    MIROVA_COMPONENT(StartProbe)

protected:
    void Start() override { TemplateJournal().push_back("StartProbe.Start"); }
};
}  // namespace

TEST(ProcedureMachineTemplate, TheTemplateNamesTheProceduresAndTheMachineStartsAfterEveryStartOfItsFrame)
{
    RegisterFrameworkComponents();
    ProcedureRegistry& registry = ProcedureRegistry::Instance();
    // The registry is shared by the whole process, and a later test registers this pair again.
    // That must succeed for the tests to run in any order.
    ASSERT_TRUE(registry.Register<TemplateFirst>("Test.TemplateFirst"));
    ASSERT_TRUE(registry.Register<TemplateSecond>("Test.TemplateSecond"));
    TemplateJournal().clear();
    Engine::LogCapture capture;
    Engine::World world;
    // The nlohmann library turns a list made up of pairs that begin with a string into an object,
    // and other lists into arrays. "components" is thus an array holding one object, and dropping
    // a pair of braces would change its shape.
    const nlohmann::json scene = {
        {"name", "Procedures"},
        {"components",
         {{{"type", "ProcedureComponent"},
           {"availableProcedureTypeNames", {"Test.TemplateFirst", "Test.TemplateSecond", "Test.NeverRegistered"}},
           {"entranceProcedureTypeName", "Test.TemplateFirst"}}}}};
    Engine::SceneObject* object = world.Instantiate(scene);
    ASSERT_NE(object, nullptr);
    auto* procedures = object->GetComponent<ProcedureComponent>();
    ASSERT_NE(procedures, nullptr);
    // Made after the procedure service, so it starts after it within the same frame.
    world.CreateObject("Later")->AddComponent<StartProbe>();

    EXPECT_TRUE(procedures->HasProcedure<TemplateFirst>());
    EXPECT_TRUE(procedures->HasProcedure<TemplateSecond>());
    // An unknown name costs an error but does not keep the other two from being added.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Test.NeverRegistered"));
    EXPECT_FALSE(procedures->IsRunning());

    world.Tick(kFrame);
    EXPECT_EQ(TemplateJournal(), (std::vector<std::string>{"StartProbe.Start", "TemplateFirst.OnEnter"}));
    EXPECT_TRUE(procedures->IsRunning());
    EXPECT_EQ(procedures->GetCurrentProcedure(), procedures->GetProcedure<TemplateFirst>());
}

TEST(ProcedureMachineTemplate, InAScenesFirstFramesTheMachineWaitsUntilEveryRootIsBuilt)
{
    RegisterFrameworkComponents();
    // This scene names the probe by its type string, so the component registry must know it; the
    // test above adds it directly.
    Engine::ComponentRegistry::Instance().Register<StartProbe>();
    ASSERT_TRUE(ProcedureRegistry::Instance().Register<TemplateFirst>("Test.TemplateFirst"));
    TemplateJournal().clear();
    // More roots than a frame builds: the probe on the last root arrives a frame after the service.
    nlohmann::json roots = nlohmann::json::array();
    roots.push_back({{"name", "Procedures"},
                     {"components",
                      {{{"type", "ProcedureComponent"},
                        {"availableProcedureTypeNames", {"Test.TemplateFirst"}},
                        {"entranceProcedureTypeName", "Test.TemplateFirst"}}}}});
    // Counting from 1 leaves room for the Procedures root. If a frame built 4 roots, there would
    // be 3 fillers, and the probe would be the fifth root, left for the second frame.
    for (std::size_t i = 1; i < Engine::SceneManager::kRootsPerFrame; ++i)
        roots.push_back({{"name", "Filler" + std::to_string(i)}});
    roots.push_back({{"name", "Probe"}, {"components", {{{"type", "StartProbe"}}}}});
    Engine::World world;
    auto scene = std::make_shared<Engine::SceneAsset>(
        "Start", std::make_unique<nlohmann::json>(nlohmann::json{{"name", "Start"}, {"roots", roots}}));
    auto op = world.GetScenes().LoadSceneAsync(scene);

    world.Tick(kFrame);
    auto* procedures = FrameworkComponent::Get<ProcedureComponent>();
    ASSERT_NE(procedures, nullptr);
    EXPECT_FALSE(op->IsDone());
    // The service exists already, but the load is unfinished, so the machine holds back although
    // its own first frame has passed.
    EXPECT_FALSE(procedures->IsRunning());
    world.Tick(kFrame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(TemplateJournal(), (std::vector<std::string>{"StartProbe.Start", "TemplateFirst.OnEnter"}));
}

TEST(ProcedureMachineTemplate, ARegisteredNameStaysWithItsTypeAndAnUnknownEntranceStartsNothing)
{
    RegisterFrameworkComponents();
    ProcedureRegistry& registry = ProcedureRegistry::Instance();
    ASSERT_TRUE(registry.Register<TemplateFirst>("Test.TemplateFirst"));
    Engine::LogCapture capture;
    EXPECT_TRUE(registry.Register<TemplateFirst>("Test.TemplateFirst"));  // the same pair again
    // The name keeps the type registered first; a different type is refused and does not replace
    // it.
    EXPECT_FALSE(registry.Register<TemplateSecond>("Test.TemplateFirst"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "is taken by"));
    EXPECT_EQ(registry.GetType("Test.TemplateFirst"), std::type_index(typeid(TemplateFirst)));
    EXPECT_EQ(registry.Create("Test.NeverRegistered"), nullptr);

    capture.Clear();
    Engine::World world;
    // The available name is a known one, which leaves the entrance as the only possible reason for
    // not starting.
    world.Instantiate(nlohmann::json{{"name", "Procedures"},
                                     {"components",
                                      {{{"type", "ProcedureComponent"},
                                        {"availableProcedureTypeNames", {"Test.TemplateFirst"}},
                                        {"entranceProcedureTypeName", "Test.NeverRegistered"}}}}});
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "entrance procedure type 'Test.NeverRegistered'"));
    EXPECT_EQ(FrameworkComponent::Get<ProcedureComponent>()->GetCurrentProcedure(), nullptr);
}
