// The tween factories game code calls. Each answers a handle that is already playing (from the
// next frame on) and chains its setters:
//   Tweens::Move(GetTransform(), {0, 0, 5}, 2.0f)->SetEase(Ease::InOutSine)->OnComplete(done);
//   auto seq = Tweens::Sequence(*this);
//   seq->Append(Tweens::Scale(root, 1.08f, 0.2f))->Append(Tweens::Scale(root, 1.0f, 0.1f));
// Every tween dies silently with its target object; sequences with the object given to them.
// Depends on TweenProperty, TweenSequence, TweenTargets and the World's TweenManager.
#pragma once

#include <concepts>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/TweenProperty.h"
#include "platform/engine/TweenSequence.h"
#include "platform/engine/TweenTargets.h"

namespace Engine::Tweens
{

// World position; the single-axis forms leave the other axes to whoever else moves them.
TweenPropertyHandle Move(Transform& transform, Vector3 to, float duration);
TweenPropertyHandle MoveX(Transform& transform, float to, float duration);
TweenPropertyHandle MoveY(Transform& transform, float to, float duration);
TweenPropertyHandle MoveZ(Transform& transform, float to, float duration);
TweenPropertyHandle LocalMove(Transform& transform, Vector3 to, float duration);
TweenPropertyHandle LocalMoveX(Transform& transform, float to, float duration);
TweenPropertyHandle LocalMoveY(Transform& transform, float to, float duration);
TweenPropertyHandle LocalMoveZ(Transform& transform, float to, float duration);

// Euler angles in degrees (world or local); see RotateMode.
TweenPropertyHandle Rotate(Transform& transform, Vector3 eulerTo, float duration,
                           RotateMode mode = RotateMode::Shortest);
TweenPropertyHandle LocalRotate(Transform& transform, Vector3 eulerTo, float duration,
                                RotateMode mode = RotateMode::Shortest);

// Local scale; the float form scales all three axes alike.
TweenPropertyHandle Scale(Transform& transform, Vector3 to, float duration);
TweenPropertyHandle Scale(Transform& transform, float to, float duration);

// Alpha and fill amount of a widget; `owner` is the object whose destruction ends the tween.
TweenPropertyHandle Fade(Component& owner, IAlphaTarget& target, float to, float duration);
TweenPropertyHandle Fill(Component& owner, IFillTarget& target, float to, float duration);
template <class Widget>
requires std::derived_from<Widget, Component> && std::derived_from<Widget, IAlphaTarget> TweenPropertyHandle
Fade(Widget& widget, float to, float duration)
{
    return Fade(static_cast<Component&>(widget), static_cast<IAlphaTarget&>(widget), to, duration);
}
template <class Widget>
requires std::derived_from<Widget, Component> && std::derived_from<Widget, IFillTarget> TweenPropertyHandle
Fill(Widget& widget, float to, float duration)
{
    return Fill(static_cast<Component&>(widget), static_cast<IFillTarget&>(widget), to, duration);
}

// Any value: the getter is read when the tween starts, the setter called every tick it runs.
TweenPropertyHandle Value(TweenTarget owner, std::function<float()> getter, std::function<void(float)> setter,
                          float to, float duration);
TweenPropertyHandle Value(TweenTarget owner, std::function<Vector3()> getter,
                          std::function<void(Vector3)> setter, Vector3 to, float duration);
TweenPropertyHandle Value(TweenTarget owner, std::function<Color()> getter, std::function<void(Color)> setter,
                          Color to, float duration);
// From a fixed start value.
TweenPropertyHandle Value(TweenTarget owner, float from, float to, float duration,
                          std::function<void(float)> setter);
TweenPropertyHandle Value(TweenTarget owner, Vector3 from, Vector3 to, float duration,
                          std::function<void(Vector3)> setter);
TweenPropertyHandle Value(TweenTarget owner, Color from, Color to, float duration,
                          std::function<void(Color)> setter);

// Jumps to the world position `to`: x and z follow the ease, y adds `jumps` arcs of height
// `power` (negative power dips).
TweenPropertyHandle Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);

// Shakes the world position around where it is and comes back to it. `vibrato` is shakes per
// second, `randomness` (0..180 degrees) how far each shake may stray from straight back,
// `fadeOut` shrinks the shakes towards the end. Shakes run in the XY plane (strength.z adds a
// depth wobble; the float form has none). Uses the world's random source.
TweenPropertyHandle ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
TweenPropertyHandle ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);

// An empty sequence bound to `owner` (pass the World for none).
TweenSequenceHandle Sequence(TweenTarget owner);

// Kills the top-level tweens whose target is `target`'s object; answers how many.
int KillTweensOf(TweenTarget target, bool complete = false);

}  // namespace Engine::Tweens
