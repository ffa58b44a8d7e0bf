#include "platform/engine/TweenManager.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace Engine
{

TweenManager::~TweenManager()
{
    // Handles kept past the world read as killed; no callbacks run this late.
    for (auto& tween : m_Tweens)
        tween->Die();
}

void TweenManager::Add(TweenHandle tween)
{
    if (!tween)
        return;
    tween->m_CreatedFrame = m_World.GetTime().frameCount;
    m_Tweens.push_back(std::move(tween));
}

void TweenManager::Tick(float dt, float unscaledDt)
{
    const std::int64_t frame = m_World.GetTime().frameCount;
    // Tweens made by callbacks land past `count` and wait for the next frame. Nothing leaves the
    // list before the sweep below, so the raw pointers stay valid through every callback.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Tween* tween = m_Tweens[i].get();
        if (tween->m_Killed || tween->m_Nested || tween->m_CreatedFrame == frame)
            continue;
        const double step = tween->m_RealTime ? unscaledDt : dt;
        bool finished = false;
        m_World.Guarded("tween",
                        [&]
                        {
                            tween->Advance(step);
                            finished = true;
                        });
        if (!finished)
            tween->Die();  // a value setter that throws would throw again every frame
    }
    std::erase_if(m_Tweens, [](const TweenHandle& t) { return t->m_Killed || t->m_Nested; });
}

template <class F>
int TweenManager::KillWhere(F&& match, bool complete)
{
    // Kill callbacks may make or kill tweens: walk by index over the tweens present now.
    int killed = 0;
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Tween* tween = m_Tweens[i].get();
        if (tween->m_Killed || tween->m_Nested || !match(*tween))
            continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTweensOf(const Object& target, bool complete)
{
    // A dead target's memory may hold a new object by now: only live targets match.
    return KillWhere([&](const Tween& t) { return t.m_TargetObject == &target && t.IsTargetAlive(); },
                     complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const Tween&) { return true; }, complete);
}

std::size_t TweenManager::GetActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_Tweens.begin(), m_Tweens.end(), [](const TweenHandle& t) { return !t->m_Killed && !t->m_Nested; }));
}

}  // namespace Engine
