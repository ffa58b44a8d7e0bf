// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset)
// along the enabled axes. Movement types: Unrestricted; Elastic (the content can be pulled
// past its edges with growing resistance and springs back in about `elasticity` seconds);
// Clamped (it stops at its edges). After a drag it keeps its velocity and slows down by
// `decelerationRate` per second when `inertia` is on. Normalized positions run 0..1: 0 is
// the left or bottom edge of the content in view, 1 the right or top. Motion runs on real
// time. A wheel step over the view moves the content by `scrollSensitivity` units (vertical
// first; a horizontal-only view takes it sideways), within the limits. The content is expected to be a child
// of the viewport (or share its orientation and scale). Depends on RectTransform, UILayout and EventHandlers.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler
{
    MIROVA_COMPONENT(ScrollRect)

public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    // The normalized position after every change of the content's position.
    UIEvent<Vector2> onValueChanged;

    void VisitFields(FieldVisitor& v) override;

    RectTransform* GetContent() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content.Reset(content); }
    // The viewport, or this object's own rectangle when none is set.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport.Reset(viewport); }
    bool GetHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool GetVertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float GetElasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float GetDecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = Mathf::Clamp01(rate); }
    float GetScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float units) { m_ScrollSensitivity = units; }
    const std::string& GetOnValueChangedBinding() const { return m_OnValueChangedBinding; }

    // Canvas units per second.
    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    // Elastic return, inertia and clamping, after the frame's moves.
    void LateUpdate() override;

private:
    struct Bounds
    {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    // View and content rectangles in the viewport's space (content widened to the view where
    // it is smaller, about its pivot).
    bool GetBounds(Bounds& view, Bounds& content) const;
    // How far the content must move to be back inside its limits after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedAxis(int axis, float value);
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 60;
    std::string m_OnValueChangedBinding;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart;  // viewport space
    Vector2 m_ContentStart;  // anchored position
    Vector2 m_PreviousPosition;
    bool m_HasPrevious = false;
};

}  // namespace Engine
