// EventManager: the game's own publish/subscribe bus. Integer event ids (Constant::Event), an
// argument array per event, listeners called synchronously on the caller's stack, newest first.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "shell/EventEntity.h"
#include "util/Singleton.h"

namespace Mirova
{

// Dispatch contract (NotifyEvent):
// - listeners run newest first; each registration present when the dispatch starts is called at
//   most once, and only if it is still registered when its turn comes;
// - a listener added during a dispatch is not called by it;
// - a listener may remove itself or any other registration, or notify again, during its call.
// A listener's exception is not caught: it ends the dispatch and reaches the code that notified.
// Main thread only. The game uses Instance(); a separate instance is fine for tests.
class EventManager : public Singleton<EventManager>
{
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void AddEventListener(int eventId, const EventDelegate& eventFunc);
    void RemoveEventListener(int eventId, const EventDelegate& eventFunc);
    // Forms call these through their own listener table, which drops them when the form closes.
    void AddUIEventListener(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc);
    void RemoveUIEventListener(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc);

    void NotifyEvent(int eventId, const EventArgs& args = {});

    // For the debug views: whether an id ever had a listener, and how many it has now.
    bool HasEventList(int eventId) const;
    std::size_t ListenerCount(int eventId) const;

private:
    struct EventList
    {
        std::vector<EventEntity> entities;
        // Positions of the dispatches walking this list right now (nested notifies stack up).
        std::vector<std::ptrdiff_t*> walkers;
    };
    class WalkerGuard;

    void Add(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc);
    void Remove(const GuiForm* uiGui, int eventId, const EventDelegate& eventFunc);

    // A list, once made for an id, stays (possibly empty); node-based, so references held by a
    // running dispatch survive other ids being added.
    std::unordered_map<int, EventList> eventHash;
};

}  // namespace Mirova
