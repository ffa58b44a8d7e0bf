/*
 * Shows a score as a bar, a total and a multiplier. SetPercentage sets both texts at once and
 * starts a tween whose steps go through SetFillHeight, which moves mask and face together. Widgets
 * that are not set are skipped.
 */
#include "screens/ComboProgressUI.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void ComboProgressUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("bg", bg);
    v.Field("mask", mask);
    v.Field("face", face);
    v.Field("rateText", rateText);
    v.Field("totalText", totalText);
}

std::string ComboProgressUI::RateText(int score)
{
    // Integer division makes the steps: 9 gives x1, 10 gives x2, 59 gives x6, 90 and above x10.
    // The lower bound keeps a negative score at x1.
    return "x" + std::to_string(std::clamp(score / 10 + 1, 1, MaxShownRate));
}

void ComboProgressUI::SetFillHeight(float height)
{
    if (Engine::RectTransform* m = mask.Get())
        m->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, height);
    if (Engine::RectTransform* f = face.Get())
    {
        Engine::Vector2 position = f->GetAnchoredPosition();
        position.y = height;
        f->SetAnchoredPosition(position);
    }
}

void ComboProgressUI::SetPercentage(int current)
{
    if (Engine::Text* rate = rateText.Get())
        rate->GetSceneObject().SetActive(true);

    // The old tween must end first, or two would write the height. The new one starts from the
    // height reached so far.
    if (m_FillTween)
        m_FillTween->Kill();
    m_FillTween.reset();
    if (mask && bg)
    {
        // With a background 200 high, a score of 45 gives 0.75 and a target of 150; 60 or more
        // gives 200.
        const float share = std::clamp(static_cast<float>(current) / FullScore, 0.0f, 1.0f);
        const float target = share * bg->GetSize().y;
        Engine::Ref<ComboProgressUI> self(this);
        m_FillTween = Engine::Tweens::Value(
            *this, [self] { return self && self->mask ? self->mask->GetSize().y : 0.0f; },
            [self](float height)
            {
                if (self)
                    self->SetFillHeight(height);
            },
            target, FillDuration);
    }

    if (Engine::Text* total = totalText.Get())
        total->SetText(std::to_string(current));
    if (Engine::Text* rate = rateText.Get())
        rate->SetText(RateText(current));
}

void ComboProgressUI::BecomeStar(bool star)
{
    if (Engine::Text* total = totalText.Get())
        total->SetColor(star ? StarColor : Engine::Color::White());
}

}  // namespace Mirova
