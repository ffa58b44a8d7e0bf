// Analytics events reach the publisher SDK's event record, named and with their parameters in
// order, and stay in the kept events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/TLog.h"
#include "analytics/Tarnel.h"
#include "platform/services/RecordingPublisherBridge.h"

using Services::BridgeEntry;
using Services::BridgeMap;
using Services::BridgeValue;

namespace
{
// The tests share process-wide state, the installed bridge and the kept events, so both are reset
// around each one. TearDown runs before the bridge member is destroyed, which lets it detach the
// bridge while that is still valid.
class TLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tarnel::Tarnel::Install(&bridge);
        Tarnel::Tarnel::instance();
        // Creating the instance may already have called the bridge; clearing afterwards lets the
        // tests expect exact call counts.
        bridge.ClearCalls();
        // Kept events are static and would otherwise carry over from an earlier test in the same
        // process.
        Mirova::TLog::ClearRecentEvents();
    }
    void TearDown() override
    {
        Tarnel::Tarnel::Install(nullptr);
        Mirova::TLog::ClearRecentEvents();
    }

    Services::RecordingPublisherBridge bridge;
};

// BridgeValue holds text as std::string, so literals are turned into one explicitly before they
// are compared with recorded arguments.
BridgeValue Text(const char* text)
{
    return std::string(text);
}
}  // namespace

TEST_F(TLogTest, EachEventIsRecordedOnTheUsageManagerAndKept)
{
    Mirova::TLog::speed_popup(2, "new", "click", "1");
    // The level becomes part of the event name instead of a parameter: 4 gives "achieved_level_4".
    Mirova::TLog::achieved_level(4);

    const auto& calls = bridge.GetCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].target, "entry.dp()");
    EXPECT_EQ(calls[0].method, "record");
    // The arguments are the event name followed by one map. The number 2 has become the text "2",
    // and the entries stand in the order they were added.
    const std::vector<BridgeValue> speed = {
        Text("speed_popup"),
        BridgeMap{{BridgeEntry{"type", Text("2")}, BridgeEntry{"user_level", Text("new")},
                   BridgeEntry{"action", Text("click")}, BridgeEntry{"click_record", Text("1")}}}};
    EXPECT_EQ(calls[0].args, speed);
    // An event without parameters still passes a map, an empty one, so the record call has two
    // arguments either way.
    const std::vector<BridgeValue> achieved = {Text("achieved_level_4"), BridgeMap{}};
    EXPECT_EQ(calls[1].args, achieved);

    ASSERT_EQ(Mirova::TLog::RecentEvents().size(), 2u);
    EXPECT_EQ(Mirova::TLog::RecentEvents().back().name, "achieved_level_4");
}

namespace
{
using Params = std::vector<std::pair<std::string, std::string>>;

// The map the usage manager's record got, as key/text pairs in order.
Params Sent(const Services::RecordingPublisherBridge::CallRecord& call)
{
    Params out;
    // Anything other than two arguments with a map in second place gives an empty list, so a test
    // that expects parameters fails on the comparison instead of reading a wrong type.
    const auto* map = call.args.size() == 2 ? std::get_if<BridgeMap>(&call.args[1]) : nullptr;
    if (!map)
        return out;
    for (const BridgeEntry& entry : map->entries)
    {
        // A value that is not text is replaced by a marker instead of being skipped, so a number
        // sent as a number shows up as a mismatch under its own key.
        const auto* text = std::get_if<std::string>(&entry.value);
        out.emplace_back(entry.key, text ? *text : std::string("<not a text>"));
    }
    return out;
}

struct EventCase
{
    // Shown in the failure trace, as several cases share one event name.
    const char* what;
    // Held back as a function so that the loop can send another event and clear the bridge first.
    std::function<void()> send;
    const char* name;
    Params params;
};
}  // namespace

