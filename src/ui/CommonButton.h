// CommonButton: press feedback through the element's group alpha (a CanvasGroup, added when the
// element has none). Primary pointer only. Down: alpha OnClickAlpha and m_OnClick fires (a press,
// not a click, triggers it). Up: alpha OnHoverAlpha. Enter: fades to OnHoverAlpha over FadeTime
// and m_OnHover fires. Exit: fades back to 1. Disabled: alpha 1. Down and up stop a running fade
// as enter and exit do, so a touch (enter and down in one frame) shows the pressed alpha at once
// instead of the enter fade. The template fields "onClick" and "onHover" name what a form binds
// to the events (GuiForm binds them like a Button's). Depends on CanvasGroup, the event
// handlers and UIExtension::FadeToAlpha.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{
class CanvasGroup;
}

namespace Mirova
{

class CommonButton final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler
{
    MIROVA_COMPONENT(CommonButton)

public:
    Engine::UIEvent<> m_OnHover;
    Engine::UIEvent<> m_OnClick;
    float FadeTime = 0.3f;
    float OnHoverAlpha = 0.7f;
    float OnClickAlpha = 0.6f;

    void VisitFields(Engine::FieldVisitor& v) override;

    const std::string& GetOnClickBinding() const { return m_OnClickBinding; }
    const std::string& GetOnHoverBinding() const { return m_OnHoverBinding; }
    Engine::CanvasGroup* GetCanvasGroup() const { return m_Group.Get(); }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopFades();
    void FadeTo(float alpha);
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> m_Group;
    std::string m_OnClickBinding;
    std::string m_OnHoverBinding;
};

}  // namespace Mirova
