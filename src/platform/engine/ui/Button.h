// A clickable widget. A click (press and release over the button with the primary pointer,
// no drag in between) calls the onClick listeners while the button is interactable. The
// template field "onClick" names what a form binds to the button (for example "Close" or
// "OpenUIForm:10008"); the button keeps it as data for the form service.
// Depends on Selectable, EventHandlers and UIEvent.
#pragma once

#include <string>

#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class Button final : public Selectable, public IPointerClickHandler
{
    MIROVA_COMPONENT(Button)

public:
    UIEvent<> onClick;

    void VisitFields(FieldVisitor& v) override;

    const std::string& GetOnClickBinding() const { return m_OnClickBinding; }
    void SetOnClickBinding(std::string binding) { m_OnClickBinding = std::move(binding); }

    // What a click does: calls the listeners when interactable. Answers whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& data) override;

private:
    std::string m_OnClickBinding;
};

}  // namespace Engine
