/*
 * Moves a tween along a timeline that begins with its delay. Advance adds the frame's step,
 * DriveTo uses up the delay, MoveTo splits what remains into a loop and a time inside it, and
 * RenderLoop turns that into eased progress for the derived class's Render. Kill, Complete and
 * Restart jump along the same path with callbacks switched off. A user callback may kill the tween
 * halfway, so m_Killed is tested again before further steps. KillNow ends a tween with OnKill, Die
 * without it.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
// Frame times are floats summed in doubles: a tween of 0.3 s driven by three 0.1 s frames must end
// on the third frame, not a frame later because of the last bit.
constexpr double kTimeEpsilon = 1e-6;
// A loop far shorter than a frame must not run its callbacks thousands of times in one tick.
constexpr int kMaxLoopsPerTick = 16;
}  // namespace

TweenTarget::TweenTarget(SceneObject& object) : world(&object.GetWorld()), object(&object) {}
TweenTarget::TweenTarget(Component& component) : world(&component.GetWorld()), object(&component) {}
TweenTarget::TweenTarget(Transform& transform)
    : world(&transform.GetSceneObject().GetWorld()), object(&transform.GetSceneObject())
{
}

Tween::Tween(TweenTarget target) : m_World(target.world), m_TargetObject(target.object)
{
    // The token outlives the object and tells when it is gone, so the raw target pointer is never
    // followed to find out.
    if (m_TargetObject)
        m_TargetToken = m_TargetObject->GetToken();
    if (m_World)
        m_Ease = m_World->GetTweens().GetDefaultEase();
}

Tween::~Tween() = default;

bool Tween::IsTargetAlive() const
{
    // No token means the tween was made without an object; it then counts as alive for good.
    return !m_TargetToken || m_TargetToken->object != nullptr;
}

bool Tween::IsActive() const
{
    if (m_Killed || !IsTargetAlive())
        return false;
    if (!m_Nested)
        return true;
    auto parent = m_Parent.lock();
    return parent && parent->IsActive();
}

bool Tween::IsPlaying() const
{
    if (m_Nested)
    {
        // The tween's own play flag is ignored here, because the sequence decides whether time
        // moves.
        auto parent = m_Parent.lock();
        return !m_Killed && parent && parent->IsPlaying();
    }
    return !m_Killed && m_Playing && !m_Complete;
}

double Tween::TotalDuration() const
{
    return m_Loops < 0 ? std::numeric_limits<double>::infinity() : LoopDuration() * m_Loops;
}

float Tween::Elapsed(bool includeLoops) const
{
    if (includeLoops)
        return static_cast<float>(m_Position);
    const double d = LoopDuration();
    if (d <= kTimeEpsilon)
        return 0;
    if (m_Complete)
        return static_cast<float>(d);
    // Takes off the whole loops: at position 5 with loops of 2 s, two loops are removed and 1 is
    // left.
    return static_cast<float>(m_Position - std::floor(m_Position / d) * d);
}

float Tween::Duration(bool includeLoops) const
{
    return static_cast<float>(includeLoops ? TotalDuration() : LoopDuration());
}

int Tween::CompletedLoops() const
{
    const double d = LoopDuration();
    if (d <= kTimeEpsilon)
        return m_Complete ? 1 : 0;
    // The epsilon counts a loop that ended a rounding error short: 2.9999999 with loops of 1 s
    // gives 3, not 2.
    const int loops = static_cast<int>(std::floor((m_Position + kTimeEpsilon) / d));
    return m_Loops < 0 ? loops : std::min(loops, m_Loops);
}

bool Tween::CanControl(const char* what) const
{
    if (!m_Nested)
        return true;
    Log::Warning(std::string("Tween: ") + what +
                 " ignored on a tween inside a sequence; control the sequence instead");
    return false;
}

bool Tween::CanRetime(const char* what) const
{
    if (!m_Nested)
        return true;
    Log::Warning(std::string("Tween: ") + what +
                 " ignored: the tween is already placed in a sequence; set its timing before appending it");
    return false;
}

void Tween::Fire(const Callback& callback)
{
    if (!callback)
        return;
    if (m_World)
        m_World->Guarded("tween callback", callback);
    else
        callback();
}

double Tween::ApplyEase(double linear) const
{
    // Linear stays in double so a sequence's timeline keeps its callback times to the microsecond.
    if (!m_CustomEase && m_Ease == Ease::Linear)
        return std::clamp(linear, 0.0, 1.0);
    const float t = static_cast<float>(linear);
    return m_CustomEase ? m_CustomEase(t) : EvaluateEase(m_Ease, t);
}

bool Tween::CheckTarget()
{
    if (IsTargetAlive())
        return true;
    Die();
    return false;
}

void Tween::Kill(bool complete)
{
    if (!CanControl("Kill") || m_Killed || !CheckTarget())
        return;
    if (complete && !m_Complete)
        FinishNow();
    KillNow();
}

void Tween::Complete()
{
    if (!CanControl("Complete") || m_Killed || !CheckTarget())
        return;
    if (!m_Complete)
        FinishNow();
    if (m_AutoKill)
        KillNow();
}

void Tween::Pause()
{
    if (CanControl("Pause"))
        m_Playing = false;
}

void Tween::Play()
{
    if (CanControl("Play"))
        m_Playing = true;
}

void Tween::Restart()
{
    if (!CanControl("Restart") || m_Killed || !CheckTarget())
        return;
    // Shows the start values while m_Position still holds the old place, since MoveTo needs it to
    // know which loops to rewind. The fields are reset only afterwards. A tween that never started
    // has nothing to rewind.
    if (m_Started)
        MoveTo(0, false);
    m_DelayElapsed = 0;
    m_Position = 0;
    m_Complete = false;
    m_Playing = true;
}

void Tween::FinishNow()
{
    double end = TotalDuration();
    // With loops of 2 s and a position of 5, two loops are complete, so the end is 3 * 2 = 6.
    if (!std::isfinite(end))
        end = (CompletedLoops() + 1) * LoopDuration();  // for ever: the end of the current loop
    // DriveTo counts from the start of the delay, so the delay is added to jump past it.
    DriveTo(m_Delay + end, false);
    if (m_Killed)
        return;
    // Set by hand because MoveTo never marks an endless tween complete. OnComplete is fired here
    // for the same reason: the jump above ran without callbacks.
    m_Complete = true;
    Fire(m_OnComplete);
}

void Tween::KillNow()
{
    if (m_Killed)
        return;
    // Set before OnKilled and OnKill run, so a Kill made from inside them returns at once and
    // OnKill fires only once.
    m_Killed = true;
    OnKilled();
    Fire(m_OnKill);
}

void Tween::Die()
{
    if (m_Killed)
        return;
    m_Killed = true;
    OnKilled();
}

void Tween::Advance(double dt)
{
    if (m_Killed || m_Complete || !m_Playing || !CheckTarget())
        return;
    // Delay and play time form one clock, so a frame that crosses the delay loses nothing: delay
    // 1, 0.75 already waited and a step of 0.5 give 1.25, which plays 0.25.
    DriveTo(m_DelayElapsed + m_Position + dt, true);
    if (m_Complete && !m_Killed && m_AutoKill)
        KillNow();
}

void Tween::DriveTo(double position, bool callbacks)
{
    // Only a tween that has not started can wait. Once started, a position inside the delay goes
    // on to MoveTo as 0 and shows the start values, which a rewind relies on.
    if (!m_Started && position + kTimeEpsilon < m_Delay)
    {
        m_DelayElapsed = std::max(0.0, position);
        return;
    }
    m_DelayElapsed = m_Delay;
    MoveTo(std::max(0.0, position - m_Delay), callbacks);
}

void Tween::RenderLoop(int loop, double fromLocal, double toLocal, bool callbacks)
{
    const double d = LoopDuration();
    const bool mirrored = m_LoopType == LoopType::Yoyo && loop % 2 == 1;
    // Odd Yoyo loops run backwards: in a loop of 2 s, going from 0.5 to 1 is rendered as 1.5 to 1.
    // The ease is applied after mirroring, so the way back retraces the same curve.
    if (mirrored)
    {
        fromLocal = d - fromLocal;
        toLocal = d - toLocal;
    }
    Render(ApplyEase(fromLocal / d), ApplyEase(toLocal / d), m_LoopType == LoopType::Incremental ? loop : 0,
           callbacks);
}

void Tween::MoveTo(double position, bool callbacks)
{
    if (!m_Started)
    {
        // Set before OnFirstStart and OnStart, so a callback that moves the tween again cannot
        // start it twice.
        m_Started = true;
        OnFirstStart();
        if (callbacks)
            Fire(m_OnStart);
        if (m_Killed)
            return;
    }

    const double d = LoopDuration();
    if (d <= kTimeEpsilon)
    {
        // Nothing to play over time: the end state at once, one step.
        const bool wasComplete = m_Complete;
        Render(0, 1, 0, callbacks);
        m_Position = 0;
        m_Complete = true;
        if (callbacks && !wasComplete && !m_Killed)
        {
            Fire(m_OnUpdate);
            Fire(m_OnStepComplete);
            if (!m_Killed)
                Fire(m_OnComplete);
        }
        return;
    }

    const double total = TotalDuration();
    const bool finite = std::isfinite(total);
    position = std::max(0.0, position);
    if (finite && position >= total - kTimeEpsilon)
        position = total;
    // Loop index and time inside it; the very end belongs to the last loop.
    auto split = [&](double p, int& loop, double& local)
    {
        // Without this case the end of 3 loops of 1 s would be loop 3 at time 0, showing start
        // values instead of the end of loop 2.
        if (finite && p >= total)
        {
            loop = m_Loops - 1;
            local = d;
            return;
        }
        const double index = std::floor((p + kTimeEpsilon) / d);
        loop = static_cast<int>(std::min(index, 1e9));
        // The epsilon above can round the index up, leaving a tiny negative remainder; the clamp
        // makes it 0.
        local = std::clamp(p - index * d, 0.0, d);
    };
    int oldLoop = 0, newLoop = 0;
    double oldLocal = 0, newLocal = 0;
    split(m_Position, oldLoop, oldLocal);
    split(position, newLoop, newLocal);
    const bool wasComplete = m_Complete;
    const bool forward = position >= m_Position;
    // Stored before rendering, so callbacks that ask for Elapsed or IsComplete see the new state.
    m_Position = position;
    m_Complete = finite && position >= total;

    if (newLoop == oldLoop)
    {
        RenderLoop(newLoop, oldLocal, newLocal, callbacks);
    }
    else if (forward)
    {
        // Finishes the loop being left, plays the loops skipped in between, then enters the new
        // one. Going from 0.5 to 3 with 3 loops of 1 s fires OnStepComplete here and once for loop
        // 1; the last loop's comes at the bottom, just before OnComplete.
        RenderLoop(oldLoop, oldLocal, d, callbacks);
        if (callbacks)
            Fire(m_OnStepComplete);
        // With loops of 0.01 s and a step of 0.5 s from 0, 49 loops lie in between but only 16 are
        // played; the position still lands in loop 50.
        const int whole = std::min(newLoop - oldLoop - 1, kMaxLoopsPerTick);
        for (int i = 1; i <= whole && !m_Killed; ++i)
        {
            RenderLoop(oldLoop + i, 0, d, callbacks);
            if (callbacks)
                Fire(m_OnStepComplete);
        }
        if (!m_Killed)
            RenderLoop(newLoop, 0, newLocal, callbacks);
    }
    else
    {
        // Going back takes the old loop to its start silently and skips the loops between, except
        // that the one after the target is shown at its start. From loop 5 to loop 1 it renders
        // loops 5, 2 and 1, the last entered from its end.
        RenderLoop(oldLoop, oldLocal, 0, false);
        if (oldLoop - newLoop > 1)
            RenderLoop(newLoop + 1, 0, 0, false);
        RenderLoop(newLoop, d, newLocal, callbacks);
    }
    if (m_Killed || !callbacks)
        return;
    Fire(m_OnUpdate);
    if (m_Complete && !wasComplete && !m_Killed)
    {
        Fire(m_OnStepComplete);
        if (!m_Killed)
            Fire(m_OnComplete);
    }
}

}  // namespace Engine
