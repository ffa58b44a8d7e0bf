// ScratchGuideHand: the hand that shows how to scratch. Show(position) puts it there and plays,
// for ever: fade in over 0.5 s, travel through `paths` (points relative to where it was shown,
// straight segments) over 3 s, stay 0.5 s. Hide() stops it and hides it. Depends on Component,
// Image, Transform and Tweens.
//
// Template fields: paths (a list of numbers, x y pairs), handImage.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TweenSequence.h"

namespace Engine
{
class Image;
}  // namespace Engine

namespace Mirova
{

class ScratchGuideHand final : public Engine::Component
{
    MIROVA_COMPONENT(ScratchGuideHand)

public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float TravelSeconds = 3.0f;
    static constexpr float StaySeconds = 0.5f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // `position` in the hand's parent's space.
    void Show(Engine::Vector3 position);
    // Only while showing.
    void Hide();
    bool IsShowing() const { return isShowing; }

private:
    // The point `t` (0..1) of the way along the path, by length.
    Engine::Vector3 PathPoint(Engine::Vector3 start, float t) const;

    std::vector<float> paths;
    Engine::Ref<Engine::Image> handImage;
    Engine::TweenSequenceHandle sequence;
    bool isShowing = false;
};

}  // namespace Mirova
