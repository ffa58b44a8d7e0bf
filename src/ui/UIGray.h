// UIGray: greys out a whole element. Setting IsGray to a new value puts the shared grey material
// (Graphic::GetSharedGreyMaterial) on every Image under the element, inactive ones included, or
// takes any material off them; setting the value it has already does nothing. A template's
// "isGray": true greys the element when it wakes. Depends on the engine's Image.
#pragma once

#include "platform/engine/Component.h"

namespace Mirova
{

class UIGray final : public Engine::Component
{
    MIROVA_COMPONENT(UIGray)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    bool IsGray() const { return isGray; }
    void SetIsGray(bool gray);

protected:
    void Awake() override;

private:
    void Apply();

    bool isGray = false;
};

}  // namespace Mirova
