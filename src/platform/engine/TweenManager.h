// Runs the world's tweens: ticked once a frame after the timers, game-time tweens by the scaled
// delta and real-time ones by the unscaled delta. A tween made during a frame starts playing in
// the next one. Holds the project's default ease. Depends on Tween; build tweens with Tweens.h.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Tween.h"

namespace Engine
{
class Object;
class World;

class TweenManager
{
public:
    explicit TweenManager(World& world) : m_World(world) {}
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances by one frame: game-time entries by dt, real-time entries by unscaledDt.
    void Tick(float dt, float unscaledDt);

    // Kills the top-level tweens whose target is `target` (tweens inside sequences are left to
    // their sequence); with `complete` they jump to their end first. Answers how many.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    // Top-level tweens not yet killed (completed ones kept by SetAutoKill(false) included).
    std::size_t GetActiveCount() const;

    // The ease of tweens made without one (sequences excepted: they default to Linear).
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }
    Ease GetDefaultEase() const { return m_DefaultEase; }

    // Factory plumbing: the Create functions of the tween types register here.
    void Add(TweenHandle tween);

private:
    template <class F>
    int KillWhere(F&& match, bool complete);

    World& m_World;
    std::vector<TweenHandle> m_Tweens;
    Ease m_DefaultEase = Ease::OutQuad;
};
}  // namespace Engine
