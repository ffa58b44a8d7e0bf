/*
 * Builds analytics events from named parameters in one shared map and hands them to the usage
 * service. An event method calls Begin to empty the map, Put for each parameter and Send to
 * deliver it under its name; skipping Begin would leak the previous event's parameters into the
 * next. Send also copies the event into a bounded list, which RecentEvents exposes for reading
 * back. The map and the list are process-wide and have no lock, so events must not be built on two
 * threads at once.
 */
#include "analytics/TLog.h"

#include <fmt/format.h>

#include "shell/Enums.h"

namespace Mirova
{
namespace
{
// A local static is built on first use, so an event sent during another file's static
// initialisation still finds the list ready.
std::deque<TLogEvent>& Kept()
{
    static std::deque<TLogEvent> events;
    return events;
}

Tarnel::UsageMap& SharedMap()
{
    // The initialiser runs once, so the room for kMapRoom entries is reserved a single time and
    // reused by later events.
    static Tarnel::UsageMap map = []
    {
        Tarnel::UsageMap made;
        made.entries.reserve(TLog::kMapRoom);
        return made;
    }();
    return map;
}

// The shop's choose event of an item type; empty for a type that has none.
std::string_view ChooseEventName(int itemType)
{
    switch (static_cast<ItemType>(itemType))
    {
        case ItemType::Clothes:
            return "outfit_choose";
        case ItemType::Skin:
            return "skin_choose";
        case ItemType::Body:
            return "character_choose";
        case ItemType::Eyebrow:
            return "eyebrow_choose";
        case ItemType::Hair:
            return "hair_choose";
        case ItemType::Eye:
            return "eye_choose";
        default:
            return {};
    }
}

// A type without its own code is reported as 1, the same as Body, so a 1 in the event does not
// prove that Body was clicked. ChooseEventName differs: it gives an unknown type no name, which
// stops the event.
int ShopPartCode(int itemType)
{
    switch (static_cast<ItemType>(itemType))
    {
        case ItemType::Body:
            return 1;
        case ItemType::Skin:
            return 2;
        case ItemType::Clothes:
            return 3;
        case ItemType::Eyebrow:
            return 4;
        case ItemType::Hair:
            return 5;
        case ItemType::Eye:
            return 6;
        default:
            return 1;
    }
}
}  // namespace

// No set-up is needed, as the map and the list are created when first used.
void TLog::InitTlog() {}

void TLog::Begin()
{
    // clear() keeps the capacity: the map is made once, with its room.
    SharedMap().entries.clear();
}

// Appends without looking for the key, so putting one key twice leaves two entries. Entries keep
// the order of the calls.
void TLog::Put(std::string_view key, std::string_view value)
{
    // Both texts are copied, so the caller's views need only last for this call.
    SharedMap().entries.push_back(Tarnel::UsageEntry{std::string(key), std::string(value)});
}

// Numbers go through the text overload because Send reads each value back as a string.
void TLog::Put(std::string_view key, int value)
{
    Put(key, fmt::format("{}", value));
}

void TLog::Put(std::string_view key, float value)
{
    // fmt writes a float as its shortest round-trip text ("1", "1.5").
    Put(key, fmt::format("{}", value));
}

void TLog::Send(std::string name)
{
    const Tarnel::UsageMap& map = SharedMap();
    // The service gets the name before it is moved into the kept copy below; swapping the two
    // would record an emptied name.
    Tarnel::Tarnel::usage().record(name, map);
    TLogEvent kept{std::move(name), {}};
    kept.params.reserve(map.entries.size());
    // std::get throws if a value holds another type than text, so a new Put overload has to store
    // a string as well.
    for (const Tarnel::UsageEntry& entry : map.entries)
        kept.params.emplace_back(entry.key, std::get<std::string>(entry.value));
    Kept().push_back(std::move(kept));
    // One event is added per call, so dropping one from the front is enough to hold the list at
    // kKeptEvents, with the oldest going first.
    if (Kept().size() > kKeptEvents)
        Kept().pop_front();
}

void TLog::game_settlement(int level, std::string_view result, int coins, std::string_view theme,
                           std::string_view user_level, float speed_up)
{
    Begin();
    Put("level", level);
    Put("result", result);
    Put("coins", coins);
    Put("theme", theme);
    Put("user_level", user_level);
    // Goes out in the shortest form: 1.5 as "1.5" and 2 as "2", without trailing zeros.
    Put("speed_up", speed_up);
    Send("game_settlement");
}

void TLog::home_page_show(int level, int coins)
{
    Begin();
    Put("level", level);
    Put("coins", coins);
    Send("home_page_show");
}

void TLog::achieved_level(int level)
{
    // The level is part of the name, so level 12 sends "achieved_level_12" with no parameters.
    // Begin is still needed, or the previous event's entries would go with it.
    Begin();
    Send(fmt::format("achieved_level_{0}", level));
}

void TLog::dressing_entrance(int level, std::string_view action, int coins)
{
    Begin();
    Put("level", level);
    Put("action", action);
    Put("coins", coins);
    Send("dressing_entrance");
}

void TLog::reward_click(std::string_view type, int level)
{
    Begin();
    Put("type", type);
    Put("level", level);
    Send("reward_click");
}

void TLog::open_treasure_chest(std::string_view action, int level, int time)
{
    Begin();
    Put("action", action);
    Put("level", level);
    Put("time", time);
    Send("open_treasure_chest");
}

void TLog::character_choose(int itemType, int level, std::string_view id, int costType)
{
    // Checked before Begin, so an item type without an event name sends nothing and leaves the
    // shared map as it was.
    const std::string_view name = ChooseEventName(itemType);
    if (name.empty())
        return;
    Begin();
    Put("level", level);
    Put("id", id);
    // Reduces the cost type to a flag: 1 for Ad, 0 for every other value.
    Put("type", costType == static_cast<int>(ClothesCostType::Ad) ? 1 : 0);
    Send(std::string(name));
}

void TLog::shop_part_click(int level, int itemType)
{
    Begin();
    Put("level", level);
    // Sends the part's code rather than the item type itself: Skin goes out as 2, Eye as 6.
    Put("type", ShopPartCode(itemType));
    Send("shop_part_click");
}

void TLog::action_unlock(std::string_view type, int level)
{
    Begin();
    Put("type", type);
    Put("level", level);
    Send("action_unlock");
}

void TLog::property_up(int property_type, int level, int property_level, int unlock_type)
{
    Begin();
    Put("property_level", property_level);
    Put("property_type", property_type);
    Put("level", level);
    Put("unlock_type", unlock_type);
    Send("property_up");
}

void TLog::special_outfit(int level, int num)
{
    Begin();
    Put("level", level);
    Put("num", num);
    Send("special_outfit");
}

void TLog::theme_spin(int level, std::string_view theme, bool is_double, int unlock_double)
{
    Begin();
    Put("level", level);
    Put("theme", theme);
    Put("is_double", is_double ? 1 : 0);
    Put("unlock_double", unlock_double);
    Send("theme_spin");
}

void TLog::cross_ads(std::string_view type, std::string_view vedio_url, std::string_view download_url,
                     std::string_view country, std::string_view app_name)
{
    Begin();
    Put("type", type);
    Put("vedio_url", vedio_url);
    Put("download_url", download_url);
    Put("country", country);
    Put("app_name", app_name);
    Send("cross_ads");
}

void TLog::super_star_click(int level)
{
    Begin();
    Put("level", level);
    Send("super_star_click");
}

void TLog::oly_entrance(int level, int oly_level, int source, std::string_view action)
{
    Begin();
    Put("level", level);
    Put("oly_level", oly_level);
    Put("source", source);
    Put("action", action);
    Send("oly_entrance");
}

void TLog::oly_game(int level, int oly_level, std::string_view olympic, std::string_view action,
                    std::string_view click_record)
{
    Begin();
    Put("level", level);
    Put("oly_level", oly_level);
    // The `olympic` argument is sent under "theme", the key that oly_settlement uses too, so both
    // events can be matched on it.
    Put("theme", olympic);
    Put("action", action);
    // An empty record leaves the key out instead of sending empty text: the event then has four
    // parameters, otherwise five.
    if (!click_record.empty())
        Put("click_record", click_record);
    Send("oly_game");
}

void TLog::oly_settlement(int level, int oly_level, std::string_view theme, std::string_view result,
                          int diamond)
{
    Begin();
    Put("level", level);
    Put("oly_level", oly_level);
    Put("theme", theme);
    Put("result", result);
    Put("diamond", diamond);
    Send("oly_settlement");
}

void TLog::dressing_game(int level, int dressing_id, int unlock_type, int coins)
{
    Begin();
    Put("level", level);
    Put("dressing_id", dressing_id);
    Put("unlock_type", unlock_type);
    Put("coins", coins);
    Send("dressing_game");
}

void TLog::speed_popup(int level, std::string_view user_level, std::string_view action,
                       std::string_view click_record)
{
    Begin();
    Put("type", level);
    Put("user_level", user_level);
    Put("action", action);
    if (!click_record.empty())
        Put("click_record", click_record);
    Send("speed_popup");
}

void TLog::shoe_choose(int level, int type)
{
    Begin();
    Put("level", level);
    Put("type", type);
    Send("shoe_choose");
}

void TLog::rate_show(int record, std::optional<std::string_view> action, std::optional<int> star)
{
    Begin();
    Put("record", record);
    // Presence decides here, not content: an empty action or a star of 0 is still sent when given,
    // and only a missing one leaves its key out.
    if (action)
        Put("action", *action);
    if (star)
        Put("star", *star);
    Send("rate_show");
}

// Shared by the impression and click events, so the two carry the same keys in the same order and
// differ in name alone; "ad_type" is fixed.
void TLog::SelfAd(std::string_view name, std::string_view ad_id, std::string_view ad_name,
                  std::string_view ad_target_app, std::string_view ad_link)
{
    Begin();
    Put("ad_id", ad_id);
    Put("ad_type", "reward");
    Put("ad_name", ad_name);
    Put("ad_target_app", ad_target_app);
    Put("ad_link", ad_link);
    Send(std::string(name));
}

void TLog::self_ad_impression(std::string_view ad_id, std::string_view ad_name,
                              std::string_view ad_target_app, std::string_view ad_link)
{
    SelfAd("self_ad_impression", ad_id, ad_name, ad_target_app, ad_link);
}

void TLog::self_ad_click(std::string_view ad_id, std::string_view ad_name, std::string_view ad_target_app,
                         std::string_view ad_link)
{
    SelfAd("self_ad_click", ad_id, ad_name, ad_target_app, ad_link);
}

// As with achieved_level, the number sits in the name: a count of 3 sends "ad_shown_3" with no
// parameters.
void TLog::ad_shown(int count)
{
    Begin();
    Send(fmt::format("ad_shown_{0}", count));
}

void TLog::mrv_ad(std::string_view name,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> params)
{
    Begin();
    // Pairs are sent in the order given, empty values included. The list's views may point at
    // temporaries of the calling expression, because Put copies them before the call returns.
    for (const auto& [key, value] : params)
        Put(key, value);
    Send(std::string(name));
}

void TLog::track_source(std::string_view media_source)
{
    Begin();
    Put("media_source", media_source);
    Send("track_source");
}

// Returns the live list, not a snapshot: a later Send adds to it and may drop its first event, so
// references to elements should not be held across sends.
const std::deque<TLogEvent>& TLog::RecentEvents()
{
    return Kept();
}

void TLog::ClearRecentEvents()
{
    // Empties the read-back list only; events already handed to the usage service are unaffected.
    Kept().clear();
}

}  // namespace Mirova
