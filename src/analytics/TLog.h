// TLog: the game's analytics events, each sent to the publisher SDK's event record
// (Tarnel's Usage.record: the event name as the path, its parameters in order). Integers go as
// their decimal text, floats as their shortest text ("1", "1.5"); an optional parameter left out
// is not in the map at all. Every event fills one shared map, so events go from the main loop
// only. InitTlog is the start-up call and has nothing to set up. The last events sent are also
// kept for the tests.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/Tarnel.h"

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
    // The shared map's room: no event has more parameters.
    static constexpr std::size_t kMapRoom = 10;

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
    // A reward mini-game opened: `type` "spin" or "box".
    static void reward_click(std::string_view type, int level);
    // The nine chests: `action` "show" or "click"; `time` the ad watches + 1.
    static void open_treasure_chest(std::string_view action, int level, int time);
    // A shop item bought or unlocked by ad: the event is named by `itemType` (Clothes
    // "outfit_choose" ... Eye "eye_choose"); another type sends nothing. `type` is 1 when
    // `costType` is ClothesCostType::Ad, else 0.
    static void character_choose(int itemType, int level, std::string_view id, int costType);
    // A shop tab switched on: `type` the part code of `itemType` (Body 1, Skin 2, Clothes 3,
    // Eyebrow 4, Hair 5, Eye 6, any other 1).
    static void shop_part_click(int level, int itemType);
    // An attack prop unlocked by ad: `type` is its row's Name.
    static void action_unlock(std::string_view type, int level);
    // An attribute raised: `property_type` 1 Charm, 2 Score, 3 Mood; `unlock_type` 0 coins, 1 ad.
    static void property_up(int property_type, int level, int property_level, int unlock_type);
    // The special-role outfit's ad rewarded: `num` the ads watched so far for the item.
    static void special_outfit(int level, int num);
    // The lucky spin: `unlock_double` 1 or 0 at a spin, 2 after the double prize's ad.
    static void theme_spin(int level, std::string_view theme, bool is_double, int unlock_double);
    // The cross-promotion entrance: `type` "show" or "click".
    static void cross_ads(std::string_view type, std::string_view vedio_url, std::string_view download_url,
                          std::string_view country, std::string_view app_name);
    static void super_star_click(int level);
    // The contest list or the contest offer: `source` 1 the list, 2 the offer; `action` "show"
    // or "click".
    static void oly_entrance(int level, int oly_level, int source, std::string_view action);
    // A contest tile tapped: `olympic` the contest's SportsType (sent as "theme"); an empty
    // `click_record` is left out.
    static void oly_game(int level, int oly_level, std::string_view olympic, std::string_view action,
                         std::string_view click_record = {});
    // A contest level's result: `theme` the contest's SportsType, `result` "success" or "fail",
    // `diamond` the reward (0 on a loss).
    static void oly_settlement(int level, int oly_level, std::string_view theme, std::string_view result,
                               int diamond);
    // A dressing-room object unlocked: `unlock_type` 0 coins, 1 ad; `coins` the balance after.
    static void dressing_game(int level, int dressing_id, int unlock_type, int coins);
    // The speed dialog: `action` "show" or "click"; `click_record` "1" rewarded, "2" failed,
    // "3" closed, and left out when empty.
    static void speed_popup(int level, std::string_view user_level, std::string_view action,
                            std::string_view click_record = {});
    // The random-shoes form's start: `type` is always 1 there.
    static void shoe_choose(int level, int type);
    // The rating prompt: `action` ("later"/"submit") and `star` only when given.
    static void rate_show(int record, std::optional<std::string_view> action = std::nullopt,
                          std::optional<int> star = std::nullopt);
    // A self-promotion video started or tapped; `ad_type` is always "reward".
    static void self_ad_impression(std::string_view ad_id, std::string_view ad_name,
                                   std::string_view ad_target_app, std::string_view ad_link);
    static void self_ad_click(std::string_view ad_id, std::string_view ad_name,
                              std::string_view ad_target_app, std::string_view ad_link);
    // A full-screen ad dismissed: "ad_shown_{count}" (no parameters).
    static void ad_shown(int count);
    // An ad step of the ad manager (mrv_ad_request, mrv_ad_should_show, mrv_ad_shown,
    // mrv_ad_click) with its text parameters in the order given.
    static void mrv_ad(std::string_view name,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> params);
    // The install's media source as the native side reported it.
    static void track_source(std::string_view media_source);

    // Oldest first; at most kKeptEvents. Empty until the game sends its first event.
    static const std::deque<TLogEvent>& RecentEvents();
    static void ClearRecentEvents();

private:
    // The shared map, cleared for the next event.
    static void Begin();
    static void Put(std::string_view key, std::string_view value);
    static void Put(std::string_view key, int value);
    static void Put(std::string_view key, float value);
    // The shared map to the SDK under `name`, then into the kept events.
    static void Send(std::string name);
    static void SelfAd(std::string_view name, std::string_view ad_id, std::string_view ad_name,
                       std::string_view ad_target_app, std::string_view ad_link);
};

}  // namespace Mirova
