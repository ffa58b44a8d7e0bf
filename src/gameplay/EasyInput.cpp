/*
 * Turns the first touch into down, move, click and up calls for the registered listeners. Update
 * drives it all: a touch is accepted or refused when it begins, isClick carries that answer until
 * the touch ends, and the moves in between are measured from lastPosition. The UI tests decide the
 * acceptance and the final click, but not the moves. The calls go out through TellListeners, which
 * lets a listener register or unregister while it is being told.
 */
#include "gameplay/EasyInput.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIGroup.h"

namespace Mirova
{
namespace
{
// Movement per frame time is divided by this, so a move reads as a small number per frame.
constexpr float kMoveDivisor = 30;

// The UI service of `world`, if it has one in service.
Framework::UIComponent* FindUI(const Engine::World& world)
{
    auto* ui = Framework::FrameworkComponent::Get<Framework::UIComponent>();
    return ui && &ui->GetWorld() == &world ? ui : nullptr;
}
}  // namespace

void EasyInput::Register(InputListener* listener)
{
    if (listener &&
        std::find(inputListerners.begin(), inputListerners.end(), listener) == inputListerners.end())
        inputListerners.push_back(listener);
}

void EasyInput::UnRegister(InputListener* listener)
{
    std::erase(inputListerners, listener);
}

void EasyInput::AddIgnoreUI(Engine::SceneObject* object)
{
    // Dead references are dropped whenever the set is edited, so they do not pile up.
    std::erase_if(raycastableUI, [](const Engine::Ref<Engine::SceneObject>& r) { return !r; });
    if (object && !IsIgnoredUI(object))
        raycastableUI.emplace_back(object);
}

void EasyInput::RemoveIgnoreUI(Engine::SceneObject* object)
{
    std::erase_if(raycastableUI,
                  [object](const Engine::Ref<Engine::SceneObject>& r) { return !r || r.Get() == object; });
}

bool EasyInput::IsIgnoredUI(const Engine::SceneObject* object) const
{
    // Null has to fail here, because a dead reference also yields null and would otherwise count
    // as a match.
    return object &&
           std::any_of(raycastableUI.begin(), raycastableUI.end(),
                       [object](const Engine::Ref<Engine::SceneObject>& r) { return r.Get() == object; });
}

bool EasyInput::CanRaycase()
{
    Engine::World& world = GetWorld();
    Engine::EventSystem* events = Engine::EventSystem::GetCurrent(world);
    if (!events)
        return false;
    const Engine::RaycastResult hit = events->Raycast(world.GetInput().GetMousePosition());
    return !hit.IsValid() || IsIgnoredUI(hit.object);
}

bool EasyInput::SceneGroupAllowsTouch() const
{
    const Framework::UIComponent* ui = FindUI(GetWorld());
    const Framework::UIGroup* group = ui ? ui->GetUIGroup(kSceneGroupName) : nullptr;
    return !group || group->GetUIFormCount() <= 1;
}

float EasyInput::MainCanvasScaleFactor() const
{
    const Engine::World& world = GetWorld();
    if (const Framework::UIComponent* ui = FindUI(world))
        if (const Engine::SceneObject* root = ui->GetInstanceRoot())
            if (const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(*root))
                return canvas->GetScaleFactor();
    return Engine::CanvasScaler::ComputeFitScaleFactor(world.GetScreenSize());
}

template <class Call>
void EasyInput::TellListeners(Call&& call)
{
    // The copy keeps the loop valid when a callback changes the list. The look into the live list
    // skips a listener removed earlier in the round before its pointer is used, as it may be
    // destroyed by then. One added meanwhile hears the next call.
    const std::vector<InputListener*> snapshot = inputListerners;
    for (InputListener* listener : snapshot)
        if (std::find(inputListerners.begin(), inputListerners.end(), listener) != inputListerners.end())
            call(*listener);
}

void EasyInput::Update()
{
    Engine::World& world = GetWorld();
    const Engine::Input& input = world.GetInput();
    if (input.GetTouchCount() == 0)
        return;
    const Engine::Touch touch = input.GetTouch(0);

    if (touch.phase == Engine::TouchPhase::Began)
    {
        Engine::EventSystem* events = Engine::EventSystem::GetCurrent(world);
        // Without an event system this is false, so the touch counts and CanRaycase is not asked.
        const bool overUI = events && events->IsPointerOverUI(touch.position);
        if (!overUI || (CanRaycase() && SceneGroupAllowsTouch()))
        {
            isClick = true;
            // Makes the delta below zero in this frame, so the OnMouseMove that follows
            // OnMouseDown at once reports no movement.
            lastPosition = touch.position;
            TellListeners([](InputListener& l) { l.OnMouseDown(); });
        }
    }

    if (isClick)
    {
        const Engine::Vector2 delta = lastPosition - touch.position;
        lastPosition = touch.position;
        isDragging = true;
        // A frame of no game time (paused) has no speed to report.
        const float frameTime = world.GetTime().deltaTime;
        // A finger going 12 pixels right in 0.02 s at a scale factor of 2 gives -12 / 0.02 / 30 /
        // 2 = -10, which DressRoomManager turns into a pan of -0.1.
        const Engine::Vector2 move =
            frameTime > 0 ? delta / frameTime / kMoveDivisor / MainCanvasScaleFactor() : Engine::Vector2{};
        TellListeners([move](InputListener& l) { l.OnMouseMove(move); });
    }

    if (touch.phase == Engine::TouchPhase::Ended)
    {
        // Worked out before isClick is cleared. The UI is asked again because it may have changed
        // since the touch began.
        const bool click = isClick && CanRaycase() && SceneGroupAllowsTouch();
        // Cleared before the listeners hear of it, so a listener's exception cannot leave the
        // touch stuck for the next one.
        isClick = false;
        isDragging = false;
        if (click)
            TellListeners([](InputListener& l) { l.OnMouseClick(); });
        // Also sent for a refused touch, so a listener must cope with an up that had no down.
        TellListeners([](InputListener& l) { l.OnMouseUp(); });
    }
}

}  // namespace Mirova
