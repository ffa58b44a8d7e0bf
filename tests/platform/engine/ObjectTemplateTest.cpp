/*
 * Checks building object trees from JSON templates, copying live trees, and the trigger events
 * between colliders and moving bodies. A test component, registered before each template test,
 * carries fields of many kinds, so one template covers reading values, resolving references by
 * path and reporting bad input. The copy test changes the built tree first and then looks at which
 * references follow the copy. The trigger tests need no template: they place objects by hand and
 * count the callbacks after each World::Tick.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;
using nlohmann::json;

namespace
{
// The values have a gap on purpose: the template gives the number 4, which must arrive as Shoes,
// the second enumerator but not the second value.
enum class Slot
{
    Hair = 0,
    Shoes = 4,
};

// A component with one field for each kind the tests cover: numbers, text, enum, vector, list,
// references to an object and to a component, and a list of references.
class Wardrobe : public Component
{
    MIROVA_COMPONENT(Wardrobe)

public:
    float height = 0;
    int count = 0;
    std::string label;
    Slot slot = Slot::Hair;
    Vector3 offset;
    std::vector<int> ids;
    Ref<SceneObject> head;
    Ref<BoxCollider> box;
    std::vector<Ref<SceneObject>> hits;
    // Not visited as a field; it records what Awake saw, so a test can tell that the references
    // were already resolved by then.
    bool awokeWithHead = false;

    // The names are the keys in the template, so renaming one here means renaming it in the JSON
    // as well.
    void VisitFields(FieldVisitor& v) override
    {
        v.Field("height", height);
        v.Field("count", count);
        v.Field("label", label);
        v.Field("slot", slot);
        v.Field("offset", offset);
        v.Field("ids", ids);
        v.Field("head", head);
        v.Field("box", box);
        v.Field("hits", hits);
    }

protected:
    // References are resolved before any Awake runs.
    void Awake() override { awokeWithHead = head.Get() != nullptr; }
};

// The references cover three forms of path: "Body/Ghead1" starts at the object that holds the
// component, "/Body" starts at the root, and "/" is the root itself. For "box" the path names an
// object and the reference ends up at its BoxCollider.
json PlayerTemplate()
{
    return json::parse(R"({
      "name": "Player", "tag": "Player", "layer": "Player",
      "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [
        { "type": "Wardrobe", "height": 1.5, "count": 3, "label": "model", "slot": 4,
          "offset": [0, 0.5, 0], "ids": [258, 333],
          "head": "Body/Ghead1", "box": "/Body", "hits": ["Body/Ghead1", "/", "Body"] }
      ],
      "children": [
        { "name": "Body",
          "components": [ { "type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true } ],
          "children": [ { "name": "Ghead1", "active": false } ] }
      ]
    })");
}

class ObjectTemplateTest : public ::testing::Test
{
protected:
    // Has to come before any Instantiate, since a type that is not registered is logged as unknown
    // and skipped. It runs once per test, so the same type is registered repeatedly.
    void SetUp() override { ComponentRegistry::Instance().Register<Wardrobe>(); }
    World world;
};
}  // namespace

TEST_F(ObjectTemplateTest, BuildsObjectsComponentsAndFields)
{
    SceneObject* player = world.Instantiate(PlayerTemplate(), nullptr, "player.prefab");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetTag(), "Player");
    EXPECT_EQ(player->GetLayer(), LayerMask::NameToLayer("Player"));
    EXPECT_EQ(player->GetTransform().GetLocalPosition(), (Vector3{1, 2, 3}));
    // Rotations in a template are Euler angles in degrees; the tolerance allows for rounding in
    // the conversion.
    EXPECT_NEAR(player->GetTransform().GetLocalEulerAngles().y, 90, 1e-3);

    auto* w = player->GetComponent<Wardrobe>();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->height, 1.5f);
    EXPECT_EQ(w->count, 3);
    EXPECT_EQ(w->label, "model");
    EXPECT_EQ(w->slot, Slot::Shoes);
    EXPECT_EQ(w->ids, (std::vector<int>{258, 333}));
    EXPECT_EQ(w->head.Get(), player->Find("Body/Ghead1"));
    EXPECT_EQ(w->box.Get(), player->Find("Body")->GetComponent<BoxCollider>());
    ASSERT_EQ(w->hits.size(), 3u);
    EXPECT_EQ(w->hits[1].Get(), player);
    EXPECT_TRUE(w->awokeWithHead);
    EXPECT_FALSE(player->Find("Body/Ghead1")->IsActiveSelf());
    EXPECT_TRUE(player->Find("Body")->GetComponent<BoxCollider>()->isTrigger);
}

TEST_F(ObjectTemplateTest, BadFieldsAndUnknownTypesAreLoggedAndSkipped)
{
    LogCapture capture;
    json t = json::parse(R"({
      "name": "X",
      "components": [ { "type": "NoSuchThing" },
                      { "type": "Wardrobe", "height": "tall", "head": "Nowhere" } ]
    })");
    // Neither fault stops the build: the unknown component is left out, and the Wardrobe after it
    // is still added with its bad fields at their defaults.
    SceneObject* x = world.Instantiate(t, nullptr, "x.prefab");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(capture.Contains("'height'"));
    EXPECT_TRUE(capture.Contains("does not resolve"));
    auto* w = x->GetComponent<Wardrobe>();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->height, 0);
    EXPECT_FALSE(w->head);

    // A template that is not an object gives no object at all, and the log names the source passed
    // as the third argument.
    EXPECT_EQ(world.Instantiate(json::array(), nullptr, "broken.prefab"), nullptr);
    EXPECT_TRUE(capture.Contains("broken.prefab"));
}

TEST_F(ObjectTemplateTest, InstantiateCopiesTreeAndRemapsInnerReferences)
{
    SceneObject* outside = world.CreateObject("Outside");
    SceneObject* original = world.Instantiate(PlayerTemplate(), nullptr, "player.prefab");
    auto* w = original->GetComponent<Wardrobe>();
    // Becomes the fourth hit, index 3, and is the only reference that leads out of the tree being
    // copied.
    w->hits.emplace_back(outside);
    // The count and the disabled collider differ from the template, so the copy can only get them
    // from the live object.
    w->count = 7;
    original->Find("Body")->GetComponent<BoxCollider>()->SetEnabled(false);

    SceneObject* holder = world.CreateObject("Holder");
    SceneObject* copy = world.Instantiate(*original, holder);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->GetParent(), holder);
    auto* cw = copy->GetComponent<Wardrobe>();
    EXPECT_EQ(cw->count, 7);
    EXPECT_EQ(cw->head.Get(), copy->Find("Body/Ghead1"));
    EXPECT_NE(cw->head.Get(), w->head.Get());
    ASSERT_EQ(cw->hits.size(), 4u);
    // This was "/" in the template; in the copy it must lead to the copy's own root, not to the
    // original.
    EXPECT_EQ(cw->hits[1].Get(), copy);
    // A target outside the copied tree has no counterpart in the copy, so the reference stays on
    // the same object.
    EXPECT_EQ(cw->hits[3].Get(), outside);
    EXPECT_FALSE(copy->Find("Body")->GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(copy->Find("Body/Ghead1")->IsActiveSelf());
}

namespace
{
// Counts the callbacks and keeps the tag of the last object that entered, which shows who was
// reported to whom.
class TriggerCounter : public Component
{
    MIROVA_COMPONENT(TriggerCounter)

public:
    int enters = 0;
    int exits = 0;
    std::string lastTag;

protected:
    void OnTriggerEnter(SceneObject& other) override
    {
        ++enters;
        lastTag = other.GetTag();
    }
    void OnTriggerExit(SceneObject&) override { ++exits; }
};
}  // namespace

TEST(EngineTriggers, EnterFiresOncePerEntryOnBothSides)
{
    World world;
    SceneObject* station = world.CreateObject("Station");
    station->SetTag("Station");
    station->GetTransform().SetPosition({0, 0, 5});
    auto* box = station->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 1};
    auto* stationCounter = station->AddComponent<TriggerCounter>();

    SceneObject* player = world.CreateObject("Player");
    player->SetTag("Player");
    // The player has a body but no collider, and still has to set off the trigger by its position.
    player->AddComponent<KinematicBody>();
    auto* playerCounter = player->AddComponent<TriggerCounter>();

    // Walk through the station in fixed steps of 0.02 s at 10 units/s: it spans z 4.5..5.5.
    for (int frame = 0; frame < 60; ++frame)
    {
        // Positions go from 0 to 11.8 in steps of 0.2. Frames 23 to 27, z 4.6 to 5.4, lie inside
        // the box, so contact lasts several ticks and must still count as one entry.
        player->GetTransform().SetPosition({0, 0, frame * 0.2f});
        world.Tick(0.02);
    }
    EXPECT_EQ(stationCounter->enters, 1);
    EXPECT_EQ(stationCounter->exits, 1);
    EXPECT_EQ(stationCounter->lastTag, "Player");
    EXPECT_EQ(playerCounter->enters, 1);
    EXPECT_EQ(playerCounter->lastTag, "Station");

    // Coming back is a second entry.
    player->GetTransform().SetPosition({0, 0, 5});
    world.Tick(0.02);
    EXPECT_EQ(stationCounter->enters, 2);
}

TEST(EngineTriggers, BodyCollidersAndDisabledTriggers)
{
    World world;
    SceneObject* gate = world.CreateObject("Gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* counter = gate->AddComponent<TriggerCounter>();

    SceneObject* body = world.CreateObject("Body");
    body->AddComponent<KinematicBody>();
    auto* shape = body->AddComponent<BoxCollider>();
    shape->size = {1, 1, 1};
    // The gate's box reaches x = 0.5 and the body's box spans 0.4 to 1.4, so they overlap by 0.1
    // while the body's centre at 0.9 lies outside.
    body->GetTransform().SetPosition({0.9f, 0, 0});  // boxes overlap, the centre point does not
    box->SetEnabled(false);
    world.Tick(0.02);
    EXPECT_EQ(counter->enters, 0);
    // Nothing has moved since the last tick; enabling the trigger over a body that already
    // overlaps it counts as an entry.
    box->SetEnabled(true);
    world.Tick(0.02);
    EXPECT_EQ(counter->enters, 1);
    // Destroying a body while it is in contact must not leave the pair behind in the contact list.
    world.Destroy(body);
    world.Tick(0.02);
    world.Tick(0.02);
    EXPECT_EQ(world.GetTriggers().GetContactCount(), 0u);
}
