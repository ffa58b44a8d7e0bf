/*
 * Keeps a list of one-shot and repeating timers and runs their callbacks from Tick, on either
 * scaled or unscaled time. Cancelling, whether by id or by owner, just marks an entry; Tick erases
 * marked entries and those whose owner is gone in a sweep after its loop. Callbacks may therefore
 * add or cancel timers while Tick walks the list.
 */
#include "platform/engine/TimerManager.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
// Frame deltas are floats summed in doubles; a 0.3 s timer hit by three 0.1 s frames fires on the
// third.
constexpr double kTimeEpsilon = 1e-6;
// Limits catch-up after a long frame: a 0.1 s repeat given a 1 s delta fires 8 times, not 10.
constexpr int kMaxFiresPerTick = 8;
}  // namespace

TimerId TimerManager::Once(float delay, Callback callback, const Object* owner, TimerClock clock)
{
    return Add(delay, 0, false, std::move(callback), owner, clock);
}

TimerId TimerManager::Repeat(float interval, Callback callback, const Object* owner, TimerClock clock)
{
    // The interval doubles as the first delay, so the first call comes one full interval after the
    // start.
    return Add(interval, interval, true, std::move(callback), owner, clock);
}

TimerId TimerManager::Add(float delay, float interval, bool repeat, Callback callback, const Object* owner,
                          TimerClock clock)
{
    if (!callback)
    {
        Log::Error("TimerManager: a timer needs a callback; none was added");
        return kNoTimer;
    }
    Entry e;
    e.id = m_NextId++;
    e.callback = std::move(callback);
    e.owner = owner;
    if (owner)
        e.ownerToken = owner->GetToken();
    e.remaining = std::max(0.0f, delay);
    e.interval = std::max(0.0f, interval);
    // Tick skips an entry during the frame it was added in, so a new timer is not charged for time
    // that passed before it existed. A delay of 0 thus fires in a later frame.
    e.createdFrame = m_World.GetTime().frameCount;
    e.repeat = repeat;
    e.real = clock == TimerClock::Real;
    m_Entries.push_back(std::move(e));
    return m_Entries.back().id;
}

TimerManager::Entry* TimerManager::Find(TimerId id)
{
    // A cancelled entry can stay listed until the sweep, but is answered as absent, so a second
    // Cancel of the same id returns false.
    for (Entry& e : m_Entries)
        if (e.id == id)
            return e.cancelled ? nullptr : &e;
    return nullptr;
}

const TimerManager::Entry* TimerManager::Find(TimerId id) const
{
    return const_cast<TimerManager*>(this)->Find(id);
}

bool TimerManager::IsOwnerGone(const Entry& e) const
{
    // Timers without an owner have no token and so never count as orphaned. The check reads the
    // token and never follows the owner pointer.
    return e.ownerToken && !e.ownerToken->object;
}

bool TimerManager::Cancel(TimerId id)
{
    Entry* e = Find(id);
    if (!e)
        return false;
    e->cancelled = true;
    return true;
}

int TimerManager::CancelAll(const Object& owner)
{
    int count = 0;
    for (Entry& e : m_Entries)
        if (!e.cancelled && e.owner == &owner)
        {
            e.cancelled = true;
            ++count;
        }
    return count;
}

bool TimerManager::IsPending(TimerId id) const
{
    const Entry* e = Find(id);
    return e && !IsOwnerGone(*e);
}

float TimerManager::GetRemaining(TimerId id) const
{
    const Entry* e = Find(id);
    // Overdue time is clamped to 0, which leaves -1 to mean unknown, cancelled or orphaned.
    return e && !IsOwnerGone(*e) ? static_cast<float>(std::max(0.0, e->remaining)) : -1.0f;
}

std::size_t TimerManager::GetPendingCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return !e.cancelled && !IsOwnerGone(e); }));
}

void TimerManager::Tick(float dt, float unscaledDt)
{
    const std::int64_t frame = m_World.GetTime().frameCount;
    // Timers added by callbacks land past `count` and start next frame. Entries only leave the
    // list in the sweep at the end, so indices stay valid; references do not (the list may grow).
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Entry* e = &m_Entries[i];
        if (e->cancelled || e->createdFrame == frame)
            continue;
        e->remaining -= e->real ? unscaledDt : dt;
        for (int fired = 0; fired < kMaxFiresPerTick && e->remaining <= kTimeEpsilon; ++fired)
        {
            // Checked before each firing, since an earlier callback, even this timer's own, may
            // have destroyed the owner.
            if (IsOwnerGone(*e))
            {
                e->cancelled = true;
                break;
            }
            // The callback runs from a local: a timer added inside it may move the list.
            Callback callback = std::move(e->callback);
            // Settled before the callback runs, so inside it a one-shot is already no longer
            // pending and a repeat reports the time to its next beat. Adding the interval keeps
            // the overshoot: at 0.1 s, a delta of 0.35 fires three times and leaves 0.05.
            if (e->repeat)
                e->remaining += e->interval;
            else
                e->cancelled = true;
            m_World.Guarded("timer", callback);
            // Fetched again because the callback may have grown the list and moved its entries.
            e = &m_Entries[i];
            if (e->cancelled)
                break;
            e->callback = std::move(callback);
            // A zero interval would stay due forever, so it fires once per Tick instead of using
            // up the cap.
            if (e->interval <= 0)
            {
                e->remaining = 0;
                break;
            }
        }
        if (!e->cancelled && e->remaining <= kTimeEpsilon)
            e->remaining = e->interval;  // beats beyond the per-frame cap are dropped
    }
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.cancelled || IsOwnerGone(entry); });
}

}  // namespace Engine
