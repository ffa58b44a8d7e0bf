#include "analytics/TLog.h"

#include <fmt/format.h>

#include "analytics/Tarnel.h"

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

void TLog::game_settlement(int level, std::string_view result, int coins, std::string_view theme,
                           std::string_view user_level, float speed_up)
{
    // fmt writes a float as its shortest round-trip text ("1", "1.5").
    Record(TLogEvent{"game_settlement",
                     {{"level", fmt::format("{}", level)},
                      {"result", std::string(result)},
                      {"coins", fmt::format("{}", coins)},
                      {"theme", std::string(theme)},
                      {"user_level", std::string(user_level)},
                      {"speed_up", fmt::format("{}", speed_up)}}});
}

void TLog::home_page_show(int level, int coins)
{
    Record(TLogEvent{"home_page_show",
                     {{"level", fmt::format("{}", level)}, {"coins", fmt::format("{}", coins)}}});
}

void TLog::achieved_level(int level)
{
    Record(TLogEvent{fmt::format("achieved_level_{0}", level), {}});
}

void TLog::dressing_entrance(int level, std::string_view action, int coins)
{
    Record(TLogEvent{"dressing_entrance",
                     {{"level", fmt::format("{}", level)},
                      {"action", std::string(action)},
                      {"coins", fmt::format("{}", coins)}}});
}

void TLog::super_star_click(int level)
{
    Record(TLogEvent{"super_star_click", {{"level", fmt::format("{}", level)}}});
}

void TLog::speed_popup(int level, std::string_view user_level, std::string_view action,
                       std::string_view click_record)
{
    TLogEvent event{"speed_popup",
                    {{"type", fmt::format("{}", level)},
                     {"user_level", std::string(user_level)},
                     {"action", std::string(action)}}};
    if (!click_record.empty())
        event.params.emplace_back("click_record", std::string(click_record));
    Record(std::move(event));
}

void TLog::property_up(int property_type, int level, int property_level, int unlock_type)
{
    Record(TLogEvent{"property_up",
                     {{"property_level", fmt::format("{}", property_level)},
                      {"property_type", fmt::format("{}", property_type)},
                      {"level", fmt::format("{}", level)},
                      {"unlock_type", fmt::format("{}", unlock_type)}}});
}

void TLog::action_unlock(std::string_view type, int level)
{
    Record(TLogEvent{"action_unlock", {{"type", std::string(type)}, {"level", fmt::format("{}", level)}}});
}

void TLog::oly_settlement(int level, int oly_level, std::string_view theme, std::string_view result,
                          int diamond)
{
    Record(TLogEvent{"oly_settlement",
                     {{"level", fmt::format("{}", level)},
                      {"oly_level", fmt::format("{}", oly_level)},
                      {"theme", std::string(theme)},
                      {"result", std::string(result)},
                      {"diamond", fmt::format("{}", diamond)}}});
}

void TLog::oly_entrance(int level, int oly_level, int source, std::string_view action)
{
    Record(TLogEvent{"oly_entrance",
                     {{"level", fmt::format("{}", level)},
                      {"oly_level", fmt::format("{}", oly_level)},
                      {"source", fmt::format("{}", source)},
                      {"action", std::string(action)}}});
}

void TLog::oly_game(int level, int oly_level, std::string_view olympic, std::string_view action,
                    std::string_view click_record)
{
    TLogEvent event{"oly_game",
                    {{"level", fmt::format("{}", level)},
                     {"oly_level", fmt::format("{}", oly_level)},
                     {"theme", std::string(olympic)},
                     {"action", std::string(action)}}};
    if (!click_record.empty())
        event.params.emplace_back("click_record", std::string(click_record));
    Record(std::move(event));
}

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
    Tarnel::Tarnel::usage().record(event.name, Tarnel::ToUsageMap(event.params));
    Kept().push_back(std::move(event));
    if (Kept().size() > kKeptEvents)
        Kept().pop_front();
}

}  // namespace Mirova
