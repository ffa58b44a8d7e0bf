// UIEffectRenderer: a drawn piece of a UI particle effect with its own sorting order, which
// UIEffectDepth and UIDepth place against the canvas around it. Depends on Component.
#pragma once

#include "platform/engine/Component.h"

namespace Mirova
{

class UIEffectRenderer final : public Engine::Component
{
    MIROVA_COMPONENT(UIEffectRenderer)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    int m_SortingOrder = 0;
};

}  // namespace Mirova
