// A timeline of tweens and callbacks played as one tween: Append places after everything so far,
// Join alongside the last placed tween, Insert at a time. Items belong to the sequence (they are
// not ticked on their own) and read their start values when the sequence first reaches them.
// Yoyo loops play the whole timeline backwards, tweens and callbacks included.
// Depends on Tween/TweenSetup; made with Tweens::Sequence.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/TweenSetup.h"

namespace Engine
{

class TweenSequence final : public TweenSetup<TweenSequence>
{
public:
    explicit TweenSequence(TweenTarget target);
    // Builds an empty sequence and hands it to the target world's TweenManager.
    static std::shared_ptr<TweenSequence> Create(TweenTarget target);

    // The placing calls work until the sequence first runs; later calls log a warning. A tween
    // can join one sequence, and only before it has started running.
    std::shared_ptr<TweenSequence> Append(TweenHandle tween);
    std::shared_ptr<TweenSequence> Join(TweenHandle tween);
    std::shared_ptr<TweenSequence> Insert(float time, TweenHandle tween);
    std::shared_ptr<TweenSequence> Prepend(TweenHandle tween);
    std::shared_ptr<TweenSequence> AppendInterval(float seconds);
    std::shared_ptr<TweenSequence> PrependInterval(float seconds);
    std::shared_ptr<TweenSequence> AppendCallback(Callback callback);
    std::shared_ptr<TweenSequence> InsertCallback(float time, Callback callback);

    std::size_t GetItemCount() const { return m_Items.size(); }

protected:
    void OnFirstStart() override;
    void Render(double from, double to, int loop, bool callbacks) override;
    double LoopDuration() const override { return m_Duration; }
    void OnKilled() override;

private:
    struct Item
    {
        TweenHandle tween;  // null for a callback
        Callback callback;
        double start = 0;
        double span = 0;   // the tween's delay and all its loops
        double last = -1;  // time inside the item last shown; -1: never reached
    };

    bool CanPlace(const char* what) const;
    bool Adopt(const TweenHandle& tween, const char* what);
    void Place(TweenHandle tween, double start);
    void Shift(double seconds);
    // Moves the timeline from content time `from` to `to`, in either direction.
    void Drive(double from, double to, bool callbacks);

    std::vector<Item> m_Items;
    double m_Duration = 0;
    double m_LastPlaced = 0;  // start of the last placed tween: where Join goes
    double m_Content = 0;     // content time last shown
    bool m_Fresh = true;      // at time 0 with the callbacks there not yet fired
    bool m_Locked = false;
};

using TweenSequenceHandle = std::shared_ptr<TweenSequence>;

}  // namespace Engine
