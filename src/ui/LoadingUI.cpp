// LoadingUI: the spinner's endless turn.
#include "ui/LoadingUI.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/RectTransform.h"

namespace Mirova
{

void LoadingUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("loading", loading);
}

// A missing spinner only logs a warning; the form itself stays up without motion.
void LoadingUI::Start()
{
    GuiForm::Start();
    Engine::RectTransform* spinner = loading.Get();
    if (!spinner)
    {
        Engine::Log::Warning("LoadingUI '" + GetSceneObject().GetName() +
                             "': the template has no 'loading'.");
        return;
    }
    // The tween dies with the spinner's object, so the transform outlives every call.
    Engine::Transform& transform = spinner->GetTransform();
    // Kept once as the base for the whole turn: each step writes base z plus the tweened angle, so
    // rounding can't build up over many turns.
    const Engine::Vector3 start = transform.GetLocalEulerAngles();
    // 0 and -360 degrees are the same pose, so the jump back at each loop can't be seen, and the
    // linear ease keeps the speed even across it. With 5 s a turn, the angle is -180 at 2.5 s.
    Engine::Tweens::Value(transform, 0.0f, -360.0f, TurnSeconds,
                          [&transform, start](float angle) {
                              transform.SetLocalEulerAngles({start.x, start.y, start.z + angle});
                          })
        ->SetEase(Engine::Ease::Linear)
        ->SetLoops(-1);
}

}  // namespace Mirova
