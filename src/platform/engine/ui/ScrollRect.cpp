/*
 * Moves a content rectangle inside a viewport by drag, wheel, velocity or normalized value.
 * GetBounds measures both rectangles in viewport space, and CalculateOffset turns them into the
 * correction that brings the content back within its limits. Drag, wheel and LateUpdate apply that
 * correction and then hand the result to SetContentPosition, which writes it and raises
 * onValueChanged. m_Velocity links the phases: LateUpdate measures it during a drag and spends it
 * after the release.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{
namespace
{
// Lets the loops over axes treat x (0) and y (1) alike; this overload returns a reference, so its
// result can be assigned to.
float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Pulling past an edge by `over` moves the content less and less.
float RubberDelta(float over, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // The result keeps the sign of over and approaches viewSize as the pull grows. With a view of
    // 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `target`; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The lower bound keeps omega finite when the elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the target from the side it started on. The output
    // then stops at the target and the velocity becomes 0, so the spring does not swing.
    if ((target - current > 0) == (output > target))
    {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}
}  // namespace

void ScrollRect::VisitFields(FieldVisitor& v)
{
    v.Field("content", m_Content);
    v.Field("viewport", m_Viewport);
    v.Field("horizontal", m_Horizontal);
    v.Field("vertical", m_Vertical);
    detail::VisitEnumField(v, *this, "movementType", m_MovementType, MovementType::Clamped);
    v.Field("elasticity", m_Elasticity);
    v.Field("inertia", m_Inertia);
    v.Field("decelerationRate", m_DecelerationRate);
    v.Field("scrollSensitivity", m_ScrollSensitivity);
    v.Field("onValueChanged", m_OnValueChangedBinding);
    // Visiting the field bypasses the setter's clamp. A rate above 1 would make the content speed
    // up after a release.
    m_DecelerationRate = Mathf::Clamp01(m_DecelerationRate);
}

RectTransform* ScrollRect::GetViewport() const
{
    if (RectTransform* viewport = m_Viewport.Get())
        return viewport;
    return GetSceneObject().GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const
{
    RectTransform* viewport = GetViewport();
    RectTransform* contentRect = m_Content.Get();
    if (!viewport || !contentRect)
        return false;
    const Rect v = viewport->GetRect();
    view = {{v.x, v.y}, {v.XMax(), v.YMax()}};
    Vector3 corners[4];
    contentRect->GetWorldCorners(corners);
    const Transform& vt = viewport->GetTransform();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Inside-out bounds, so the first corner replaces both ends.
    content = {{kInf, kInf}, {-kInf, -kInf}};
    for (const Vector3& c : corners)
    {
        const Vector2 p = vt.InverseTransformPoint(c).XY();
        content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
        content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view, held at its pivot.
    const Vector2 pivot = contentRect->GetPivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        // Example: view 100 wide, content 60, pivot 0.25. The excess is 40, so min moves out by 10
        // and max by 30, and the content counts as 100 wide.
        const float excess = At(view.Size(), axis) - At(content.Size(), axis);
        if (excess > 0)
        {
            At(content.min, axis) -= excess * At(pivot, axis);
            At(content.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    Bounds view, content;
    if (m_MovementType == MovementType::Unrestricted || !GetBounds(view, content))
        return offset;
    const bool enabled[2] = {m_Horizontal, m_Vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!enabled[axis])
            continue;
        // Example: view 0..100, content -50..150, delta 70. The content's min lands at 20, which
        // leaves a gap, so the offset is -20. GetBounds makes the content at least as large as the
        // view, so one correction per axis is enough.
        const float min = At(content.min, axis) + At(delta, axis);
        const float max = At(content.max, axis) + At(delta, axis);
        if (min > At(view.min, axis))
            At(offset, axis) = At(view.min, axis) - min;
        else if (max < At(view.max, axis))
            At(offset, axis) = At(view.max, axis) - max;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    const Vector2 current = content->GetAnchoredPosition();
    // Locked axes are restored before the comparison, so a move along them alone neither writes
    // the position nor raises the event.
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(GetNormalizedPosition());
}

Vector2 ScrollRect::GetNormalizedPosition() const
{
    Bounds view, content;
    Vector2 out;
    if (!GetBounds(view, content))
        return out;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        // hidden is the length that does not fit in the view. With none, the answer is 0 or 1,
        // which avoids a division by zero. Otherwise content -50..150 in view 0..100 gives 50 /
        // 100 = 0.5; a pull past an edge gives values outside 0..1.
        if (hidden <= 0)
            At(out, axis) = At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
        else
            At(out, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value)
{
    RectTransform* content = m_Content.Get();
    Bounds view, bounds;
    if (!content || !GetBounds(view, bounds))
        return;
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->GetAnchoredPosition();
    const float shift = wantedMin - At(bounds.min, axis);
    // Shifts this small count as no change, so setting the current position again raises no event
    // despite rounding.
    if (std::fabs(shift) <= 0.01f)
        return;
    At(position, axis) += shift;
    // Written directly, not through SetContentPosition, so code can place the content on an axis
    // that is locked for dragging.
    content->SetAnchoredPosition(position);
    // Leftover velocity would carry the content away from the place just set.
    At(m_Velocity, axis) = 0;
    onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // When both axes change, the event is raised twice, the first time with the old y.
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    SetNormalizedAxis(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    SetNormalizedAxis(1, value);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    if (data.button == 0)
        m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* viewport = GetViewport();
    RectTransform* content = m_Content.Get();
    if (data.button != 0 || !viewport || !content)
        return;
    // Layout may move or resize the content, so it has to settle before the start position is
    // read.
    UILayout::Rebuild(GetSceneObject());
    if (!viewport->ScreenPointToLocalPoint(data.position, m_PointerStart))
        return;
    m_ContentStart = content->GetAnchoredPosition();
    // Set last, once both start points are stored; OnDrag relies on them.
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* viewport = GetViewport();
    RectTransform* content = m_Content.Get();
    Vector2 local;
    if (!m_Dragging || data.button != 0 || !viewport || !content ||
        !viewport->ScreenPointToLocalPoint(data.position, local))
        return;
    // Measured from the start of the drag and not added up move by move, so corrections at an edge
    // do not build up into drift.
    Vector2 position = m_ContentStart + (local - m_PointerStart);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    // The offset has already put the content at its edge; Elastic gives part of the pull back. In
    // a view of 100, a pull of 100 past the edge leaves it about 35.5 beyond.
    if (m_MovementType == MovementType::Elastic)
    {
        Bounds view, bounds;
        GetBounds(view, bounds);
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(view.Size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button == 0)
        m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    RectTransform* content = m_Content.Get();
    // OnDrag computes from m_ContentStart and would discard a wheel move made during the drag.
    if (!content || m_Dragging)
        return;
    UILayout::Rebuild(GetSceneObject());
    // A wheel turned away from the user shows what is above: the content moves down.
    Vector2 delta = data.scrollDelta * -m_ScrollSensitivity;
    // A wheel delta of y 1 at sensitivity 60 gives y -60, which becomes x 60 here.
    if (!m_Vertical && m_Horizontal)
        delta = {-delta.y, 0};
    Vector2 position = content->GetAnchoredPosition() + delta;
    // The full correction applies to Elastic as well, so the wheel stops at the edge without any
    // give.
    if (m_MovementType != MovementType::Unrestricted)
        position += CalculateOffset(position - content->GetAnchoredPosition());
    m_Velocity = {};
    SetContentPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UILayout::Rebuild(GetSceneObject());
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    const Vector2 start = content->GetAnchoredPosition();
    const Vector2 offset = CalculateOffset({});
    // Content at rest within its limits skips this step, and a drag keeps control of the position
    // while it lasts.
    if (!m_Dragging && dt > 0 && (offset != Vector2{} || m_Velocity != Vector2{}))
    {
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis)
        {
            float& velocity = At(m_Velocity, axis);
            if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0)
            {
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                velocity, m_Elasticity, dt);
                if (std::fabs(velocity) < 1)
                    velocity = 0;
            }
            else if (m_Inertia)
            {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a velocity of 1000 falls to 135 after one second however many frames that
                // takes.
                velocity *= std::pow(m_DecelerationRate, dt);
                // Decay alone would only creep towards zero; the cut-off lets the content come to
                // rest.
                if (std::fabs(velocity) < 1)
                    velocity = 0;
                At(position, axis) += velocity * dt;
            }
            else
            {
                velocity = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - start);
        SetContentPosition(position);
    }
    const Vector2 now = content->GetAnchoredPosition();
    // m_HasPrevious keeps the first update from measuring a jump from an unset position.
    if (m_Dragging && m_Inertia && dt > 0 && m_HasPrevious)
    {
        const Vector2 measured = (now - m_PreviousPosition) / dt;
        // Blending evens out jerky pointer moves: at dt 0.02, a fifth of the difference is taken
        // over.
        m_Velocity = Vector2::Lerp(m_Velocity, measured, dt * 10);
    }
    // Recorded outside drags too, so a drag's first measurement starts from the latest update.
    m_PreviousPosition = now;
    m_HasPrevious = true;
}

}  // namespace Engine
