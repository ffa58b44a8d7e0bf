// Base of the layout groups: padding and the alignment of the children block. In the layout
// pass a group sizes and places its layout children (active children with a rectangle, not
// marked ignoreLayout), anchoring each to the group's top-left corner; it also reports the
// size it prefers for a ContentSizeFitter. Depends on LayoutComponent, RectTransform and UITypes.
#pragma once

#include <span>

#include "platform/engine/Math.h"
#include "platform/engine/ui/LayoutComponent.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

class RectTransform;

// One layout child as the pass hands it to a group.
struct LayoutChild
{
    RectTransform* rect = nullptr;
    Vector2 size;  // current size
    // Per axis: the LayoutElement's when set, else a nested group's, else a text's estimate when
    // it is measured in layout, else 0 (sprite sizes are not measured); never below the
    // LayoutElement's minimum.
    Vector2 preferred;
    Vector2 flexible;  // share of spare room (0: none)
};

class LayoutGroup : public LayoutComponent
{
public:
    void VisitFields(FieldVisitor& v) override;

    RectOffset GetPadding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { SetProperty(m_Padding, padding); }
    TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(m_ChildAlignment, alignment); }

    // Padding plus what the children need, per axis.
    virtual Vector2 CalculatePreferredSize(std::span<const LayoutChild> children, Vector2 ownSize) const = 0;
    virtual void ArrangeChildren(std::span<const LayoutChild> children, Vector2 ownSize) const = 0;

protected:
    void Awake() override;

    // Puts a child's top-left corner `x` right of and `y` below the group's top-left corner,
    // sized `width` x `height`.
    static void PlaceChild(const LayoutChild& child, float x, float y, float width, float height);
    // Offset of a block `required` long inside the padded `available` length, by alignment:
    // from the left along x, from the top along y.
    float GetStartOffset(Axis axis, float required, float available) const;

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
