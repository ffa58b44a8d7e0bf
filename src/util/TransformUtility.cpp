/*
 * Converts points between the world, the screen and a UI element's plane. The shorter overloads
 * pick a shared camera, the scene camera for world-to-screen and the UI camera for the plane
 * tests, and pass it to the overload that does the work. Local points build on the world hit, so
 * both fail in the same cases.
 */
#include "util/TransformUtility.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace Mirova
{
using Engine::Vector2;
using Engine::Vector3;

Vector3 TransformUtility::WorldToScreenPoint(Vector3 worldPoint)
{
    return WorldToScreenPoint(ScenceCamera.Get(), worldPoint);
}

Vector3 TransformUtility::WorldToScreenPoint(const Engine::Camera* camera, Vector3 worldPoint)
{
    return camera ? camera->WorldToScreenPoint(worldPoint) : Vector3{};
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const Engine::Transform& rect, Vector2 screenPoint,
                                                          Vector3& worldPoint)
{
    return ScreenPointToWorldPointInRectangle(rect, screenPoint, GuiCamera.Get(), worldPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const Engine::Transform& rect, Vector2 screenPoint,
                                                          const Engine::Camera* camera, Vector3& worldPoint)
{
    // Cleared first, so a false answer leaves zero, not the caller's old value.
    worldPoint = {};
    Engine::Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                             : Engine::Ray{{screenPoint.x, screenPoint.y, -100.0f}, Vector3::Forward()};
    // The plane is unbounded: a hit outside the element's edges still answers true.
    Vector3 normal = rect.GetRotation() * Vector3{0, 0, -1};
    float denom = Vector3::Dot(normal, ray.direction);
    // A near-zero value means the ray runs along the plane, and the division below would blow up.
    if (std::fabs(denom) < Engine::Mathf::Epsilon)
        return false;
    // The normal's sign cancels out. From z = -100 along +Z to an unrotated rect at z = 0: -100 /
    // -1 = 100.
    float distance = Vector3::Dot(normal, rect.GetPosition() - ray.origin) / denom;
    if (distance < 0)
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const Engine::Transform& rect, Vector2 screenPoint,
                                                          Vector2& localPoint)
{
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, GuiCamera.Get(), localPoint);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const Engine::Transform& rect, Vector2 screenPoint,
                                                          const Engine::Camera* camera, Vector2& localPoint)
{
    localPoint = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    // Local z is dropped, since the hit lies in the rect's own XY plane.
    localPoint = rect.InverseTransformPoint(world).XY();
    return true;
}

}  // namespace Mirova
