// Conversions between screen points and world or UI-plane points through the scene camera
// and the UI camera. A null UI camera means a screen-space overlay: screen points are the
// UI's own coordinates.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Camera;
class Transform;
}  // namespace Engine

namespace Mirova
{

class TransformUtility
{
public:
    static Engine::Camera* GetScenceCamera() { return ScenceCamera.Get(); }
    static void SetScenceCamera(Engine::Camera* camera) { ScenceCamera.Reset(camera); }
    static Engine::Camera* GetGuiCamera() { return GuiCamera.Get(); }
    static void SetGuiCamera(Engine::Camera* camera) { GuiCamera.Reset(camera); }

    // Screen point of a world point as the scene camera sees it; (0,0,0) without a camera.
    static Engine::Vector3 WorldToScreenPoint(Engine::Vector3 worldPoint);
    static Engine::Vector3 WorldToScreenPoint(const Engine::Camera* camera, Engine::Vector3 worldPoint);

    // Where the screen point's ray meets the plane of `rect` (its XY plane); false when the
    // ray runs parallel to it or points away.
    static bool ScreenPointToWorldPointInRectangle(const Engine::Transform& rect, Engine::Vector2 screenPoint,
                                                   Engine::Vector3& worldPoint);
    static bool ScreenPointToWorldPointInRectangle(const Engine::Transform& rect, Engine::Vector2 screenPoint,
                                                   const Engine::Camera* camera, Engine::Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const Engine::Transform& rect, Engine::Vector2 screenPoint,
                                                   Engine::Vector2& localPoint);
    static bool ScreenPointToLocalPointInRectangle(const Engine::Transform& rect, Engine::Vector2 screenPoint,
                                                   const Engine::Camera* camera, Engine::Vector2& localPoint);

private:
    inline static Engine::Ref<Engine::Camera> ScenceCamera;
    inline static Engine::Ref<Engine::Camera> GuiCamera;
};

}  // namespace Mirova
