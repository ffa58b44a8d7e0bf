/*
 * Projects between world, viewport and screen space, and keeps the camera listed in its world
 * while enabled. A world point is moved into camera space, divided by half the view size at its
 * depth to give viewport coordinates, then scaled to pixels. ScreenToWorldPoint runs those steps
 * backwards, and ScreenPointToRay builds on it.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{

void Camera::VisitFields(FieldVisitor& v)
{
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("depth", depth);
    v.Field("backgroundColor", backgroundColor);
    v.Field("cullingMask", cullingMask);
}

Vector2 Camera::GetPixelSize() const { return GetWorld().GetScreenSize(); }

float Camera::GetAspect() const
{
    Vector2 size = GetPixelSize();
    // A screen without height counts as square, which avoids a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& t = GetTransform();
    Vector3 local = t.GetRotation().Inverse() * (world - t.GetPosition());
    float halfHeight, halfWidth;
    if (orthographic)
    {
        halfHeight = orthographicSize;
        halfWidth = orthographicSize * GetAspect();
    }
    else
    {
        // Points behind the camera project mirrored, as a pinhole would; callers check z.
        float z = std::fabs(local.z) < Mathf::Epsilon ? Mathf::Epsilon : local.z;
        // The view widens with depth: at 60 degrees and z = 10, halfHeight is tan(30°) * 10, about
        // 5.77.
        halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
        halfWidth = halfHeight * GetAspect();
    }
    // Maps -half..+half to 0..1, so the view centre lands on 0.5. The depth passes through
    // unscaled.
    return {(local.x / halfWidth + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    Vector3 vp = WorldToViewportPoint(world);
    Vector2 size = GetPixelSize();
    return {vp.x * size.x, vp.y * size.y, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    Vector2 size = GetPixelSize();
    // Pixels become -1..1: x = 1440 on a 1920 wide screen gives 0.5. A zero size gives the centre.
    float nx = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
    float ny = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * screen.z;
    float halfWidth = halfHeight * GetAspect();
    Vector3 local{nx * halfWidth, ny * halfHeight, screen.z};
    const Transform& t = GetTransform();
    return t.GetPosition() + t.GetRotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Transform& t = GetTransform();
    if (orthographic)
    {
        Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {origin, t.Forward()};
    }
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 camera = t.GetPosition();
    // Needs a nonzero nearClipPlane, since at 0 nearPoint coincides with the camera and leaves no
    // direction.
    return {nearPoint, (nearPoint - camera).Normalized()};
}

void Camera::OnEnable() { GetWorld().m_Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetWorld().m_Cameras, this); }

}  // namespace Engine
