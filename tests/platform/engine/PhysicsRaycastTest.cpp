// Ray casts against the world boxes of the colliders: the nearest hit on the layer mask, within
// the distance, enabled colliders only.
#include <gtest/gtest.h>

#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace
{

TEST(PhysicsRaycastTest, TheNearestEnabledColliderOnTheMaskIsHit)
{
    Engine::World world;
    auto box = [&](const char* name, float z, int layer)
    {
        Engine::SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetPosition({0, 0, z});
        object->SetLayer(layer);
        object->AddComponent<Engine::BoxCollider>();
        return object;
    };
    Engine::SceneObject* near = box("near", 2, 0);
    Engine::SceneObject* far = box("far", 6, 8);
    const Engine::Ray ray{{0, 0, -5}, {0, 0, 1}};
    Engine::RaycastHit hit;
    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit));
    EXPECT_EQ(&hit.collider->GetSceneObject(), near);
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 1.5f);

    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit, 100, 1u << 8));
    EXPECT_EQ(&hit.collider->GetSceneObject(), far);
    EXPECT_FALSE(world.GetTriggers().Raycast(ray, hit, 10, 1u << 8)) << "beyond the distance";
    EXPECT_FALSE(world.GetTriggers().Raycast({{3, 0, -5}, {0, 0, 1}}, hit)) << "beside both";
    EXPECT_FALSE(world.GetTriggers().Raycast({{0, 0, 2}, {0, 0, 1}}, hit, 100, 1u << 0)) << "from inside";
    near->SetActive(false);
    ASSERT_TRUE(world.GetTriggers().Raycast(ray, hit));
    EXPECT_EQ(&hit.collider->GetSceneObject(), far);
}

}  // namespace
