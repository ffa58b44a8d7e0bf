/*
 * Converts between a value in a range and its 0..1 share, and shows that share through the anchors
 * of a fill and a handle. Pointer input becomes a share in SetFromPointer and reaches the value
 * through SetNormalizedValue. Set stores a changed value, refreshes the visuals and then notifies;
 * changes to the range pass through it too.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

void Slider::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    v.Field("minValue", m_MinValue);
    v.Field("maxValue", m_MaxValue);
    v.Field("wholeNumbers", m_WholeNumbers);
    v.Field("value", m_Value);
    detail::VisitEnumField(v, *this, "direction", m_Direction, Direction::TopToBottom);
    v.Field("fillRect", m_FillRect);
    v.Field("handleRect", m_HandleRect);
    v.Field("onValueChanged", m_OnValueChangedBinding);
    // Runs after the other fields, since clamping needs the limits and the whole-number flag. It
    // raises no event.
    m_Value = ClampValue(m_Value);
}

float Slider::ClampValue(float value) const
{
    // The limits may be given in reverse, while std::clamp requires lo <= hi.
    const float lo = std::min(m_MinValue, m_MaxValue);
    const float hi = std::max(m_MinValue, m_MaxValue);
    value = std::clamp(value, lo, hi);
    return m_WholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = ClampValue(value);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(m_Value);
}

void Slider::SetMinValue(float value)
{
    ChangeRange(m_MinValue, value);
}
void Slider::SetMaxValue(float value)
{
    ChangeRange(m_MaxValue, value);
}
void Slider::SetWholeNumbers(bool value)
{
    ChangeRange(m_WholeNumbers, value);
}

template <class T>
void Slider::ChangeRange(T& setting, T value)
{
    setting = value;
    // setting refers to the member itself, so the new range is already in force here.
    Set(m_Value, true);  // clamps (and rounds) the value to the new range
    // Needed although Set also refreshes: Set returns early when the value is unchanged, yet its
    // share may differ. A value of 5 is 0.5 of 0..10 but 0.25 of 0..20.
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_FillRect.Reset(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_HandleRect.Reset(rect);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const
{
    if (Mathf::Approximately(m_MinValue, m_MaxValue))
        return 0;
    // Works for a reversed range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::LerpUnclamped(m_MinValue, m_MaxValue, Mathf::Clamp01(value)));
}

void Slider::UpdateVisuals()
{
    const float n = GetNormalizedValue();
    const Axis axis = IsHorizontal() ? Axis::Horizontal : Axis::Vertical;
    if (RectTransform* fill = m_FillRect.Get())
    {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        Image* image = fill->GetSceneObject().GetComponent<Image>();
        // A filled image shows the share by its fill amount, so its anchors stay at full size.
        // Otherwise the anchors do it: a share of 0.3 sets the max to 0.3 or, when reversed, the
        // min to 0.7.
        if (image && image->GetType() == Image::Type::Filled)
            image->SetFillAmount(n);
        else if (IsReversed())
            SetAxis(anchorMin, axis, 1 - n);
        else
            SetAxis(anchorMax, axis, n);
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get())
    {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        const float at = IsReversed() ? 1 - n : n;
        // Equal anchors pin the handle to one point along the axis; across it, the handle's
        // anchors span the parent.
        SetAxis(anchorMin, axis, at);
        SetAxis(anchorMax, axis, at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::SetFromPointer(const PointerEventData& data)
{
    // The area the value maps onto: the handle's parent, else the fill's parent.
    RectTransform* moving = m_HandleRect ? m_HandleRect.Get() : m_FillRect.Get();
    // The parent is measured because the handle or fill itself shifts with the value.
    RectTransform* area = moving ? moving->GetParentRectTransform() : nullptr;
    if (!area)
        area = GetSceneObject().GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(data.position, local))
        return;
    const Rect rect = area->GetRect();
    const Axis axis = IsHorizontal() ? Axis::Horizontal : Axis::Vertical;
    const float length = axis == Axis::Horizontal ? rect.width : rect.height;
    if (length <= 0)
        return;
    const float from = axis == Axis::Horizontal ? rect.x : rect.y;
    // Example: a rect from -50, 200 long, with the pointer at 0, gives 50 / 200 = 0.25, or 0.75
    // when reversed. Points beyond the ends stick to 0 or 1.
    float n = Mathf::Clamp01((GetAxis(local, axis) - from) / length);
    if (IsReversed())
        n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    if (data.button == 0 && IsInteractable())
        SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    // Lets the value follow the pointer from its first move.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data)
{
    // Checked again on each move, so a slider disabled in the middle of a drag stops following.
    if (data.button == 0 && IsInteractable())
        SetFromPointer(data);
}

}  // namespace Engine
