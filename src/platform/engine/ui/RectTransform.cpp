/*
 * Turns anchors, pivot, size delta and anchored position into a Transform's local x/y, and reads
 * outside moves of that Transform back. Setters that affect placement end in PlaceNow, which
 * either fits a root canvas to its canvas size or calls Place with the parent's size and pivot.
 * Pull and Place share m_PlacedLocal, the last position written: a difference from it is a move to
 * fold into the anchored position. Sizes are not stored but computed up the parent chain on
 * request, and changes that can affect other elements mark the layout dirty.
 */
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UILayout.h"

namespace Engine
{
namespace
{
// Where the pivot sits before the anchored offset, in the parent's pivot-origin space.
Vector2 AnchorReference(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 parentSize,
                        Vector2 parentPivot)
{
    // Worked on one axis: a parent 200 wide with pivot 0.5 starts at -100, anchors 0.25 and 0.75
    // land at -50 and 50, and a child pivot of 0 picks -50.
    const Vector2 parentMin = -Vector2::Scale(parentPivot, parentSize);
    const Vector2 minPos = parentMin + Vector2::Scale(anchorMin, parentSize);
    const Vector2 maxPos = parentMin + Vector2::Scale(anchorMax, parentSize);
    return minPos + Vector2::Scale(maxPos - minPos, pivot);
}
}  // namespace

void RectTransform::VisitFields(FieldVisitor& v)
{
    // Pending Transform moves are folded in first, so the visitor sees the current position and a
    // value it writes does not get an old move added later.
    Pull();
    v.Field("anchorMin", m_AnchorMin);
    v.Field("anchorMax", m_AnchorMax);
    v.Field("pivot", m_Pivot);
    v.Field("anchoredPosition", m_AnchoredPosition);
    v.Field("sizeDelta", m_SizeDelta);
    UILayout::MarkDirty();
}

void RectTransform::Awake()
{
    PlaceNow();
    UILayout::MarkDirty();
}

void RectTransform::OnDestroy()
{
    UILayout::MarkDirty();
}

RectTransform& RectTransform::Require(SceneObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchorMin)
{
    SetAnchors(anchorMin, m_AnchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchorMax)
{
    SetAnchors(m_AnchorMin, anchorMax);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    if (anchorMin == m_AnchorMin && anchorMax == m_AnchorMax)
        return;
    Pull();
    // The anchored position is kept, so the element shifts with its reference point: moving both
    // anchors from 0.5 to 1 in a parent 200 wide shifts it by 100.
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    PlaceNow();
    UILayout::MarkDirty();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == m_Pivot)
        return;
    Pull();
    // Children are placed relative to this pivot, so their local positions depend on it too, not
    // just this element's own.
    m_Pivot = pivot;
    PlaceNow();
    UILayout::MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == m_SizeDelta)
        return;
    m_SizeDelta = sizeDelta;
    UILayout::MarkDirty();  // the element's own placement does not depend on its size
}

Vector2 RectTransform::GetAnchoredPosition() const
{
    Pull();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 anchoredPosition)
{
    // Must come before the assignment; otherwise the Pull inside Place would add an earlier
    // Transform move to the new position.
    Pull();
    // An equal value still has to be written while no placement is on record, as before the first
    // one.
    if (anchoredPosition == m_AnchoredPosition && m_Placed)
        return;
    m_AnchoredPosition = anchoredPosition;
    // No dirty mark is needed: children depend on this element's size and pivot, and neither
    // changes here.
    PlaceNow();
}