// character_choose picks its event by the item type in its first argument: 2 outfit, 3 skin, 4
// character, 5 eyebrow, 6 hair, 7 eye. Its last argument becomes "type": 100 gives "1", while 0, 1
// and 2 give "0". So (2, 9, "2105", 100) sends outfit_choose with level 9, id 2105 and type 1.
TEST_F(TLogTest, EveryEventSendsItsNameAndParametersInOrderWithNumbersAsDecimalText)
{
    using Mirova::TLog;
    // shop_part_click renumbers its tabs: 4, 3, 2, 5, 6, 7 are sent as 1 to 6, and tab 1 falls
    // back to 1. Optional arguments that are left out send no entry, but given ones are sent even
    // when zero or empty, as with star "0" or theme "". Numbers take their shortest form, 1.5 and
    // 2 for the speed factor, and true is sent as "1". Parameter order is the event's own:
    // property_up(3, 8, 11, 1) puts property_level 11 first.
    const std::vector<EventCase> cases = {
        {"settlement on a win",
         [] { TLog::game_settlement(12, "success", 0, "Picnic", "new", 1.5f); },
         "game_settlement",
         {{"level", "12"},
          {"result", "success"},
          {"coins", "0"},
          {"theme", "Picnic"},
          {"user_level", "new"},
          {"speed_up", "1.5"}}},
        {"whole speed factor",
         [] { TLog::game_settlement(3, "fail", 0, "", "", 2.0f); },
         "game_settlement",
         {{"level", "3"},
          {"result", "fail"},
          {"coins", "0"},
          {"theme", ""},
          {"user_level", ""},
          {"speed_up", "2"}}},
        {"negative coins",
         [] { TLog::home_page_show(1, -40); },
         "home_page_show",
         {{"level", "1"}, {"coins", "-40"}}},
        {"level family", [] { TLog::achieved_level(37); }, "achieved_level_37", {}},
        {"ad family", [] { TLog::ad_shown(0); }, "ad_shown_0", {}},
        {"dressing",
         [] { TLog::dressing_entrance(5, "click", 900); },
         "dressing_entrance",
         {{"level", "5"}, {"action", "click"}, {"coins", "900"}}},
        {"reward click",
         [] { TLog::reward_click("box", 7); },
         "reward_click",
         {{"type", "box"}, {"level", "7"}}},
        {"chest",
         [] { TLog::open_treasure_chest("show", 4, 1); },
         "open_treasure_chest",
         {{"action", "show"}, {"level", "4"}, {"time", "1"}}},
        {"outfit by ad",
         [] { TLog::character_choose(2, 9, "2105", 100); },
         "outfit_choose",
         {{"level", "9"}, {"id", "2105"}, {"type", "1"}}},
        {"skin by coins",
         [] { TLog::character_choose(3, 9, "31", 1); },
         "skin_choose",
         {{"level", "9"}, {"id", "31"}, {"type", "0"}}},
        {"body",
         [] { TLog::character_choose(4, 2, "4", 2); },
         "character_choose",
         {{"level", "2"}, {"id", "4"}, {"type", "0"}}},
        {"eyebrow",
         [] { TLog::character_choose(5, 2, "5", 100); },
         "eyebrow_choose",
         {{"level", "2"}, {"id", "5"}, {"type", "1"}}},
        {"hair",
         [] { TLog::character_choose(6, 2, "6", 0); },
         "hair_choose",
         {{"level", "2"}, {"id", "6"}, {"type", "0"}}},
        {"eye",
         [] { TLog::character_choose(7, 2, "7", 100); },
         "eye_choose",
         {{"level", "2"}, {"id", "7"}, {"type", "1"}}},
        {"tab body", [] { TLog::shop_part_click(3, 4); }, "shop_part_click", {{"level", "3"}, {"type", "1"}}},
        {"tab skin", [] { TLog::shop_part_click(3, 3); }, "shop_part_click", {{"level", "3"}, {"type", "2"}}},
        {"tab clothes",
         [] { TLog::shop_part_click(3, 2); },
         "shop_part_click",
         {{"level", "3"}, {"type", "3"}}},
        {"tab eyebrow",
         [] { TLog::shop_part_click(3, 5); },
         "shop_part_click",
         {{"level", "3"}, {"type", "4"}}},
        {"tab hair", [] { TLog::shop_part_click(3, 6); }, "shop_part_click", {{"level", "3"}, {"type", "5"}}},
        {"tab eye", [] { TLog::shop_part_click(3, 7); }, "shop_part_click", {{"level", "3"}, {"type", "6"}}},
        {"tab other",
         [] { TLog::shop_part_click(3, 1); },
         "shop_part_click",
         {{"level", "3"}, {"type", "1"}}},
        {"prop", [] { TLog::action_unlock("Kiss", 6); }, "action_unlock", {{"type", "Kiss"}, {"level", "6"}}},
        {"attribute",
         [] { TLog::property_up(3, 8, 11, 1); },
         "property_up",
         {{"property_level", "11"}, {"property_type", "3"}, {"level", "8"}, {"unlock_type", "1"}}},
        {"special", [] { TLog::special_outfit(10, 2); }, "special_outfit", {{"level", "10"}, {"num", "2"}}},
        {"spin",
         [] { TLog::theme_spin(4, "Beach", true, 2); },
         "theme_spin",
         {{"level", "4"}, {"theme", "Beach"}, {"is_double", "1"}, {"unlock_double", "2"}}},
        {"cross",
         [] { TLog::cross_ads("show", "v://a", "d://b", "DE", "Puzzle"); },
         "cross_ads",
         {{"type", "show"},
          {"vedio_url", "v://a"},
          {"download_url", "d://b"},
          {"country", "DE"},
          {"app_name", "Puzzle"}}},
        {"star", [] { TLog::super_star_click(15); }, "super_star_click", {{"level", "15"}}},
        {"contest entrance",
         [] { TLog::oly_entrance(6, 2, 2, "click"); },
         "oly_entrance",
         {{"level", "6"}, {"oly_level", "2"}, {"source", "2"}, {"action", "click"}}},
        {"contest tile",
         [] { TLog::oly_game(6, 2, "Swim", "1", "3"); },
         "oly_game",
         {{"level", "6"}, {"oly_level", "2"}, {"theme", "Swim"}, {"action", "1"}, {"click_record", "3"}}},
        {"contest tile, no record",
         [] { TLog::oly_game(6, 2, "Swim", "2"); },
         "oly_game",
         {{"level", "6"}, {"oly_level", "2"}, {"theme", "Swim"}, {"action", "2"}}},
        {"contest result",
         [] { TLog::oly_settlement(5, 1, "Swim", "success", 250); },
         "oly_settlement",
         {{"level", "5"}, {"oly_level", "1"}, {"theme", "Swim"}, {"result", "success"}, {"diamond", "250"}}},
        {"dressing room",
         [] { TLog::dressing_game(3, 12, 0, 40); },
         "dressing_game",
         {{"level", "3"}, {"dressing_id", "12"}, {"unlock_type", "0"}, {"coins", "40"}}},
        {"speed show",
         [] { TLog::speed_popup(2, "old", "show"); },
         "speed_popup",
         {{"type", "2"}, {"user_level", "old"}, {"action", "show"}}},
        {"speed closed",
         [] { TLog::speed_popup(2, "old", "click", "3"); },
         "speed_popup",
         {{"type", "2"}, {"user_level", "old"}, {"action", "click"}, {"click_record", "3"}}},
        {"shoes", [] { TLog::shoe_choose(4, 1); }, "shoe_choose", {{"level", "4"}, {"type", "1"}}},
        {"rating opened", [] { TLog::rate_show(1); }, "rate_show", {{"record", "1"}}},
        {"rating later",
         [] { TLog::rate_show(2, "later"); },
         "rate_show",
         {{"record", "2"}, {"action", "later"}}},
        {"rating submit",
         [] { TLog::rate_show(3, "submit", 0); },
         "rate_show",
         {{"record", "3"}, {"action", "submit"}, {"star", "0"}}},
        {"self ad shown",
         [] { TLog::self_ad_impression("a7", "Cats", "cats.app", "l://c"); },
         "self_ad_impression",
         {{"ad_id", "a7"},
          {"ad_type", "reward"},
          {"ad_name", "Cats"},
          {"ad_target_app", "cats.app"},
          {"ad_link", "l://c"}}},
        {"self ad tapped",
         [] { TLog::self_ad_click("a7", "Cats", "cats.app", "l://c"); },
         "self_ad_click",
         {{"ad_id", "a7"},
          {"ad_type", "reward"},
          {"ad_name", "Cats"},
          {"ad_target_app", "cats.app"},
          {"ad_link", "l://c"}}},
        {"media source",
         [] { TLog::track_source("organic"); },
         "track_source",
         {{"media_source", "organic"}}},
    };
    for (const EventCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A long event first: what it put in the shared map must not reach the next one.
        TLog::cross_ads("click", "x", "y", "z", "w");
        // This clears the bridge only. The kept events still hold the long event, which is why the
        // checks below look at the last kept one and not at their number.
        bridge.ClearCalls();
        c.send();
        const auto& calls = bridge.GetCalls();
        // Fatal on purpose, since the lines below index into the calls; the same goes for the
        // check that the arguments are not empty.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].target, "entry.dp()");
        EXPECT_EQ(calls[0].method, "record");
        ASSERT_FALSE(calls[0].args.empty());
        EXPECT_EQ(calls[0].args[0], Text(c.name));
        // Both sides are ordered lists, so a changed order fails as well as a missing, extra or
        // left-over entry.
        EXPECT_EQ(Sent(calls[0]), c.params);
        EXPECT_EQ(TLog::RecentEvents().back().name, c.name);
        // The kept copy must carry the same texts as the bridge call, so either can be relied on
        // to show what was sent.
        EXPECT_EQ(TLog::RecentEvents().back().params, c.params);
    }
}

