// What a routine waits for at a `co_await`. Resume points follow the frame: NextFrame, the two
// WaitForSeconds and WaitUntil resume in the routine phase of a later frame (never the frame
// they were asked in), WaitForFixedUpdate after the next fixed step, WaitForEndOfFrame after
// this frame's render. No dependencies; Routine.h makes these awaitable.
#pragma once

#include <functional>
#include <utility>

namespace Engine
{

struct RoutineWait
{
    enum class Kind
    {
        NextFrame,
        Seconds,          // game (scaled) time
        SecondsRealtime,  // real (unscaled) time
        FixedUpdate,
        EndOfFrame,
        Until,
    };

    RoutineWait() = default;
    explicit RoutineWait(Kind k, double s = 0, std::function<bool()> p = {})
        : kind(k), seconds(s), predicate(std::move(p))
    {
    }

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
};

inline RoutineWait NextFrame()
{
    return RoutineWait(RoutineWait::Kind::NextFrame);
}
inline RoutineWait WaitForSeconds(float seconds)
{
    return RoutineWait(RoutineWait::Kind::Seconds, seconds);
}
inline RoutineWait WaitForSecondsRealtime(float seconds)
{
    return RoutineWait(RoutineWait::Kind::SecondsRealtime, seconds);
}
inline RoutineWait WaitForFixedUpdate()
{
    return RoutineWait(RoutineWait::Kind::FixedUpdate);
}
inline RoutineWait WaitForEndOfFrame()
{
    return RoutineWait(RoutineWait::Kind::EndOfFrame);
}
// Checked once a frame, from the next frame on; resumes the first time it answers true.
inline RoutineWait WaitUntil(std::function<bool()> predicate)
{
    return RoutineWait(RoutineWait::Kind::Until, 0, std::move(predicate));
}

}  // namespace Engine
