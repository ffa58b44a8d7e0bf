// LuckSpinWheel: what both lucky-spin forms share: the weighted draw of a reward row and the
// spin of a wheel to a target segment, a routine stepped once per physics step. Depends on the
// engine's routines, tweens and random source and on the reward table's row.
//
// The wheel's segment i covers the wheel angles [i, i + 1) * 360 / count under the pointer: laid
// out clockwise from the pointer while the wheel turns anticlockwise (its Z angle grows).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Engine
{
class Random;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Mirova
{

class DRRewardRnd;

struct LuckSpinWheel
{
    static constexpr float IdleStep = 0.2f;  // spinMoveOneStepTime at construction
    static constexpr float SpinStep = 18;    // degrees per physics step while spinning
    static constexpr float FinalTurnSeconds = 1.3f;
    static constexpr float FinalTurnMin = 725;  // degrees added by the final turn, with the
    static constexpr float FinalTurnMax = 740;  // angle already into the segment taken off

    std::int64_t startSpinTime = 0;  // Unix seconds when the spin was asked for
    float spinMoveOneStepTime = IdleStep;
    int spinCell = -1;  // index of the segment under the pointer; -1 before a spin

    // The wheel's Z angle in [0, 360).
    static float WheelAngle(const Engine::Transform& wheel);
    // The segment under the pointer at that angle, for `count` segments.
    static int SegmentAt(float angle, int count);

    // Turns `wheel` SpinStep degrees every physics step; once the Unix second is past
    // startSpinTime, each step reads the segment under the pointer into spinCell and, when its
    // id (ids[i], wheel order) is `targetId`, turns on by a final tween that ends 5 to 20
    // degrees into that segment after two more turns, then calls `afterSpin`. A target no
    // segment has is logged and the wheel stops at once on the segment it is at.
    // Start it on the form that owns this wheel: stopping the form stops the spin.
    Engine::Routine Spin(Engine::Ref<Engine::SceneObject> wheel, std::vector<int> ids, int targetId,
                         std::function<void()> afterSpin);
};

}  // namespace Mirova
