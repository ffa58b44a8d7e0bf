#include "analytics/TLog.h"

namespace Mirova
{
namespace
{
std::deque<TLogEvent>& Kept()
{
    static std::deque<TLogEvent> events;
    return events;
}
}  // namespace

void TLog::InitTlog() {}

const std::deque<TLogEvent>& TLog::RecentEvents()
{
    return Kept();
}

void TLog::ClearRecentEvents()
{
    Kept().clear();
}

void TLog::Record(TLogEvent event)
{
    Kept().push_back(std::move(event));
    if (Kept().size() > kKeptEvents)
        Kept().pop_front();
}

}  // namespace Mirova
