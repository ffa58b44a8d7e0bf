// UITouchPenetrate: lets a click on this element also reach the UI under it. On a click it casts
// the pointer against all UI under it and sends the click to each element hit other than the one
// clicked (and other than this element), top-most first; with PenetrateOneLayer only to the first
// of them. The elements get the click on themselves, not on their parents. A click passed on by
// one of these is not passed on again by another. Depends on the EventSystem.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Mirova
{

class UITouchPenetrate final : public Engine::Component, public Engine::IPointerClickHandler
{
    MIROVA_COMPONENT(UITouchPenetrate)

public:
    bool PenetrateOneLayer = true;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    inline static bool s_Passing = false;
};

}  // namespace Mirova
