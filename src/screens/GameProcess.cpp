/*
 * Draws a 0..1 share as an image fill and a rounded percentage, either at once or through a tween
 * that redraws on each step.
 */
#include "screens/GameProcess.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void GameProcess::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("playerCursor", playerCursor);
    v.Field("progressText", progressText);
}

std::string GameProcess::PercentText(float percentage)
{
    // lround rounds halves away from zero: 0.125 gives 12.5 and shows "13%".
    return std::to_string(std::lround(static_cast<double>(percentage) * 100.0)) + "%";
}

void GameProcess::Display(float percentage)
{
    if (Engine::Image* cursor = playerCursor.Get())
        cursor->SetFillAmount(percentage);
    if (Engine::Text* text = progressText.Get())
        text->SetText(PercentText(percentage));
}

void GameProcess::SetUpPlayerProcess(float percentage, bool ani)
{
    // An earlier tween must stop first, or it would go on overwriting the new value.
    if (m_Tween)
        m_Tween->Kill();
    m_Tween.reset();
    if (ani)
    {
        Engine::Ref<GameProcess> self(this);
        m_Tween = Engine::Tweens::Value(*this, currentProgress, percentage, AnimationDuration,
                                        [self](float value)
                                        {
                                            if (self)
                                                self->Display(value);
                                        });
    }
    else
    {
        Display(percentage);
    }
    // Holds the target, not the drawn value: a call made during a tween to 0.6 starts its own from
    // 0.6.
    currentProgress = percentage;
}

}  // namespace Mirova
