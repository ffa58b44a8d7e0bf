// Ray casts against the world boxes of the colliders: the nearest hit on the layer mask, within
// the distance, enabled colliders only.
#include <gtest/gtest.h>

#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace
{

// One ray along +z meets two boxes in a row; mask, distance, start point and active state then
// decide which of them is hit, if any.
TEST(PhysicsRaycastTest, TheNearestEnabledColliderOnTheMaskIsHit)
{
    Engine::World world;
    // Places a box collider of default size at the given depth, centred on the z axis.
    auto box = [&](const char* name, float z, int layer)
    {
        Engine::SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition({0, 0, z});
        object->SetLayer(layer);
        object->AddComponent<Engine::BoxCollider>();
        return object;
    };
    Engine::SceneObject* near = box("near", 2, 0);
    // On layer 8, so the mask 1u << 8 picks this box and leaves out the near one on layer 0.
    Engine::SceneObject* far = box("far", 6, 8);
    const Engine::Ray ray{{0, 0, -5}, {0, 0, 1}};
    Engine::RaycastHit hit;
    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit));
    EXPECT_EQ(&hit.collider->GetSceneObject(), near);
    // The distance runs to the front face, not the centre: the box at z = 2 begins at 1.5, which
    // is 6.5 from the origin at -5.
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 1.5f);

    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit, 100, 1u << 8));
    EXPECT_EQ(&hit.collider->GetSceneObject(), far);
    // The front face of the far box lies at z = 5.5, 10.5 from the origin and so just over the
    // limit of 10.
    EXPECT_FALSE(world.GetTriggers().Raycast(ray, hit, 10, 1u << 8)) << "beyond the distance";
    EXPECT_FALSE(world.GetTriggers().Raycast({{3, 0, -5}, {0, 0, 1}}, hit)) << "beside both";
    // The ray starts at the centre of the near box, and the mask leaves the far one out, so a box
    // that holds the origin is no hit.
    EXPECT_FALSE(world.GetTriggers().Raycast({{0, 0, 2}, {0, 0, 1}}, hit, 100, 1u << 0)) << "from inside";
    // The collider itself stays enabled; an inactive object alone takes it out of the cast.
    near->SetActive(false);
    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit));
    EXPECT_EQ(&hit.collider->GetSceneObject(), far);
}

}  // namespace

TEST(PhysicsBoundsTest, WorldBoundsHoldEveryTransformedCornerAndNoMore)
{
    // Rotated, non-uniformly scaled parents: the box must be the tight box of the eight corners
    // as TransformPoint places them.
    Engine::World world;
    Engine::SceneObject* top = world.CreateObject("top");
    top->GetTransform().SetLocalPosition({1, 2, 3});
    top->GetTransform().SetLocalEulerAngles({0, 30, 0});
    top->GetTransform().SetLocalScale({2, 1, 0.5f});
    Engine::SceneObject* mid = world.CreateObject("mid", top);
    mid->GetTransform().SetLocalPosition({0, 1, 4});
    mid->GetTransform().SetLocalEulerAngles({20, 0, 45});
    Engine::SceneObject* leaf = world.CreateObject("leaf", mid);
    leaf->GetTransform().SetLocalScale({1, 3, 1});
    auto* box = leaf->AddComponent<Engine::BoxCollider>();
    box->center = {0.5f, 0, -1};
    box->size = {1, 2, 3};

    // Starts inside out, so the first corner replaces both ends.
    Engine::Vector3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    // The three bits of i choose the side on each axis, which gives all eight corners. For i = 5
    // the corner is (0.5 + 0.5, 0 - 1, -1 + 1.5) = (1, -1, 0.5).
    for (int i = 0; i < 8; ++i)
    {
        const Engine::Vector3 corner{box->center.x + ((i & 1) ? 0.5f : -0.5f), box->center.y + ((i & 2) ? 1.f : -1.f),
                                     box->center.z + ((i & 4) ? 1.5f : -1.5f)};
        // Takes the corner through the leaf and both parents, so rotation and uneven scale are
        // applied in their real order.
        const Engine::Vector3 w = leaf->GetTransform().TransformPoint(corner);
        low = Engine::Vector3::Min(low, w);
        high = Engine::Vector3::Max(high, w);
    }
    const Engine::Bounds b = box->GetWorldBounds();
    // Comparing both ends with a small tolerance fails a box that is too large as well as one that
    // cuts off a corner.
    EXPECT_NEAR(b.min.x, low.x, 1e-4f);
    EXPECT_NEAR(b.min.y, low.y, 1e-4f);
    EXPECT_NEAR(b.min.z, low.z, 1e-4f);
    EXPECT_NEAR(b.max.x, high.x, 1e-4f);
    EXPECT_NEAR(b.max.y, high.y, 1e-4f);
    EXPECT_NEAR(b.max.z, high.z, 1e-4f);
}
