// GuiEventListener: a click callback on any UI element, added from code. Get(element) finds the
// element's listener or adds one; a click on the element calls `onClick` with the element.
// Depends on the event handlers.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class GuiEventListener final : public Engine::Component, public Engine::IPointerClickHandler
{
    MIROVA_COMPONENT(GuiEventListener)

public:
    std::function<void(Engine::SceneObject&)> onClick;

    static GuiEventListener& Get(Engine::SceneObject& element);

    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace Mirova
