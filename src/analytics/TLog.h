// TLog: the game's analytics events, each sent to the publisher SDK's event record
// (Tarnel's Usage.record: the event name as the path, its parameters in order). InitTlog is the
// start-up call and has nothing to set up. The last events sent are also kept for the console
// and tests.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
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

    // The level end: `result` "success" or "fail"; `theme` the level theme's analytics name;
    // `user_level` the user layer name; `speed_up` the level's speed factor (shortest float text).
    static void game_settlement(int level, std::string_view result, int coins, std::string_view theme,
                                std::string_view user_level, float speed_up);
    // The main form back at its start screen; then "achieved_level_{level}" (no parameters).
    static void home_page_show(int level, int coins);
    static void achieved_level(int level);
    // The dressing-room entrance of the main form: `action` "show" or "click".
    static void dressing_entrance(int level, std::string_view action, int coins);
    static void super_star_click(int level);
    // The speed dialog: `action` "show" or "click"; `click_record` "1" rewarded, "2" failed,
    // "3" closed, and left out when empty.
    static void speed_popup(int level, std::string_view user_level, std::string_view action,
                            std::string_view click_record = {});
    // An attribute raised: `property_type` 1 Charm, 2 Score, 3 Mood; `unlock_type` 0 coins, 1 ad.
    static void property_up(int property_type, int level, int property_level, int unlock_type);
    // An attack prop unlocked by ad: `type` is its row's Name.
    static void action_unlock(std::string_view type, int level);
    // A contest level's result: `theme` the contest's SportsType, `result` "success" or "fail",
    // `diamond` the reward (0 on a loss).
    static void oly_settlement(int level, int oly_level, std::string_view theme, std::string_view result,
                               int diamond);
    // The contest list or the contest offer: `source` 1 the list, 2 the offer; `action` "show"
    // or "click".
    static void oly_entrance(int level, int oly_level, int source, std::string_view action);
    // A contest tile tapped: `olympic` the contest's SportsType (sent as "theme"); an empty
    // `click_record` is left out.
    static void oly_game(int level, int oly_level, std::string_view olympic, std::string_view action,
                         std::string_view click_record = {});

    // Oldest first; at most kKeptEvents. Empty until the game sends its first event.
    static const std::deque<TLogEvent>& RecentEvents();
    static void ClearRecentEvents();

protected:
    // Every event goes through here: to the SDK, then into the kept events.
    static void Record(TLogEvent event);
};

}  // namespace Mirova
