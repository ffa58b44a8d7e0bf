/*
 * Checks how EntityComponent shows, hides, attaches and forgets entities, driving it frame by
 * frame with Tick. Templates are written as files first, ShowEntity requests one of them, and the
 * load answers some ticks later, so expectations right after a call see the loading state and
 * those after Tick see the result. Results are read along two paths: notification lists that the
 * fixture fills from its start, and a journal in which the logic class records its hooks, which
 * shows their order across entities.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EntityEvents.h"
#include "platform/framework/ResourceFixture.h"

using namespace Framework;
using TestSupport::Notifications;
using TestSupport::ResourceSpy;

namespace
{
const std::string kCar = "Assets/GameMain/Resources/Prefabs/Car.prefab";
const std::string kDriver = "Assets/GameMain/Resources/Prefabs/Driver.prefab";
const std::string kNote = "Assets/GameMain/Resources/Configs/Note.txt";

// Points at the running fixture's journal. It is a global because ShowEntity is given only the
// logic type, so a test has no instance to hand the list to before the first hook runs.
std::vector<std::string>* g_Journal = nullptr;

// Writes its hooks into the journal as "<id>.<hook>".
class JournalLogic : public EntityLogic
{
    MIROVA_COMPONENT(JournalLogic)

public:
    // Keeps what OnShow received, so a test can compare it with the value passed to ShowEntity.
    std::any shownWith;

protected:
    void OnShow(const UserData& userData) override
    {
        shownWith = userData;
        Note("OnShow");
    }
    void OnHide(const UserData&) override { Note("OnHide"); }
    void OnAttached(EntityLogic& child, const std::string& path, const UserData&) override
    {
        Note("OnAttached " + std::to_string(child.GetEntityId()) + " at '" + path + "'");
    }
    void OnDetached(EntityLogic& child, const UserData&) override
    {
        Note("OnDetached " + std::to_string(child.GetEntityId()));
    }
    void OnAttachTo(EntityLogic& parent, const std::string&, const UserData&) override
    {
        Note("OnAttachTo " + std::to_string(parent.GetEntityId()));
    }
    void OnDetachFrom(EntityLogic& parent, const UserData&) override
    {
        Note("OnDetachFrom " + std::to_string(parent.GetEntityId()));
    }

private:
    void Note(const std::string& hook) const
    {
        // The fixture's destructor resets the pointer, so a hook that runs after that writes
        // nothing instead of reaching into a destroyed vector.
        if (g_Journal)
            g_Journal->push_back(std::to_string(GetEntityId()) + "." + hook);
    }
};

class EntityComponentTest : public TestSupport::ResourceFixture
{
protected:
    EntityComponentTest()
    {
        g_Journal = &journal;
        // The nested Seat/Slot gives the attach tests a path two levels deep. Driver is placed at
        // y = 1 so that a lost local position would show up as 0.
        WriteFile("Prefabs/Car.prefab",
                  R"({"name": "Car", "children": [{"name": "Seat", "children": [{"name": "Slot"}]}]})");
        WriteFile("Prefabs/Driver.prefab", R"({"name": "Driver", "position": [0, 1, 0]})");
        WriteFile("Configs/Note.txt", "a note, not a template");
        entities = services->AddComponent<EntityComponent>();
        // The group has to exist before the first show: a request for an unknown group ends in a
        // failure notification.
        entities->AddEntityGroup("Vehicle");
    }
    ~EntityComponentTest() override { g_Journal = nullptr; }

    // Shows and lets the load answer.
    JournalLogic* Show(int entityId, const std::string& assetName)
    {
        // The cast below is unchecked. It holds because the entities in these tests are all shown
        // with JournalLogic as their logic type.
        entities->ShowEntity<JournalLogic>(entityId, assetName, "Vehicle");
        Tick(2);
        return static_cast<JournalLogic*>(entities->GetEntity(entityId));
    }

    std::vector<std::string> journal;
    EntityComponent* entities = nullptr;
    // These initialisers run before the constructor body, so the lists already listen when the
    // first entity is requested.
    Notifications<ShowEntitySuccessEventArgs> shown = Listen<ShowEntitySuccessEventArgs>();
    Notifications<ShowEntityFailureEventArgs> failed = Listen<ShowEntityFailureEventArgs>();
    Notifications<HideEntityCompleteEventArgs> hidden = Listen<HideEntityCompleteEventArgs>();
};
}  // namespace

TEST_F(EntityComponentTest, ShowingInstantiatesTheTemplateUnderItsGroupAndNotifiesWithTheUserData)
{
    // The spy has to be in place before ShowEntity, since the request is inspected right after the
    // call, ahead of any tick.
    const ResourceSpy& spy = SpyOnResources();
    entities->ShowEntity<JournalLogic>(-1, kCar, "Vehicle", 10, std::string("race"));
    // Until the load answers, the id counts as loading and not as present; after the ticks the two
    // answers have swapped.
    EXPECT_TRUE(entities->IsLoadingEntity(-1));
    EXPECT_FALSE(entities->HasEntity(-1));
    ASSERT_EQ(spy.Requests().size(), 1u);
    EXPECT_EQ(spy.Requests()[0].type, Engine::AssetType::ObjectTemplate);
    EXPECT_EQ(spy.Requests()[0].priority, 10);

    Tick(2);
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    auto* car = static_cast<JournalLogic*>(entities->GetEntity(-1));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetEntityId(), -1);
    EXPECT_EQ(car->GetEntityAssetName(), kCar);
    EXPECT_EQ(car->GetEntityGroupName(), "Vehicle");
    EXPECT_EQ(std::any_cast<std::string>(car->shownWith), "race");
    // The instance takes its name from the template's "name" field and hangs below the root object
    // of its group.
    EXPECT_EQ(&car->GetSceneObject(), world.FindObject("Framework/Entity Group - Vehicle/Car"));
    EXPECT_NE(car->GetSceneObject().Find("Seat/Slot"), nullptr);

    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->at(0).EntityId, -1);
    EXPECT_EQ(shown->at(0).Entity.Get(), car);
    EXPECT_EQ(std::any_cast<std::string>(shown->at(0).UserData), "race");
    EXPECT_EQ(entities->GetAllLoadedEntities(), std::vector<EntityLogic*>{car});
}

TEST_F(EntityComponentTest, ShowingFailsForBadRequestsAndBadTemplates)
{
    struct Case
    {
        const char* what;
        int entityId;
        std::string assetName;
        std::string group;
        std::string messagePart;
    };
    WriteFile("Prefabs/Broken.prefab", R"({"name": "Broken", )");
    // Takes id 1, so the first case collides with an entity that is already shown.
    Show(1, kCar);
    // The resource manager turns down a missing file, another type and a file that does not
    // parse alike.
    const std::string notLoaded = "AssetError: Can not load this asset from asset database.";
    // The first two cases use the valid Driver template, which leaves the id or the group as the
    // only reason to fail. The note exists as a file but is not an object template.
    const Case cases[] = {
        {"taken id", 1, kDriver, "Vehicle", "already exist"},
        {"unknown group", 2, kDriver, "Weather", "'Weather' is not exist"},
        {"missing template", 3, "Assets/GameMain/Resources/Prefabs/None.prefab", "Vehicle", notLoaded},
        {"not a template", 4, kNote, "Vehicle", notLoaded},
        {"template that does not parse", 5, "Assets/GameMain/Resources/Prefabs/Broken.prefab", "Vehicle",
         notLoaded},
    };
    Engine::LogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The list grows over the loop, so each case is measured against the size before it. The
        // ASSERT below also keeps back() from being called on an empty list.
        const std::size_t before = failed->size();
        // The id doubles as user data, which ties the failure to the request that caused it.
        entities->ShowEntity<JournalLogic>(c.entityId, c.assetName, c.group, 0, c.entityId);
        Tick(2);
        ASSERT_EQ(failed->size(), before + 1);
        EXPECT_EQ(failed->back().EntityId, c.entityId);
        EXPECT_NE(failed->back().ErrorMessage.find(c.messagePart), std::string::npos)
            << failed->back().ErrorMessage;
        EXPECT_EQ(std::any_cast<int>(failed->back().UserData), c.entityId);
        EXPECT_FALSE(entities->IsLoadingEntity(c.entityId));
    }
    EXPECT_EQ(entities->GetEntityCount(), 1);
    EXPECT_EQ(shown->size(), 1u);
}

TEST_F(EntityComponentTest, HidingALoadingEntityCancelsItAndTheIdCanBeShownAgain)
{
    const ResourceSpy& spy = SpyOnResources();
    DelayLoads(3);
    // The id is requested twice while the first load is outstanding, so the id alone cannot tell
    // the late Car answer from the wanted Driver one. If the two were confused, a Car object would
    // appear or a second shown notification would arrive.
    entities->ShowEntity<JournalLogic>(5, kCar, "Vehicle");
    EXPECT_TRUE(entities->HideEntity(5));
    EXPECT_FALSE(entities->IsLoadingEntity(5));
    Tick();
    entities->ShowEntity<JournalLogic>(5, kDriver, "Vehicle");  // before the first load answers

    Tick(6);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(entities->GetEntity(5)->GetEntityAssetName(), kDriver);
    EXPECT_EQ(world.FindObject("Framework/Entity Group - Vehicle/Car"), nullptr);
    // Cancelling a load is silent: it counts neither as a failure nor as a completed hide, because
    // the entity was never shown.
    EXPECT_TRUE(failed->empty());
    EXPECT_TRUE(hidden->empty());
    EXPECT_EQ(spy.UnloadCount(), 1);  // the cancelled template went back
}

TEST_F(EntityComponentTest, HideAllHidesEveryShownEntityAndDropsEveryLoadingOne)
{
    JournalLogic* car = Show(1, kCar);
    Show(2, kDriver);
    entities->ShowEntity<JournalLogic>(3, kCar, "Vehicle");
    ASSERT_TRUE(entities->IsLoadingEntity(3));
    // Taken while the entity is still shown; the reference turns false once its object is
    // destroyed, where the raw pointer would merely dangle.
    Engine::Ref<EntityLogic> carRef(car);

    entities->HideAllLoadingEntities();
    entities->HideAllLoadedEntities(std::string("scene change"));
    // Both lists are empty without a tick, while the hide notifications are looked at after the
    // ticks below.
    EXPECT_EQ(entities->GetEntityCount(), 0);
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
    Tick(3);
    EXPECT_FALSE(carRef);  // the object is destroyed at the end of the frame
    ASSERT_EQ(hidden->size(), 2u);
    EXPECT_EQ(hidden->at(0).EntityId, 1);
    EXPECT_EQ(hidden->at(1).EntityId, 2);
    EXPECT_EQ(std::any_cast<std::string>(hidden->at(0).UserData), "scene change");
    // Still the two from the start: the dropped load of id 3 never turns into a shown entity.
    EXPECT_EQ(shown->size(), 2u);
    EXPECT_FALSE(entities->HasEntity(3));
}

TEST_F(EntityComponentTest, AttachingHangsTheChildBelowThePathInsideTheParent)
{
    JournalLogic* car = Show(0, kCar);  // 0 is an id like any other
    JournalLogic* driver = Show(2, kDriver);
    journal.clear();

    ASSERT_TRUE(entities->AttachEntity(2, 0, "Seat/Slot"));
    EXPECT_EQ(driver->GetSceneObject().GetParent(), car->GetSceneObject().Find("Seat/Slot"));
    EXPECT_FLOAT_EQ(driver->GetTransform().GetLocalPosition().y, 1);  // its own placement is kept
    EXPECT_EQ(entities->GetParentEntity(2), car);
    EXPECT_EQ(entities->GetChildEntities(0), std::vector<EntityLogic*>{driver});
    // The child hears of the attachment before the parent does. Detaching keeps the same order,
    // child first.
    EXPECT_EQ(journal, (std::vector<std::string>{"2.OnAttachTo 0", "0.OnAttached 2 at 'Seat/Slot'"}));

    journal.clear();
    ASSERT_TRUE(entities->DetachEntity(2));
    // A detached entity returns to the root of its group instead of staying below the former
    // parent.
    EXPECT_EQ(driver->GetSceneObject().GetParent(), entities->GetEntityGroupRoot("Vehicle"));
    EXPECT_EQ(entities->GetParentEntity(2), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"2.OnDetachFrom 0", "0.OnDetached 2"}));
    // The entity has no parent any more, so a second detach has nothing to do and answers false.
    EXPECT_FALSE(entities->DetachEntity(2));
}

TEST_F(EntityComponentTest, AttachingIsRefusedForAMissingPathUnknownIdsOrALoop)
{
    Show(1, kCar);
    Show(2, kDriver);
    ASSERT_TRUE(entities->AttachEntity(2, 1));
    Engine::LogCapture log;

    // Entity 2 already hangs below 1 here, so this also shows that a bad path is noticed before
    // the existing attachment is given up.
    EXPECT_FALSE(entities->AttachEntity(2, 1, "Roof"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no transform 'Roof'"));
    EXPECT_FALSE(entities->AttachEntity(2, 9));
    EXPECT_FALSE(entities->AttachEntity(1, 2));  // 2 hangs below 1 already
    // An entity as its own parent is the shortest possible loop.
    EXPECT_FALSE(entities->AttachEntity(1, 1));
    EXPECT_EQ(entities->GetParentEntity(2), entities->GetEntity(1));  // a refusal changes nothing
    EXPECT_EQ(entities->GetParentEntity(1), nullptr);
}

TEST_F(EntityComponentTest, HidingAParentHidesItsChildrenFirst)
{
    Show(1, kCar);
    Show(2, kDriver);
    ASSERT_TRUE(entities->AttachEntity(2, 1, "Seat"));
    journal.clear();

    ASSERT_TRUE(entities->HideEntity(1));
    // The child is detached completely, on both sides, before its own OnHide, and the parent's
    // OnHide comes last. The hide notifications follow the same order, 2 before 1.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"2.OnDetachFrom 1", "1.OnDetached 2", "2.OnHide", "1.OnHide"}));
    EXPECT_FALSE(entities->HasEntity(2));
    Tick(2);
    ASSERT_EQ(hidden->size(), 2u);
    EXPECT_EQ(hidden->at(0).EntityId, 2);
    EXPECT_EQ(hidden->at(1).EntityId, 1);
}

TEST_F(EntityComponentTest, AnEntityDestroyedBehindTheServiceIsForgotten)
{
    JournalLogic* car = Show(1, kCar);
    Engine::LogCapture log;
    // Destroys the object directly, bypassing HideEntity. The car pointer must not be used after
    // the ticks, as its component goes with the object.
    world.Destroy(&car->GetSceneObject());
    Tick(2);

    EXPECT_FALSE(entities->HasEntity(1));
    EXPECT_TRUE(entities->GetAllLoadedEntities().empty());
    EXPECT_FALSE(entities->HideEntity(1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without HideEntity"));
    // The id is free again; had the stale entry survived, this show would fail as a taken id.
    Show(1, kCar);
    EXPECT_TRUE(entities->HasEntity(1));
}
