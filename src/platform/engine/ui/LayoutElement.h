// Tells the layout groups how to treat one child: leave it alone (ignoreLayout), the size it
// prefers, the least it takes (a preferred size below it counts as it: a tap target stays
// tappable whatever its text), and its share of spare room when the group controls child
// sizes (flexible). Values below 0 mean "not set" (see LayoutChild for what the child prefers
// then).
// Depends on LayoutComponent.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ui/LayoutComponent.h"

namespace Engine
{

class LayoutElement final : public LayoutComponent
{
    MIROVA_COMPONENT(LayoutElement)

public:
    void VisitFields(FieldVisitor& v) override;

    bool GetIgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(m_IgnoreLayout, value); }
    // Per axis: x = width, y = height.
    Vector2 GetPreferredSize() const { return m_Preferred; }
    void SetPreferredSize(Vector2 size) { SetProperty(m_Preferred, size); }
    Vector2 GetMinSize() const { return m_Min; }
    void SetMinSize(Vector2 size) { SetProperty(m_Min, size); }
    Vector2 GetFlexibleSize() const { return m_Flexible; }
    void SetFlexibleSize(Vector2 flexible) { SetProperty(m_Flexible, flexible); }

private:
    bool m_IgnoreLayout = false;
    Vector2 m_Preferred{-1, -1};
    Vector2 m_Min{-1, -1};
    Vector2 m_Flexible{-1, -1};
};

}  // namespace Engine
