// GameProcess: a progress bar (the level's way to the next station; the lucky spin's count). The
// fill of `playerCursor` and the optional `progressText` ("50%") show a share in 0..1.
// Depends on the UI widgets and the tweens.
//
// Template fields: "playerCursor" (a filled image), "progressText" (optional).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TweenProperty.h"

namespace Engine
{
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class GameProcess final : public Engine::Component
{
    MIROVA_COMPONENT(GameProcess)

public:
    static constexpr float AnimationDuration = 0.2f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows `percentage` at once, or with `ani` tweens there from the last value over 0.2 s.
    void SetUpPlayerProcess(float percentage, bool ani);

    // A share as a whole percentage: 0.5 → "50%".
    static std::string PercentText(float percentage);

    Engine::Ref<Engine::Image> playerCursor;
    Engine::Ref<Engine::Text> progressText;
    float currentProgress = 0;

private:
    void Display(float percentage);

    Engine::TweenPropertyHandle m_Tween;
};

}  // namespace Mirova
