// EasyInput: follows the first touch and tells the registered listeners of its down, moves,
// click and up. Each frame with a touch present:
//   began -> the touch counts when it is not over the UI, or when it is over an object in
//            raycastableUI (CanRaycase) while "Default-0" holds at most one form; a counted
//            touch sets isClick and lastPosition and calls OnMouseDown;
//   while isClick (from the frame it began) -> OnMouseMove((lastPosition - position) / frame
//            time / 30 / the main canvas's scale factor): the movement reversed, as a speed
//            in canvas units; zero in a frame of no game time;
//   ended -> OnMouseClick when CanRaycase, at most one form in "Default-0" and isClick; then
//            isClick and isDragging clear and OnMouseUp, whether or not the touch counted.
// A click therefore also follows a drag. Listeners are told in registration order; one that
// unregisters meanwhile is not told any more. Depends on Engine::Input, the EventSystem's
// raycast, Canvas and the UI service's groups.
#pragma once

#include <cstddef>
#include <vector>

#include "gameplay/InputListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "util/ComponentSingleton.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class EasyInput final : public Engine::Component, public ComponentSingleton<EasyInput>
{
    MIROVA_COMPONENT(EasyInput)

public:
    static constexpr float DRAG_TRIGGER_DISTANCE = 50;  // kept for callers; not consulted
    // The UI group whose forms cover the scene: touches over the UI reach it only while this
    // group holds at most one form.
    static constexpr const char* kSceneGroupName = "Default-0";

    // Adds a listener once (null is ignored); removes it. The listener must unregister before
    // it is destroyed.
    void Register(InputListener* listener);
    void UnRegister(InputListener* listener);
    // UI objects through which touches pass to the listeners (objects hit exactly, not their
    // children). A destroyed object leaves the set by itself.
    void AddIgnoreUI(Engine::SceneObject* object);
    void RemoveIgnoreUI(Engine::SceneObject* object);
    // False without a UI event system; else true when the UI under the pointer is nothing or
    // its top-most object is in raycastableUI.
    bool CanRaycase();

    bool IsClick() const { return isClick; }
    bool IsDragging() const { return isDragging; }
    Engine::Vector2 GetLastPosition() const { return lastPosition; }
    std::size_t GetListenerCount() const { return inputListerners.size(); }

protected:
    void Update() override;

private:
    // "Default-0" holds at most one form (true without a UI service or that group).
    bool SceneGroupAllowsTouch() const;
    // Pixels per canvas unit of the UI root's canvas; without one, the rule every root canvas
    // without a scaler follows.
    float MainCanvasScaleFactor() const;
    bool IsIgnoredUI(const Engine::SceneObject* object) const;
    template <class Call>
    void TellListeners(Call&& call);

    std::vector<Engine::Ref<Engine::SceneObject>> raycastableUI;
    std::vector<InputListener*> inputListerners;
    bool isClick = false;
    bool isDragging = false;
    Engine::Vector2 lastPosition;
};

}  // namespace Mirova
