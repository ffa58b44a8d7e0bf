#include "ui/GuiEventListener.h"

#include "platform/engine/SceneObject.h"

namespace Mirova
{

GuiEventListener& GuiEventListener::Get(Engine::SceneObject& element)
{
    if (auto* listener = element.GetComponent<GuiEventListener>())
        return *listener;
    return *element.AddComponent<GuiEventListener>();
}

void GuiEventListener::OnPointerClick(Engine::PointerEventData&)
{
    // The engine has no event-trigger entries to pass the click to first: the callback is all.
    if (onClick)
        onClick(GetSceneObject());
}

}  // namespace Mirova
