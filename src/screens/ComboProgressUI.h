// ComboProgressUI: one score bar of the main form. The bar fills to the score (full at 60
// points) and shows the score and its multiplier ("x1" … "x10": one more for every 10 points,
// capped where the level's rate stops). Depends on the UI widgets and the tweens.
//
// Template fields: "bg", "mask", "face" (rectangles), "rateText", "totalText".
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TweenProperty.h"

namespace Engine
{
class RectTransform;
class Text;
}  // namespace Engine

namespace Mirova
{

class ComboProgressUI final : public Engine::Component
{
    MIROVA_COMPONENT(ComboProgressUI)

public:
    static constexpr int FullScore = 60;
    static constexpr float FillDuration = 0.2f;
    // The shown multiplier stops where PlayerManager::Rate does.
    static constexpr int MaxShownRate = 10;
    static constexpr Engine::Color StarColor{1.0f, 0.92f, 0.016f, 1.0f};  // yellow

    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows rateText; tweens the mask's height (and the face's anchored y) from where it is to
    // clamp(current / 60, 0, 1) of the background's height over 0.2 s; totalText = current,
    // rateText = "x" + the multiplier.
    void SetPercentage(int current);
    // totalText yellow (a super star) or white.
    void BecomeStar(bool star);

    // "x" and clamp(score / 10 + 1, 1, MaxShownRate).
    static std::string RateText(int score);

    Engine::Ref<Engine::RectTransform> bg;
    Engine::Ref<Engine::RectTransform> mask;
    Engine::Ref<Engine::RectTransform> face;
    Engine::Ref<Engine::Text> rateText;
    Engine::Ref<Engine::Text> totalText;

private:
    void SetFillHeight(float height);

    Engine::TweenPropertyHandle m_FillTween;
};

}  // namespace Mirova
