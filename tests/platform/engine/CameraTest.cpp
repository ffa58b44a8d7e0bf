#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

TEST(EngineCamera, ProjectsWorldPointsAndCastsRaysBack)
{
    World world;
    world.SetScreenSize({720, 1280});
    SceneObject* object = world.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 60;
    object->GetTransform().SetPosition({0, 5, -10});
    object->GetTransform().SetEulerAngles({20, 0, 0});
    EXPECT_EQ(world.GetMainCamera(), camera);

    // A point straight ahead lands on the screen centre at its distance.
    Vector3 ahead = object->GetTransform().GetPosition() + object->GetTransform().Forward() * 7;
    Vector3 s = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(s.x, 360, 1e-2);
    EXPECT_NEAR(s.y, 640, 1e-2);
    EXPECT_NEAR(s.z, 7, 1e-4);

    // The top edge of the view is fov/2 above the axis.
    SceneObject* flat = world.CreateObject("Flat");
    auto* flatCam = flat->AddComponent<Camera>();
    float top = std::tan(30 * Mathf::Deg2Rad) * 10;
    EXPECT_NEAR(flatCam->WorldToScreenPoint({0, top, 10}).y, 1280, 1e-2);

    // Screen -> ray -> the same world point.
    Vector3 target{1.5f, 0.25f, 3};
    Vector3 screen = camera->WorldToScreenPoint(target);
    Ray ray = camera->ScreenPointToRay(screen.XY());
    Vector3 toTarget = (target - ray.origin).Normalized();
    EXPECT_NEAR(Vector3::Dot(toTarget, ray.direction), 1, 1e-4);
    Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(Vector3::Distance(back, target), 0, 1e-3);
}

TEST(EngineMath, EulerAnglesRoundTripThroughQuaternions)
{
    struct Case
    {
        Vector3 euler;
    };
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{350, 10, 200}, Vector3{0, 270, 0},
                      Vector3{80, 120, 5}})
    {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_NEAR(Quaternion::Angle(q, back), 0, 0.05) << e.x << "," << e.y << "," << e.z;
    }
    // Z first, then X, then Y: the forward axis pitched down then turned right.
    Vector3 f = Quaternion::Euler(90, 90, 0) * Vector3::Forward();
    EXPECT_NEAR(f.y, -1, 1e-5);
    Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
    EXPECT_NEAR(r.x, 1, 1e-5);
}