TEST_F(TLogTest, AShopItemOfATypeWithoutAChooseEventSendsNothing)
{
    // Types 2 to 7 have a choose event, so 1 and 8 are the nearest values on either side. The 100
    // here is an item type; the 100 passed as the last argument below is the value that gives type
    // "1" for a known item.
    for (int itemType : {-1, 0, 1, 8, 100})
    {
        SCOPED_TRACE(itemType);
        Mirova::TLog::character_choose(itemType, 4, "12", 100);
        EXPECT_TRUE(bridge.GetCalls().empty());
        // Nothing is cleared between the rounds, so one event from any of these types would also
        // fail the rounds after it.
        EXPECT_TRUE(Mirova::TLog::RecentEvents().empty());
    }
}

TEST_F(TLogTest, TheLevelFamilyIsSentEveryTimeEvenForTheSameLevel)
{
    // The same level twice must give two calls: TLog does not remember which levels it has already
    // reported, so a caller that wants one event per level has to see to that itself.
    Mirova::TLog::achieved_level(3);
    Mirova::TLog::achieved_level(3);
    const auto& calls = bridge.GetCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Both calls are compared with the same value, so the repeat may not differ from the first in
    // name or in its empty map.
    const std::vector<BridgeValue> achieved = {Text("achieved_level_3"), BridgeMap{}};
    EXPECT_EQ(calls[0].args, achieved);
    EXPECT_EQ(calls[1].args, achieved);
}
