/*
 * Plays many tweens and callbacks as one tween by keeping them as items with a start and a span on
 * a shared timeline. The placing calls pass through CanPlace, tweens also through Adopt, and each
 * call moves m_Duration or m_LastPlaced, which decide where later Append and Join calls land.
 * OnFirstStart locks and sorts the items, so placing has to be finished by then. After that Render
 * turns loop fractions into content time and Drive brings the items there, with m_Content
 * remembering where the timeline was left.
 */
#include "platform/engine/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
// Timeline positions are sums of float frame times: an item placed at 1.75 s is reached by a
// frame ending at 1.7499999 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

TweenSequence::TweenSequence(TweenTarget target) : TweenSetup(target)
{
    m_Ease = Ease::Linear;  // a timeline keeps its own timing unless asked to warp it
}

std::shared_ptr<TweenSequence> TweenSequence::Create(TweenTarget target)
{
    auto sequence = std::make_shared<TweenSequence>(target);
    target.world->GetTweens().Add(sequence);
    return sequence;
}

bool TweenSequence::CanPlace(const char* what) const
{
    if (IsKilled())
    {
        Log::Warning(std::string("TweenSequence: ") + what + " ignored: the sequence was killed");
        return false;
    }
    if (m_Locked)
    {
        Log::Warning(std::string("TweenSequence: ") + what +
                     " ignored: a sequence cannot change once it has started or joined another sequence");
        return false;
    }
    return true;
}

// Checks a tween and takes it over for this sequence. A refused tween is left untouched, and the
// placing calls still answer the sequence so a chain goes on.
bool TweenSequence::Adopt(const TweenHandle& tween, const char* what)
{
    if (!CanPlace(what))
        return false;
    const char* problem = nullptr;
    // The null test has to come first, because the later tests read the tween's fields.
    if (!tween)
        problem = "got no tween";
    else if (tween.get() == this)
        problem = "cannot place a sequence inside itself";
    else if (tween->m_Nested)
        problem = "got a tween that already belongs to a sequence";
    else if (tween->m_Killed)
        problem = "got a tween that was already killed";
    else if (tween->m_Started)
        problem = "got a tween that has already started; place tweens in the frame they are made, or paused";
    else if (tween->m_World != m_World)
        problem = "got a tween of another world";
    if (problem)
    {
        Log::Error(std::string("TweenSequence: ") + what + " " + problem);
        return false;
    }
    // A negative loop count would give a negative span in Place, so the timeline needs a finite
    // one.
    if (tween->m_Loops < 0)
    {
        Log::Warning(std::string("TweenSequence: ") + what +
                     " got a tween that loops for ever; it plays once here");
        tween->m_Loops = 1;
    }
    tween->m_Nested = true;
    // The link to the parent is taken as a weak pointer: the sequence already owns its items, and
    // an owning link back would keep both alive.
    tween->m_Parent = weak_from_this();
    tween->m_Playing = true;
    tween->m_DelayElapsed = 0;
    // Place copies the inner sequence's length into the item's span, so the inner one must not
    // change length afterwards.
    if (auto* inner = dynamic_cast<TweenSequence*>(tween.get()))
        inner->m_Locked = true;
    return true;
}

void TweenSequence::Place(TweenHandle tween, double start)
{
    Item item;
    item.start = start;
    // A delay of 0.5 s and two loops of 1 s give a span of 2.5 s. This must be read before the
    // handle is moved away below.
    item.span = tween->m_Delay + tween->LoopDuration() * tween->m_Loops;
    item.tween = std::move(tween);
    m_Duration = std::max(m_Duration, item.start + item.span);
    // Insert and Prepend set this too, so a Join after either runs alongside the tween they
    // placed.
    m_LastPlaced = start;
    m_Items.push_back(std::move(item));
}

void TweenSequence::Shift(double seconds)
{
    for (Item& item : m_Items)
        item.start += seconds;
    m_Duration += seconds;
    m_LastPlaced += seconds;
}

