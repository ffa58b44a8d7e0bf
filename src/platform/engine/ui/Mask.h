// Clips its subtree to the element's rectangle (its bounding box in canvas space): nothing
// outside is drawn or hit. The mask's own graphic is drawn only with showMaskGraphic; it is
// hit either way. The clip is rectangular: a sprite-shaped mask clips to its rectangle.
// Depends on Component.
#pragma once

#include "platform/engine/Component.h"

namespace Engine
{

class Mask final : public Component
{
    MIROVA_COMPONENT(Mask)

public:
    void VisitFields(FieldVisitor& v) override;

    bool GetShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
