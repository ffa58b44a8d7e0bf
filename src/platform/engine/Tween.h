// Base of every tween: delay, loops, easing, callbacks, the target whose destruction ends it, and
// the play controls. TweenProperty animates one value, TweenSequence schedules other tweens; the
// World's TweenManager ticks top-level tweens. Build tweens through Tweens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Ease.h"

namespace Engine
{

class Component;
class Object;
class SceneObject;
class Transform;
class World;
struct ObjectToken;

enum class LoopType
{
    Restart,      // every loop plays start -> end
    Yoyo,         // odd loops play end -> start
    Incremental,  // every loop continues from where the last one ended
};

// The object a tween animates or belongs to. Once it is destroyed the tween dies silently (no
// callbacks); KillTweensOf finds tweens by it. A bare World means "no object".
struct TweenTarget
{
    TweenTarget(World& world) : world(&world) {}
    TweenTarget(SceneObject& object);
    TweenTarget(Component& component);
    TweenTarget(Transform& transform);  // the transform's scene object

    World* world = nullptr;
    Object* object = nullptr;
};

class Tween : public std::enable_shared_from_this<Tween>
{
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Controls. A tween inside a sequence is driven by its sequence: these log a warning there.
    // Kill(true) first jumps to the end values and fires OnComplete; OnKill fires in both cases.
    // A tween whose target is gone dies silently instead.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop when looping forever), fires OnComplete, and kills
    // the tween unless SetAutoKill(false). Callbacks of a sequence's items in between do not fire.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values (the delay runs again) and playing. No effect once killed.
    void Restart();

    // Not killed and its target alive (a completed tween with SetAutoKill(false) stays active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return m_Complete; }
    bool IsNested() const { return m_Nested; }
    bool IsRealTime() const { return m_RealTime; }
    // Seconds played, without the delay; of all loops or of the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity when looping forever); without the delay.
    float Duration(bool includeLoops = true) const;
    float GetDelay() const { return m_Delay; }
    int GetLoops() const { return m_Loops; }
    int CompletedLoops() const;
    Object* GetTarget() const { return m_TargetObject; }

protected:
    explicit Tween(TweenTarget target);

    // Called once, when the tween first runs (after its delay, or when its sequence reaches it).
    virtual void OnFirstStart() = 0;
    // Shows the state at eased progress `to` of loop `loop`, coming from eased progress `from`.
    virtual void Render(double from, double to, int loop, bool callbacks) = 0;
    virtual double LoopDuration() const = 0;
    virtual void OnKilled() {}

    bool IsTargetAlive() const;
    bool IsKilled() const { return m_Killed; }
    // Ends without any callback (target destroyed, parent killed, bad set-up).
    void Die();
    // Fluent setters call this first: timing cannot change once a sequence holds the tween.
    bool CanRetime(const char* what) const;
    void Fire(const Callback& callback);

    World* m_World = nullptr;
    Object* m_TargetObject = nullptr;
    std::shared_ptr<ObjectToken> m_TargetToken;
    float m_Delay = 0;
    int m_Loops = 1;  // -1: for ever
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::Linear;
    EaseFunction m_CustomEase;
    bool m_RealTime = false;
    bool m_AutoKill = true;
    bool m_Relative = false;
    bool m_Started = false;
    Callback m_OnStart, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;

private:
    friend class TweenManager;
    friend class TweenSequence;

    // Top-level tick, called by the manager.
    void Advance(double dt);
    // `position` counts from the start of the delay; a sequence drives its items with it.
    void DriveTo(double position, bool callbacks);
    // `position` counts from the end of the delay, over all loops.
    void MoveTo(double position, bool callbacks);
    void RenderLoop(int loop, double fromLocal, double toLocal, bool callbacks);
    double ApplyEase(double linear) const;
    double TotalDuration() const;
    bool CanControl(const char* what) const;
    // Dies silently (answering false) once the target is gone: nothing may touch it then.
    bool CheckTarget();
    void FinishNow();
    void KillNow();

    double m_DelayElapsed = 0;
    double m_Position = 0;
    std::int64_t m_CreatedFrame = 0;
    bool m_Playing = true;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_Nested = false;
    std::weak_ptr<Tween> m_Parent;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace Engine