std::shared_ptr<TweenSequence> TweenSequence::Append(TweenHandle tween)
{
    if (Adopt(tween, "Append"))
        Place(std::move(tween), m_Duration);
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::Join(TweenHandle tween)
{
    if (Adopt(tween, "Join"))
        Place(std::move(tween), m_LastPlaced);
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::Insert(float time, TweenHandle tween)
{
    if (Adopt(tween, "Insert"))
        Place(std::move(tween), std::max(0.0f, time));
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::Prepend(TweenHandle tween)
{
    if (Adopt(tween, "Prepend"))
    {
        // Make room first: shifting after placing would move the new tween as well. With 3 s of
        // content and a new span of 1 s, the old items start 1 s later, the new one sits at 0 and
        // the total is 4 s.
        Shift(tween->m_Delay + tween->LoopDuration() * tween->m_Loops);
        Place(std::move(tween), 0);
    }
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendInterval(float seconds)
{
    // An interval is no item, just a later end. m_LastPlaced stays, so Join still goes to the last
    // tween's start, while Append after a 1 s tween and a 0.5 s interval starts at 1.5 s.
    if (CanPlace("AppendInterval"))
        m_Duration += std::max(0.0f, seconds);
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::PrependInterval(float seconds)
{
    if (CanPlace("PrependInterval"))
        Shift(std::max(0.0f, seconds));
    return Me();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendCallback(Callback callback)
{
    return InsertCallback(static_cast<float>(m_Duration), std::move(callback));
}

std::shared_ptr<TweenSequence> TweenSequence::InsertCallback(float time, Callback callback)
{
    if (!CanPlace("InsertCallback"))
        return Me();
    if (!callback)
    {
        Log::Error("TweenSequence: InsertCallback got an empty callback");
        return Me();
    }
    Item item;
    // A callback has no span and leaves m_LastPlaced alone, so Join ignores it. One placed past
    // the end lengthens the timeline.
    item.callback = std::move(callback);
    item.start = std::max(0.0f, time);
    m_Duration = std::max(m_Duration, item.start);
    m_Items.push_back(std::move(item));
    return Me();
}

void TweenSequence::OnFirstStart()
{
    // Drive holds references into m_Items while it fires callbacks, so a callback that tried to
    // place something must be refused.
    m_Locked = true;
    // Equal start times keep the order they were placed in.
    std::stable_sort(m_Items.begin(), m_Items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void TweenSequence::OnKilled()
{
    for (Item& item : m_Items)
        if (item.tween)
            item.tween->Die();
}

void TweenSequence::Render(double from, double to, int, bool callbacks)
{
    const double fromContent = m_Duration * from;
    const double toContent = m_Duration * to;
    // After a restart loop over 3 s, m_Content is 3 and `from` is 0, so the items are first
    // rewound to 0. A yoyo loop begins where the last one ended and skips this.
    if (std::abs(fromContent - m_Content) > kTimeEpsilon)
        Drive(m_Content, fromContent, false);  // a restarted loop jumps back without callbacks
    if (!IsKilled())
        Drive(fromContent, toContent, callbacks);
}

void TweenSequence::Drive(double from, double to, bool callbacks)
{
    // Items are visited in time order going forward and in reverse going back, so a tween that
    // follows another on the same property starts from (or returns to) the other's end.
    auto driveItem = [&](Item& item)
    {
        // Time inside the item, held to its span: with a start of 1 and a span of 2, timeline 2.5
        // gives 1.5 and timeline 4 gives 2.
        const double local = std::clamp(to - item.start, 0.0, item.span);
        Tween& tween = *item.tween;
        if (local == item.last || tween.m_Killed)
            return;
        // A lost target ends this item alone; the rest of the timeline plays on.
        if (!tween.IsTargetAlive())
        {
            tween.Die();
            return;
        }
        item.last = local;
        tween.DriveTo(local, callbacks);
    };
    const bool forward = to >= from;
    const std::size_t count = m_Items.size();
    // A callback may kill the sequence, so this is tested again before each item.
    for (std::size_t k = 0; k < count && !IsKilled(); ++k)
    {
        Item& item = m_Items[forward ? k : count - 1 - k];
        if (!item.tween)
        {
            // Forward covers times after `from` up to and including `to`; backward includes `to`
            // but not `from`. A callback at 1.5 thus fires on the step 1.0 to 1.5 and not again on
            // the step from 1.5 on.
            const double at = item.start;
            // Fired when the timeline passes it; one at 0 fires once per pass from the start.
            const bool crossed = forward
                                     ? (at > from + kTimeEpsilon || (m_Fresh && at <= from + kTimeEpsilon)) &&
                                           at <= to + kTimeEpsilon
                                     : to <= at + kTimeEpsilon && at < from - kTimeEpsilon;
            if (callbacks && crossed)
                Fire(item.callback);
        }
        else if (item.last >= 0 || (forward && to + kTimeEpsilon >= item.start))
        {
            driveItem(item);
        }
    }
    // A forward step that fires callbacks, or moves at all, uses up the mark. Only a silent move
    // back to 0 sets it again, which lets callbacks at 0 fire in the next restart loop but not
    // twice at a yoyo turn.
    if (forward)
        m_Fresh = m_Fresh && !callbacks && to == from;
    else
        m_Fresh = !callbacks && to <= kTimeEpsilon;
    m_Content = to;
}

}  // namespace Engine
