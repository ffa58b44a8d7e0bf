// Timers of the world: a callback after a delay, once or repeating, on game (scaled) or real
// time, optionally owned by an object whose destruction cancels it. Ticked once a frame after
// the routines; a timer made during a frame starts counting in the next one.
// Depends on Object (owner tokens); World guards the callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class Object;
class World;
struct ObjectToken;

using TimerId = std::uint64_t;
constexpr TimerId kNoTimer = 0;

enum class TimerClock
{
    Game,  // scaled: stops while the time scale is 0
    Real,  // unscaled
};

class TimerManager
{
public:
    using Callback = std::function<void()>;

    explicit TimerManager(World& world) : m_World(world) {}
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Fires once, `delay` seconds from the next frame on. Answers kNoTimer (and logs) without a
    // callback. `owner` (a SceneObject or Component) cancels the timer when destroyed.
    TimerId Once(float delay, Callback callback, const Object* owner = nullptr,
                 TimerClock clock = TimerClock::Game);
    // Fires every `interval` seconds until cancelled; a long frame fires the missed beats (at
    // most 8 a frame, the rest are dropped). An interval of 0 or less fires once every frame.
    TimerId Repeat(float interval, Callback callback, const Object* owner = nullptr,
                   TimerClock clock = TimerClock::Game);

    // Safe from inside any callback, the timer's own included. Answers whether it was pending.
    bool Cancel(TimerId id);
    int CancelAll(const Object& owner);
    bool IsPending(TimerId id) const;
    // Seconds until the next firing; negative when the timer is not pending.
    float GetRemaining(TimerId id) const;
    std::size_t GetPendingCount() const;

    // Advances by one frame: game-time entries by dt, real-time entries by unscaledDt.
    void Tick(float dt, float unscaledDt);

private:
    struct Entry
    {
        TimerId id = kNoTimer;
        Callback callback;
        const Object* owner = nullptr;
        std::shared_ptr<ObjectToken> ownerToken;
        double remaining = 0;
        double interval = 0;
        std::int64_t createdFrame = 0;
        bool repeat = false;
        bool real = false;
        bool cancelled = false;
    };

    TimerId Add(float delay, float interval, bool repeat, Callback callback, const Object* owner,
                TimerClock clock);
    Entry* Find(TimerId id);
    const Entry* Find(TimerId id) const;
    bool IsOwnerGone(const Entry& e) const;

    World& m_World;
    std::vector<Entry> m_Entries;
    TimerId m_NextId = 1;
};
}  // namespace Engine