RectTransform* RectTransform::GetParentRectTransform() const
{
    if (IsRootCanvasRect())
        return nullptr;
    SceneObject* parent = GetSceneObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsRootCanvasRect() const
{
    const Canvas* canvas = GetSceneObject().GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

Vector2 RectTransform::ComputeSize(Vector2 parentSize) const
{
    // Anchors 0 and 1 in a parent 300 wide with a delta of -20 give 280; coinciding anchors leave
    // the delta alone as the size.
    return Vector2::Scale(m_AnchorMax - m_AnchorMin, parentSize) + m_SizeDelta;
}

Vector2 RectTransform::GetSize() const
{
    if (const Canvas* canvas = GetSceneObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->GetCanvasSize();
    // The recursion ends at a root canvas or at an object whose parent has no rectangle, which
    // counts as size zero.
    const RectTransform* parent = GetParentRectTransform();
    return ComputeSize(parent ? parent->GetSize() : Vector2{});
}

Rect RectTransform::GetRect() const
{
    const Vector2 size = GetSize();
    const Vector2 min = -Vector2::Scale(m_Pivot, size);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const
{
    const Rect r = GetRect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.YMax(), 0};
    corners[2] = {r.XMax(), r.YMax(), 0};
    corners[3] = {r.XMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    GetLocalCorners(corners);
    const Transform& t = GetTransform();
    for (Vector3& c : corners)
        c = t.TransformPoint(c);
}

Rect RectTransform::GetWorldRect() const
{
    Vector3 corners[4];
    GetWorldCorners(corners);
    // Starting from a real corner and taking extremes keeps the box correct when rotation or
    // negative scale changes which corner is lowest.
    Vector2 min = corners[0].XY(), max = corners[0].XY();
    for (const Vector3& c : corners)
    {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectTransform* parent = GetParentRectTransform();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2{};
    Vector2 sizeDelta = m_SizeDelta;
    // Solves ComputeSize for the delta: to be 250 in a parent of 400 with an anchor span of 0.5,
    // the delta is 250 - 200 = 50.
    SetAxis(sizeDelta, axis,
            size - GetAxis(parentSize, axis) * (GetAxis(m_AnchorMax, axis) - GetAxis(m_AnchorMin, axis)));
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float end = far ? 1.0f : 0.0f;
    Vector2 anchorMin = m_AnchorMin, anchorMax = m_AnchorMax, sizeDelta = m_SizeDelta;
    // Read through the getter so that a Transform move on the other axis survives; only values on
    // the chosen axis are replaced below.
    Vector2 position = GetAnchoredPosition();
    SetAxis(anchorMin, axis, end);
    SetAxis(anchorMax, axis, end);
    SetAxis(sizeDelta, axis, size);
    const float pivot = GetAxis(m_Pivot, axis);
    // The position is that of the pivot, not the edge. With inset 10, size 100 and pivot 0.25, the
    // left edge gives 10 + 25 = 35 and the right edge gives -10 - 75 = -85.
    SetAxis(position, axis, far ? -inset - size * (1 - pivot) : inset + size * pivot);
    SetAnchors(anchorMin, anchorMax);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(position);
}

void RectTransform::StretchToParent()
{
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const
{
    const Canvas* root = Canvas::FindRootCanvas(GetSceneObject());
    const Vector2 point = root ? root->ScreenToCanvasPoint(screen) : screen;
    // Orthographic view of the element's plane: solve point = o + x * ex + y * ey in x/y.
    const Transform& t = GetTransform();
    // Transforming the origin and both unit points yields the plane's axes with all parent scale
    // and rotation included.
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 ex = t.TransformPoint({1, 0, 0}) - o;
    const Vector3 ey = t.TransformPoint({0, 1, 0}) - o;
    // The determinant is near zero when the axes are parallel or one has collapsed; there is then
    // no unique answer, and `local` is left untouched.
    const float det = ex.x * ey.y - ey.x * ex.y;
    if (std::fabs(det) < 1e-9f)
        return false;
    const Vector2 d = point - o.XY();
    // At scale 2 the axes are (2, 0) and (0, 2) and the determinant is 4, so an offset of (10, 6)
    // becomes (5, 3).
    local = {(ey.y * d.x - ey.x * d.y) / det, (-ex.y * d.x + ex.x * d.y) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const
{
    Vector2 local;
    // Testing in local space follows a rotated element's true shape, not its bounding box.
    return ScreenPointToLocalPoint(screen, local) && GetRect().Contains(local);
}

void RectTransform::Pull() const
{
    // Without a recorded placement there is nothing to compare the Transform with.
    if (!m_Placed)
        return;
    const Vector3 local = GetTransform().GetLocalPosition();
    if (local.x == m_PlacedLocal.x && local.y == m_PlacedLocal.y)
        return;
    // If 30 was written and the Transform now stands at 45, the anchored position gains 15. The
    // record is then updated so that the move counts once.
    m_AnchoredPosition += local.XY() - m_PlacedLocal;
    m_PlacedLocal = local.XY();
}

void RectTransform::Place(Vector2 parentSize, Vector2 parentPivot)
{
    // Outside moves have to be absorbed before the target is computed, or the write below would
    // undo them.
    Pull();
    const Vector2 desired =
        AnchorReference(m_AnchorMin, m_AnchorMax, m_Pivot, parentSize, parentPivot) + m_AnchoredPosition;
    Transform& t = GetTransform();
    const Vector3 local = t.GetLocalPosition();
    if (local.x != desired.x || local.y != desired.y)
        t.SetLocalPosition({desired.x, desired.y, local.z});
    // Recorded even when nothing was written, so the next Pull measures from this placement.
    m_PlacedLocal = desired;
    m_Placed = true;
}

void RectTransform::PlaceNow()
{
    if (const Canvas* canvas = GetSceneObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
    {
        PlaceRootCanvas(canvas->GetCanvasSize());
        return;
    }
    const RectTransform* parent = GetParentRectTransform();
    // With no parent rectangle both values are zero, so the local position equals the anchored
    // position.
    Place(parent ? parent->GetSize() : Vector2{}, parent ? parent->m_Pivot : Vector2{});
}

void RectTransform::PlaceRootCanvas(Vector2 canvasSize)
{
    // A root canvas covers the screen; canvas space is the world space of everything under it.
    Transform& t = GetTransform();
    // Puts the canvas's bottom-left corner at the world origin: pivot 0.5 on a canvas of 800 by
    // 600 stands at (400, 300).
    const Vector2 at = Vector2::Scale(m_Pivot, canvasSize);
    const Vector3 position = t.GetPosition();
    if (position.x != at.x || position.y != at.y || position.z != 0)
        t.SetPosition({at.x, at.y, 0});
    if (t.GetRotation() != Quaternion::Identity())
        t.SetRotation(Quaternion::Identity());
    if (t.GetLocalScale() != Vector3::One())
        t.SetLocalScale(Vector3::One());
    m_Placed = false;  // nothing to fold back: the canvas owns this Transform
}

void RectTransform::SetLayoutValues(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                                    Vector2 anchoredPosition)
{
    // Settles earlier Transform moves against the old position, so the next Place does not add
    // them to the values given here.
    Pull();
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_SizeDelta = sizeDelta;
    m_AnchoredPosition = anchoredPosition;
}

}  // namespace Engine
