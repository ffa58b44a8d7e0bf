// LuckSpinWheel: the weighted draw and the spin routine.
#include "rewards/LuckSpinWheel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "state/TimeUtils.h"

namespace Mirova
{

// Turns a wheel by a fixed angle per physics step until the wanted segment is under the pointer,
// then leaves the last turns to a tween. Spin holds the loop and the state; WheelAngle and
// SegmentAt are pure helpers that turn the rotation into an index. startSpinTime must be set
// before the routine starts, because the loop compares it with the clock and overwrites it on
// stopping.
float LuckSpinWheel::WheelAngle(const Engine::Transform& wheel)
{
    float angle = std::fmod(wheel.GetLocalEulerAngles().z, 360.0f);
    if (angle < 0)
        angle += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360 in float, so that case folds
    // back to 0.
    return angle >= 360 ? 0 : angle;
}

int LuckSpinWheel::SegmentAt(float angle, int count)
{
    if (count <= 0)
        return -1;
    const int index = static_cast<int>(std::floor(angle / (360.0f / static_cast<float>(count))));
    return std::clamp(index, 0, count - 1);
}

Engine::Routine LuckSpinWheel::Spin(Engine::Ref<Engine::SceneObject> wheel, std::vector<int> ids,
                                    int targetId, std::function<void()> afterSpin)
{
    spinMoveOneStepTime = SpinStep;
    const int count = static_cast<int>(ids.size());
    const bool known = std::find(ids.begin(), ids.end(), targetId) != ids.end();
    if (!known)
        Engine::Log::Error(
            fmt::format("LuckSpin: no segment has the id {0}; the wheel stops where it is.", targetId));
    for (;;)
    {
        co_await Engine::WaitForFixedUpdate();
        Engine::SceneObject* object = wheel.Get();
        // The reference is resolved again after every wait, since the wheel may go between steps;
        // this exit does not call afterSpin.
        if (!object || count == 0)
            co_return;
        Engine::Transform& transform = object->GetTransform();
        transform.SetLocalRotation(transform.GetLocalRotation() *
                                   Engine::Quaternion::Euler({0, 0, spinMoveOneStepTime}));
        if (TimeUtils::GetTimeStamp(true) <= startSpinTime)
            continue;
        const float d = WheelAngle(transform);
        const int e = SegmentAt(d, count);
        spinCell = e;
        if (known && ids[static_cast<std::size_t>(e)] != targetId)
            continue;
        startSpinTime = TimeUtils::GetTimeStamp(true);
        const float segment = 360.0f / static_cast<float>(count);
        const float x = object->GetWorld().GetRandom().Range(FinalTurnMin, FinalTurnMax);
        // With 8 segments, d = 100 and e = 2, the wheel is 10 degrees in; x = 735 turns it 725
        // more, ending 15 degrees into segment 2.
        Engine::Tweens::Rotate(transform, {0, 0, x - (d - segment * static_cast<float>(e))}, FinalTurnSeconds,
                               Engine::RotateMode::AddWorld)
            ->OnComplete(std::move(afterSpin));
        co_return;
    }
}

}  // namespace Mirova
