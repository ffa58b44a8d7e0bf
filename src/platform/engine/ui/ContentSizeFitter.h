// Resizes its element to the size its content prefers, per axis: the padding and children of
// its layout group, a text's estimated size when that text is measured in layout, or a
// LayoutElement's preferred size; with none of them (sprite sizes are not measured) it leaves
// that axis alone. Runs in the layout pass, children before parents, keeping the element's
// anchors. Depends on LayoutComponent.
#pragma once

#include "platform/engine/ui/LayoutComponent.h"

namespace Engine
{

class ContentSizeFitter final : public LayoutComponent
{
    MIROVA_COMPONENT(ContentSizeFitter)

public:
    // Template values as numbered; 1 (a minimum size) is not offered.
    enum class FitMode
    {
        Unconstrained = 0,
        PreferredSize = 2,
    };

    void VisitFields(FieldVisitor& v) override;

    FitMode GetHorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetProperty(m_HorizontalFit, mode); }
    FitMode GetVerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { SetProperty(m_VerticalFit, mode); }

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
