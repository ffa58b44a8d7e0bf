// The fluent setters shared by every tween type (CRTP), answering the concrete handle so calls
// chain without casts. Depends on Tween.
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Tween.h"

namespace Engine
{

// The fluent setters, answering the concrete handle so calls chain:
//   Tweens::Move(t, to, 1)->SetEase(Ease::InSine)->SetDelay(0.5f)->OnComplete(done);
template <class Self>
class TweenSetup : public Tween
{
public:
    std::shared_ptr<Self> SetEase(Ease ease)
    {
        m_Ease = ease;
        m_CustomEase = nullptr;
        return Me();
    }
    std::shared_ptr<Self> SetEase(EaseFunction curve)
    {
        m_CustomEase = std::move(curve);
        return Me();
    }
    std::shared_ptr<Self> SetDelay(float seconds)
    {
        if (CanRetime("SetDelay"))
            m_Delay = seconds > 0 ? seconds : 0;
        return Me();
    }
    // count -1 loops for ever; 0 is taken as 1.
    std::shared_ptr<Self> SetLoops(int count, LoopType type = LoopType::Restart)
    {
        if (CanRetime("SetLoops"))
        {
            m_Loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            m_LoopType = type;
        }
        return Me();
    }
    // The end value becomes start + the given value (read when the tween starts).
    std::shared_ptr<Self> SetRelative(bool relative = true)
    {
        m_Relative = relative;
        return Me();
    }
    // Real (unscaled) time instead of game time.
    std::shared_ptr<Self> SetUpdate(bool realTime)
    {
        if (CanRetime("SetUpdate"))
            m_RealTime = realTime;
        return Me();
    }
    // false keeps the tween after completion so it can be restarted; kill it yourself.
    std::shared_ptr<Self> SetAutoKill(bool autoKill)
    {
        m_AutoKill = autoKill;
        return Me();
    }
    std::shared_ptr<Self> OnStart(Callback callback) { return Keep(m_OnStart, std::move(callback)); }
    std::shared_ptr<Self> OnUpdate(Callback callback) { return Keep(m_OnUpdate, std::move(callback)); }
    std::shared_ptr<Self> OnStepComplete(Callback callback)
    {
        return Keep(m_OnStepComplete, std::move(callback));
    }
    std::shared_ptr<Self> OnComplete(Callback callback) { return Keep(m_OnComplete, std::move(callback)); }
    std::shared_ptr<Self> OnKill(Callback callback) { return Keep(m_OnKill, std::move(callback)); }

protected:
    explicit TweenSetup(TweenTarget target) : Tween(target) {}
    std::shared_ptr<Self> Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

private:
    std::shared_ptr<Self> Keep(Callback& slot, Callback callback)
    {
        slot = std::move(callback);
        return Me();
    }
};

}  // namespace Engine
