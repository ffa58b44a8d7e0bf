// A camera component: perspective (or orthographic) projection of the world onto the
// screen. Screen points are in pixels from the bottom-left corner; their z is the depth in
// world units in front of the camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

class Camera final : public Component
{
    MIROVA_COMPONENT(Camera)

public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0;                // draw order among cameras
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;

    void VisitFields(FieldVisitor& v) override;

    float GetAspect() const;
    Vector2 GetPixelSize() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The world point at depth screen.z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
