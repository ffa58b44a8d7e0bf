/*
 * Helpers that create, copy, find and destroy scene objects are exercised here, along with the
 * conversion between screen points and a rectangle's plane. Each test builds its own World, sets
 * up a small object tree in it and calls the helper. Destruction is followed by World::Tick before
 * the tree is examined again. Two small components serve as probes: one carries a number that
 * copies must keep, the other counts how often it awakes.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "util/CUtilityObjects.h"
#include "util/ComponentSingleton.h"
#include "util/SlotList.h"
#include "util/TransformUtility.h"

using namespace Engine;
using namespace Mirova;

namespace
{
class Cell : public Component
{
    MIROVA_COMPONENT(Cell)
public:
    int value = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("value", value); }
};

class Manager : public Component
{
    MIROVA_COMPONENT(Manager)
public:
    // Static, so it outlives a World; the test sets it to zero before the first Instance() call.
    inline static int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};
}  // namespace

TEST(UtilComponentSingleton, LivesOnAPersistentHolderAndComesBackAfterItIsDestroyed)
{
    World world;
    Manager::awakes = 0;
    Manager* first = ComponentSingleton<Manager>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::awakes, 1);  // Awake ran inside Instance()
    EXPECT_EQ(first->GetSceneObject().GetName(), "Manager");
    EXPECT_TRUE(first->GetSceneObject().IsPersistent());
    EXPECT_EQ(ComponentSingleton<Manager>::Instance(), first);

    world.Destroy(&first->GetSceneObject());
    world.Tick(0.02);
    Manager* second = ComponentSingleton<Manager>::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Manager::awakes, 2);
    // One root means the destroyed holder has left the world and the new one took its place.
    EXPECT_EQ(world.GetRoots().size(), 1u);
    ComponentSingleton<Manager>::DestoryInstance();
    EXPECT_FALSE(ComponentSingleton<Manager>::HasInstance());
}

TEST(UtilSlotList, GrowsByCopiesAndSetCountZeroHidesEveryCellTemplateIncluded)
{
    World world;
    SceneObject* container = world.CreateObject("Grid");
    SceneObject* templateObject = world.CreateObject("Cell", container);
    Cell* cellTemplate = templateObject->AddComponent<Cell>();
    cellTemplate->value = 9;
    world.CreateObject("Label", container);  // no Cell: skipped

    SlotList<Cell> list;
    list.Init(cellTemplate, container, false);
    // The template itself becomes slot 0, so a container with one Cell starts with one slot.
    ASSERT_EQ(list.slots.size(), 1u);
    EXPECT_EQ(list.GetSlot(0), cellTemplate);

    list.SetCount(3);
    ASSERT_EQ(list.slots.size(), 3u);
    EXPECT_EQ(list.Count, 3);
    // Slots 1 and 2 are copies of the template, so they carry its 9.
    EXPECT_EQ(list.GetSlot(2)->value, 9);
    EXPECT_EQ(&list.GetSlot(2)->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), container);
    EXPECT_EQ(list.GetSlotIndex(list.GetSlot(1)), 1);
    EXPECT_EQ(list.GetSlot(3), nullptr);

    // Shrinking deactivates cells and keeps them in the list. The template is slot 0, so it is
    // hidden as well.
    list.SetCount(0);
    for (auto& slot : list.slots)
        EXPECT_FALSE(slot->GetSceneObject().IsActiveSelf());
    // Indices 0 and 1 become active again and index 2 stays hidden; the list still holds three, so
    // no new copy was needed.
    list.SetCount(2);
    EXPECT_TRUE(list.GetSlot(1)->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(list.GetSlot(2)->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(list.slots.size(), 3u);
}

TEST(UtilCUtilityObjects, InstantiateResetsPlacementAndActivates)
{
    World world;
    SceneObject* original = world.CreateObject("Icon");
    // Position, scale and active state all differ from the defaults, so a copy that merely kept
    // them would fail below.
    original->GetTransform().SetLocalPosition({3, 4, 5});
    original->GetTransform().SetLocalScale({2, 2, 2});
    original->SetActive(false);
    Cell* cell = original->AddComponent<Cell>();
    cell->value = 4;
    SceneObject* parent = world.CreateObject("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});

    Cell* copy = CUtility::Objects::Instantiate(cell, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 4);
    EXPECT_TRUE(copy->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), Vector3{});
    EXPECT_EQ(copy->GetTransform().GetLocalScale(), Vector3::One());
    // A zero local position under a parent at x = 10 gives a world x of 10.
    EXPECT_EQ(copy->GetTransform().GetPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(CUtility::Objects::Instantiate<Cell>(nullptr, parent), nullptr);

    std::vector<Cell*> cells{copy, CUtility::Objects::Instantiate(cell, parent)};
    CUtility::Objects::DestoryCollectionMono(&cells);
    // The vector is emptied at once; the parent's child count is checked only after a tick.
    EXPECT_TRUE(cells.empty());
    world.Tick(0);
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST(UtilCUtilityObjects, ParentSearchSkipsTheRootItself)
{
    World world;
    SceneObject* top = world.CreateObject("top");
    Cell* topCell = top->AddComponent<Cell>();
    SceneObject* middle = world.CreateObject("middle", top);
    SceneObject* leaf = world.CreateObject("leaf", middle);
    leaf->AddComponent<Cell>();
    // The leaf has a Cell of its own, yet the search begins at its parent: middle has none, so
    // top's is found.
    EXPECT_EQ(CUtility::Objects::GetParentFirstComponent<Cell>(leaf), topCell);
    // Top's own Cell does not count, and there is no parent above it.
    EXPECT_EQ(CUtility::Objects::GetParentFirstComponent<Cell>(top), nullptr);
}

TEST(UtilTransformUtility, ScreenPointsMeetTheRectanglePlane)
{
    World world;
    SceneObject* rect = world.CreateObject("Panel");
    rect->GetTransform().SetPosition({100, 200, 0});

    // No UI camera: screen-space overlay, the screen point is the plane point.
    Vector2 local;
    ASSERT_TRUE(TransformUtility::ScreenPointToLocalPointInRectangle(rect->GetTransform(), {130, 180}, nullptr, local));
    // The rectangle's position is subtracted: 130 - 100 = 30 and 180 - 200 = -20.
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);

    // A camera looking along the plane never meets it.
    SceneObject* camObject = world.CreateObject("Cam");
    auto* camera = camObject->AddComponent<Camera>();
    camObject->GetTransform().SetPosition({0, 0, -10});
    // A quarter turn about y points the view along x, parallel to the panel's plane at z = 0.
    camObject->GetTransform().SetEulerAngles({0, 90, 0});
    Vector3 world3;
    EXPECT_FALSE(TransformUtility::ScreenPointToWorldPointInRectangle(rect->GetTransform(), {360, 640}, camera, world3));

    camObject->GetTransform().SetEulerAngles({0, 0, 0});
    ASSERT_TRUE(TransformUtility::ScreenPointToWorldPointInRectangle(rect->GetTransform(), {360, 640}, camera, world3));
    EXPECT_NEAR(world3.z, 0, 1e-3);
    TransformUtility::SetScenceCamera(camera);
    // Projecting the hit point back must return the screen x it came from, 360.
    Vector3 s = TransformUtility::WorldToScreenPoint(world3);
    EXPECT_NEAR(s.x, 360, 1e-2);
    world.Destroy(camObject);
    world.Tick(0);
    // Once the registered camera is destroyed the getter answers null, not the old pointer.
    EXPECT_EQ(TransformUtility::GetScenceCamera(), nullptr);
}
