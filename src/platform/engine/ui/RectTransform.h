// The layout rectangle of a UI element, on top of its object's Transform. The element's pivot
// sits at `anchoredPosition` from the anchor reference point (anchors are fractions 0..1 of the
// parent's rectangle); its size is the anchors' span of the parent plus `sizeDelta`.
//
// The Transform stays the truth for where things are drawn and hit: the rectangle writes its
// placement into the Transform's local x/y (z is left alone), and a move made through the
// Transform (a tween, SetPosition) is folded back into `anchoredPosition` the next time the
// rectangle is read or placed. Local scale and rotation of the Transform apply about the pivot.
// Coordinates are canvas units with the origin at the screen's bottom-left (see Canvas).
// Depends on Component, Transform and Canvas (root canvases drive their own rectangle).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

class LayoutGroup;
class UILayout;

class RectTransform final : public Component
{
    MIROVA_COMPONENT(RectTransform)

public:
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    void VisitFields(FieldVisitor& v) override;

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchorMax);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 GetAnchoredPosition() const;
    // Moves the Transform at once; needs no layout pass.
    void SetAnchoredPosition(Vector2 anchoredPosition);

    // Size in canvas units (a root canvas: the canvas size).
    Vector2 GetSize() const;
    // The size this rectangle takes in a parent of `parentSize`.
    Vector2 ComputeSize(Vector2 parentSize) const;
    // The rectangle in the element's own space: origin at the pivot, unscaled.
    Rect GetRect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right: in the element's own
    // space, or in canvas space through the Transform chain (scale and rotation included).
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Bounding box of the world corners, in canvas units.
    Rect GetWorldRect() const;

    // The parent object's rectangle; null for a root canvas or when the parent has none (the
    // element is then laid out in a parent rectangle of size zero at the parent's origin).
    RectTransform* GetParentRectTransform() const;

    // Keeps the anchors and makes the size along `axis` exactly `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` units in, `size` units long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors 0..1, position 0, size delta 0: exactly the parent's rectangle.
    void StretchToParent();

    // A screen point (pixels, bottom-left origin) in the element's own space; false when the
    // element is collapsed to a line or a point.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The object's rectangle, added when it has none (UI components call it when they wake).
    static RectTransform& Require(SceneObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class LayoutGroup;
    friend class UILayout;

    // Folds Transform moves into the anchored position, then writes the placement.
    void Place(Vector2 parentSize, Vector2 parentPivot);
    void PlaceNow();
    void Pull() const;
    bool IsRootCanvasRect() const;
    void PlaceRootCanvas(Vector2 canvasSize);
    // Driven values from a layout group (no dirty mark: the pass places the child next).
    void SetLayoutValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};
    mutable Vector2 m_AnchoredPosition;
    mutable Vector2 m_PlacedLocal;  // the local x/y last written into the Transform
    mutable bool m_Placed = false;
};

}  // namespace Engine
