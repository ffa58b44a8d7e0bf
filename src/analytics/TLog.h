// TLog: the game's analytics events. The events themselves arrive with the analytics work;
// InitTlog is the start-up call and has nothing to set up. The last events sent are kept for
// the console and tests.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Mirova
{

struct TLogEvent
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;  // in the order sent
};

class TLog
{
public:
    static constexpr std::size_t kKeptEvents = 200;

    static void InitTlog();

    // Oldest first; at most kKeptEvents. Empty until the game sends its first event.
    static const std::deque<TLogEvent>& RecentEvents();
    static void ClearRecentEvents();

protected:
    // Every event goes through here.
    static void Record(TLogEvent event);
};

}  // namespace Mirova
