// A value between minValue and maxValue picked by pressing or dragging along the slider.
// Setting the value clamps it (and rounds it with wholeNumbers); onValueChanged fires only
// when the value really changes. The fill rectangle is stretched over the value's share of
// its parent (or, when it carries a Filled image, that image's fillAmount is set), and the
// handle is anchored at the value's position. Depends on Selectable, RectTransform and Image.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class RectTransform;

class Slider final : public Selectable,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler
{
    MIROVA_COMPONENT(Slider)

public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    UIEvent<float> onValueChanged;

    void VisitFields(FieldVisitor& v) override;

    float GetMinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 between min and max (0 when they are equal).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* GetFillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    const std::string& GetOnValueChangedBinding() const { return m_OnValueChangedBinding; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float ClampValue(float value) const;
    template <class T>
    void ChangeRange(T& setting, T value);
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
    bool IsHorizontal() const
    {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft;
    }
    bool IsReversed() const
    {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    std::string m_OnValueChangedBinding;
};

}  // namespace Engine
