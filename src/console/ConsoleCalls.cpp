// The table of named game operations the console runs, and the proxies' models as persisted.
// Arguments are whole numbers unless an entry says otherwise; each entry checks its own count.
#include "console/ConsoleCalls.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include <cmath>

#include "console/ConsoleLevel.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DROlympicConfig.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/MainFormView.h"
#include "gameplay/PlayerManager.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/UIComponent.h"
#include "rewards/LuckyData.h"
#include "screens/SuccessDialog.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "state/AdProxy.h"
#include "state/AttributeProxy.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "state/ThemeData.h"
#include "state/ThemeProxy.h"
#include "state/UserLayerManager.h"
#include "state/UserProxy.h"
#include "ui/ScoreGuideUI.h"
#include "ui/UIExtension.h"

namespace Mirova::ConsoleCalls
{
namespace
{
using nlohmann::json;
using Args = std::vector<std::string>;

// Thrown by the argument readers and the proxy lookups; becomes the command's error.
struct CallError
{
    // Reaches the console unchanged as the command's error, so it has to make sense without the
    // name of the reader that threw it.
    std::string message;
};

// Takes the text only if from_chars uses all of it: "-1" passes, while "1.5", "12x", "+1" and an
// empty text are refused. A number too large for int sets ec and gets the same message. The index
// must lie within the count Call() has checked, because at() throws something other than
// CallError.
int Int(const Args& args, std::size_t index)
{
    const std::string& text = args.at(index);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw CallError{"'" + text + "' is not a whole number"};
    return value;
}

// Accepts whatever strtod does, including exponents, "inf" and "nan", so an entry that needs a
// finite value has to test for it itself. The empty text needs its own check: strtod stops at its
// start, which is also its end, and it would pass as 0.
double Number(const Args& args, std::size_t index)
{
    const std::string& text = args.at(index);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
        throw CallError{"'" + text + "' is not a number"};
    return value;
}

// The match is exact and case-sensitive. "True" or "yes" raises an error instead of silently
// counting as false.
bool Flag(const Args& args, std::size_t index)
{
    const std::string& text = args.at(index);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    throw CallError{"'" + text + "' is not true or false"};
}

// Tries the names first and then a whole number as the enum's value, so a misspelt name ends in
// Int()'s "is not a whole number" error.
AttributeType Attribute(const Args& args, std::size_t index)
{
    const std::string& text = args.at(index);
    if (text == "Charm")
        return AttributeType::Charm;
    if (text == "Score")
        return AttributeType::Score;
    if (text == "Mood")
        return AttributeType::Mood;
    return static_cast<AttributeType>(Int(args, index));
}

// Turns a null proxy into a CallError, which lets the entries work with plain references. The
// accessors below go through it on each use and keep nothing, so a command that fails while the
// tables load can succeed when repeated later.
template <class P>
P& Need(P* proxy, const char* name)
{
    if (!proxy)
        throw CallError{std::string(name) + " is not registered yet (the tables are still loading)"};
    return *proxy;
}
UserProxy& User()
{
    return Need(ProxyManager::UserProxy(), "UserProxy");
}
ItemProxy& Items()
{
    return Need(ProxyManager::ItemProxy(), "ItemProxy");
}
ThemeProxy& Themes()
{
    return Need(ProxyManager::ThemeProxy(), "ThemeProxy");
}
ShopProxy& Shop()
{
    return Need(ProxyManager::ShopProxy(), "ShopProxy");
}
AttributeProxy& Attributes()
{
    return Need(ProxyManager::AttributeProxy(), "AttributeProxy");
}
OlymplcProxy& Olympic()
{
    return Need(ProxyManager::OlymplcProxy(), "OlymplcProxy");
}
AdProxy& Ads()
{
    return Need(ProxyManager::AdProxy(), "AdProxy");
}

// Looked up at each call, since the instance depends on the scene that is loaded. Entries that
// change the level call this before they touch it, so without a level they end here with nothing
// done.
PlayerManager& Level()
{
    PlayerManager* level = PlayerManager::Instance();
    if (!level)
        throw CallError{"no level: the catwalk scene is not loaded"};
    return *level;
}

// The level controller's state after a call, as the console's `level` shows it.
json LevelJson()
{
    json result;
    std::string error;
    // Describe() reports failure by its return value; throwing instead lets an entry finish with a
    // plain return. By then the entry's operation has already run, so an error from here does not
    // mean that the level is unchanged.
    if (!ConsoleLevel::Describe(result, error))
        throw CallError{error};
    return result;
}

// Finds a row by id or throws. An absent table component, a table that is not there yet and an
// unknown id all give the same "no ... with id" message. The reference points into the table, and
// the entries use it only within their own call.
template <class Row>
const Row& TableRow(int id, const char* what)
{
    const auto* table = GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<Row>() : nullptr;
    const Row* row = table ? table->GetDataRow(id) : nullptr;
    if (!row)
        throw CallError{std::string("no ") + what + " with id " + std::to_string(id)};
    return *row;
}

// Below 1 (-1) lets the level choose its theme; any other id must be a theme row.
int ThemeArg(const Args& args, std::size_t index)
{
    // The row lookup serves only for its exception, and the row itself is dropped. So -1 and 0
    // pass straight through, while 9999 is refused unless the theme table has such a row.
    const int theme = Int(args, index);
    if (theme >= 1)
        TableRow<DRTheme>(theme, "theme");
    return theme;
}

const char* GradeName(UserGrade grade)
{
    switch (grade)
    {
        case UserGrade::GradeA:
            return "GradeA";
        case UserGrade::GradeB:
            return "GradeB";
        case UserGrade::GradeC:
            return "GradeC";
    }
    // Reached by any value outside the three cases above, so the function answers a printable name
    // for those too.
    return "None";
}

// A slot may lack its theme row or its names row. A missing theme shows as id 0 and missing names
// as null, so an incomplete slot can still be listed.
json ThemeSlotJson(const ThemeData& slot)
{
    return {{"theme", slot.theme ? slot.theme->Id() : 0},
            {"themeName", slot.themeNames ? json(slot.themeNames->ThemeName) : json(nullptr)},
            {"name", slot.ThemeName()},
            {"rate", slot.rate},
            {"uniId", slot.uniId}};
}

// One callable operation. Call() checks the argument count against minArgs and maxArgs before run
// is invoked, so run may read the first minArgs arguments freely but must test the size before it
// touches an optional one. Both bounds have to be kept in step with what the lambda reads.
struct Entry
{
    std::size_t minArgs;
    std::size_t maxArgs;
    // Shown after the operation's name when the count is wrong; the empty string means that it
    // takes no arguments.
    const char* usage;
    // Does the work and returns the answer; it reports failure by throwing CallError.
    std::function<json(const Args&)> run;
};

// Built once, at the first call. The lambdas capture nothing and look up proxies, level and UI
// when they run, so the table can be built before any of those exist. The map keeps its keys
// sorted, which gives Names() its order.
const std::map<std::string, Entry>& Table()
{
    static const std::map<std::string, Entry> table = {
        // User progress: the changed value after the call.
        {"UserProxy.AddCoin",
         {1, 1, "COINS",
          [](const Args& a)
          {
              User().AddCoin(Int(a, 0));
              // Read back from the proxy, so the answer is the balance it holds now and not the
              // amount asked for. The other progress entries follow the same pattern.
              return json(User().Coin());
          }}},
        {"UserProxy.AddCash",
         {1, 1, "CASH",
          [](const Args& a)
          {
              User().AddCash(Number(a, 0));
              return json(User().Cash());
          }}},
        {"UserProxy.AddLevel",
         {1, 1, "LEVELS",
          [](const Args& a)
          {
              User().AddLevel(Int(a, 0));
              return json(User().Level());
          }}},
        {"UserProxy.SetLevel",
         {1, 1, "LEVEL",
          [](const Args& a)
          {
              User().SetLevel(Int(a, 0));
              return json(User().Level());
          }}},
        {"UserProxy.HasUnlockClothes",
         {0, 0, "",
          [](const Args&)
          {
              // Filled by the call through its parameter; it stays 0 if the call does not set it.
              int itemId = 0;
              const bool result = User().HasUnlockClothes(itemId);
              return json{{"result", result}, {"itemId", itemId}};
          }}},
        {"UserProxy.SetUnlockTime",
         {0, 0, "",
          [](const Args&)
          {
              User().SetUnlockTime();
              return json(User().Data().UnlockTimes);
          }}},
        {"UserProxy.ResetUnlockClothes",
         {0, 0, "",
          [](const Args&)
          {
              User().ResetUnlockClothes();
              return json(nullptr);
          }}},
        {"UserProxy.RefreshRankAndTitle",
         {1, 1, "SCORE",
          [](const Args& a)
          {
              User().RefreshRankAndTitle(Int(a, 0));
              return json(User().Rank());
          }}},
        {"UserProxy.GetFakeUserNameList",
         {2, 2, "COUNT START-RANK",
          [](const Args& a)
          {
              // Made an array up front, because a default json is null: an empty name list then
              // answers [] and not null.
              json list = json::array();
              for (const PlayerInfo& info : User().GetFakeUserNameList(Int(a, 0), Int(a, 1)))
                  list.push_back({{"rank", info.rank}, {"pName", info.pName}, {"countryId", info.countryId}});
              return list;
          }}},
        {"UserProxy.HasEnoughtCurrency",
         {2, 2, "CURRENCY COUNT",
          [](const Args& a) { return json(User().HasEnoughtCurrency(Int(a, 0), Number(a, 1))); }}},
        {"UserProxy.UsedClothes",
         {1, 1, "ITEM",
          [](const Args& a)
          {
              User().UsedClothes(Int(a, 0));
              return json(User().hasUsedClothes());
          }}},
        {"UserProxy.GetTitle", {0, 0, "", [](const Args&) { return json(User().GetTitle()); }}},
        {"UserProxy.UserName", {0, 0, "", [](const Args&) { return json(UserProxy::UserName()); }}},
        // Items.
        {"ItemProxy.AddItem",
         {1, 3, "ITEM [COUNT=1] [SAVE=true]",
          [](const Args& a)
          {
              // Both options are parsed before AddItem() is called, so a bad SAVE word stops the
              // command with no item added. "ITEM 3" adds three and saves; "ITEM 3 false" adds
              // three without asking for a save.
              const int count = a.size() > 1 ? Int(a, 1) : 1;
              const bool save = a.size() > 2 ? Flag(a, 2) : true;
              return json(Items().AddItem(Int(a, 0), count, save));
          }}},
        {"ItemProxy.UseItem",
         {1, 2, "ITEM [COUNT=1]",
          [](const Args& a) { return json(Items().UseItem(Int(a, 0), a.size() > 1 ? Int(a, 1) : 1)); }}},
        {"ItemProxy.HasItem", {1, 1, "ITEM", [](const Args& a) { return json(Items().HasItem(Int(a, 0))); }}},
        {"ItemProxy.ItemCount",
         {1, 1, "ITEM", [](const Args& a) { return json(Items().ItemCount(Int(a, 0))); }}},
        // Themes: the theme's record after a change.
        {"ThemeProxy.SelectClothes",
         {2, 2, "ITEM THEME",
          [](const Args& a)
          {
              Themes().SelectClothes(Int(a, 0), Int(a, 1));
              // A theme without a record answers a default-made record here, whereas
              // ThemeProxy.GetSelected answers null for it.
              return json(Themes().GetSelected(Int(a, 1)).value_or(ThemeSelectedClothes{}));
          }}},
        {"ThemeProxy.GetSelected",
         {1, 1, "THEME",
          [](const Args& a)
          {
              const auto selected = Themes().GetSelected(Int(a, 0));
              return selected ? json(*selected) : json(nullptr);
          }}},
        {"ThemeProxy.GetLuckyData",
         {0, 0, "",
          [](const Args&)
          {
              // An array from the start, so no slots reads as [] and not as null.
              json slots = json::array();
              for (const ThemeData& slot : Themes().GetLuckyData())
                  slots.push_back(ThemeSlotJson(slot));
              return slots;
          }}},
        // Shop and attributes.
        {"ShopProxy.LookAdForItem",
         {1, 1, "ITEM",
          [](const Args& a)
          {
              Shop().LookAdForItem(Int(a, 0));
              // Asked for after the call, so the count is the one that the call left behind.
              return json(Shop().GetItemAdCnt(Int(a, 0)));
          }}},
        {"ShopProxy.UnlockDressingObject",
         {1, 1, "ID",
          [](const Args& a)
          {
              Shop().UnlockDressingObject(Int(a, 0));
              // Answers whether the item is owned afterwards, which shows if the unlock took
              // effect.
              return json(Items().HasItem(Int(a, 0)));
          }}},
        {"AttributeProxy.Upgrade",
         {1, 1, "Charm|Score|Mood",
          [](const Args& a)
          {
              const AttributeType attribute = Attribute(a, 0);
              Attributes().Upgrade(attribute);
              return json(Attributes().Data());
          }}},
        // Contests: the contest's record after a change; the offered contest's id or null.
        {"OlymplcProxy.OlympicUnlock",
         {1, 1, "CONTEST",
          [](const Args& a)
          {
              Olympic().OlympicUnlock(Int(a, 0));
              // Looked up after the change, so the answer holds the new state; a contest without a
              // record gives null instead of a dereferenced null pointer. OlympicScore below does
              // the same.
              const OlympicData* record = Olympic().GetOlympicData(Int(a, 0));
              return record ? json(*record) : json(nullptr);
          }}},
        {"OlymplcProxy.OlympicScore",
         {2, 2, "CONTEST MEDAL",
          [](const Args& a)
          {
              Olympic().OlympicScore(Int(a, 0), Int(a, 1));
              const OlympicData* record = Olympic().GetOlympicData(Int(a, 0));
              return record ? json(*record) : json(nullptr);
          }}},
        {"OlymplcProxy.NeedOpenBounce",
         {1, 1, "LEVEL",
          [](const Args& a)
          {
              // A null config means that no contest is offered at this level: result is then false
              // and config null.
              const DROlympicConfig* config = Olympic().NeedOpenBounce(Int(a, 0));
              return json{{"result", config != nullptr},
                          {"config", config ? json(config->Id()) : json(nullptr)}};
          }}},
        {"OlymplcProxy.IsUnlockAll", {0, 0, "", [](const Args&) { return json(Olympic().IsUnlockAll()); }}},
        // The one-item reward popup (form 10103), put in when it closes.
        {"MessageManager.GeneralRewardDialog",
         {2, 3, "ITEM COUNT [SHOWMASK=true]",
          [](const Args& a)
          {
              // The mask argument relies on short-circuiting: with two arguments the size test is
              // already true and Flag() never reads the absent third one. With three, its word
              // decides.
              MessageManager::Instance().GeneralRewardDialog(Int(a, 0), Int(a, 1), true, {}, {},
                                                             a.size() < 3 || Flag(a, 2));
              return json(nullptr);
          }}},
        // The rating prompt as the success dialog offers it: it opens only when its rules allow.
        {"ScoreGuideUI.Show",
         {0, 0, "",
          [](const Args&)
          {
              ScoreGuideUI::Show();
              return json(nullptr);
          }}},
        // The theme spin as the main form opens it before a level: its result starts the level.
        {"LuckSpinUI.Open",
         {0, 0, "",
          [](const Args&)
          {
              Framework::UIComponent* ui = UIExtension::GetUIComponent();
              if (!ui)
                  throw CallError{"there is no UI service"};
              // The callback captures nothing and finds the level and its main form when it is
              // called, because the scene may have changed since the form was opened. If either is
              // gone, the spin's result starts no level.
              auto data = LuckyData::Create(
                  [](bool isDoubleHeart)
                  {
                      if (PlayerManager* level = PlayerManager::Instance(); level && level->MainForm())
                          level->MainForm()->BeginGame(isDoubleHeart);
                  });
              // Null when OpenUIForm() gives no serial, so the console can tell that no form was
              // opened.
              const auto serial = UIExtension::OpenUIForm(*ui, UIFormType::LuckySpinUI, std::any(data));
              return serial ? json(*serial) : json(nullptr);
          }}},
        // The running level: the level's state after the call (see the console's `level`).
        {"PlayerManager.IsDoubleHeart",
         {0, 0, "", [](const Args&) { return json(Level().IsDoubleHeart()); }}},
        {"PlayerManager.StartGame",
         {1, 1, "SPEED",
          [](const Args& a)
          {
              const double speed = Number(a, 0);
              // Number() lets "nan" and "inf" through, and nan <= 0 is false, so the sign test
              // alone would hand a nan speed to the level.
              if (!std::isfinite(speed) || speed <= 0)
                  throw CallError{"SPEED must be a number above 0"};
              Level().StartGame(static_cast<float>(speed));
              return LevelJson();
          }}},
        {"PlayerManager.SelectGameProp",
         {1, 1, "PROP",
          [](const Args& a)
          {
              // Fetched before the prop is looked up: with no level loaded the error speaks of the
              // missing scene, whatever the id.
              PlayerManager& level = Level();
              level.SelectGameProp(TableRow<DRGameProp>(Int(a, 0), "attack prop"));
              return LevelJson();
          }}},
        {"PlayerManager.SwitchLevel",
         {2, 2, "NEWLEVEL THEME(-1: the level's own)",
          [](const Args& a)
          {
              PlayerManager& level = Level();
              // The arguments are converted before the level is entered, so a bad flag or an
              // unknown theme throws with the level untouched. "true -1" asks for a new level with
              // the theme left to the level.
              level.SwitchLevel(Flag(a, 0), ThemeArg(a, 1));
              return LevelJson();
          }}},
        {"PlayerManager.SwitchOlympic",
         {2, 2, "CONTEST THEME",
          [](const Args& a)
          {
              PlayerManager& level = Level();
              // The lookup makes sure that the contest exists before the level is switched; an
              // unknown id throws here.
              const int contest = TableRow<DROlympicConfig>(Int(a, 0), "contest").Id();
              level.SwitchOlympic(contest, ThemeArg(a, 1));
              return LevelJson();
          }}},
        {"PlayerManager.SkipToNextLevel",
         {0, 1, "[TIMEOVER=false]",
          [](const Args& a)
          {
              // The empty list is tested first, since Flag() may only read an argument that is
              // present.
              Level().SkipToNextLevel(a.empty() ? false : Flag(a, 0));
              return LevelJson();
          }}},
        // The success flow after a won (COIN, true) or skipped (0, false) level: true when the
        // clothes-unlock path was taken.
        {"SuccessDialog.CheckOpenSuccessForm",
         {2, 2, "COIN SHOWSUCCESS",
          [](const Args& a)
          {
              const double coin = Number(a, 0);
              // Only "inf" and "nan" are refused. Zero has to pass, unlike for SPEED, because a
              // skipped level is reported with 0 coins.
              if (!std::isfinite(coin))
                  throw CallError{"COIN must be a number"};
              return json(SuccessDialog::CheckOpenSuccessForm(static_cast<float>(coin), Flag(a, 1)));
          }}},
        // Ads and user layers.
        {"AdProxy.AdIndex", {0, 0, "", [](const Args&) { return json(Ads().AdIndex()); }}},
        {"UserLayerManager.UserGrade",
         {0, 0, "", [](const Args&) { return json(GradeName(UserLayerManager::Instance().UserGrade())); }}},
        {"UserLayerManager.UserLayerName",
         {0, 0, "", [](const Args&) { return json(UserLayerManager::Instance().UserLayerName()); }}},
    };
    return table;
}
}  // namespace

// Copies one proxy's model into result as JSON, then narrows it to a single member if one is
// named. A proxy that is not registered yet arrives as a CallError and becomes false with its
// message. After false, result may still hold the whole model, so callers have to go by the return
// value.
bool State(const std::string& name, const std::string& member, json& result, std::string& error)
{
    try
    {
        if (name == "item")
            result = Items().Data();
        else if (name == "user")
        {
            UserProxy& user = User();
            result = user.Data();
            // The titles are computed by the proxy's getters and added to the copy only. This
            // happens before the member check, so "titles" can be asked for like any stored
            // member.
            result["titles"] = {{"GetTitle", user.GetTitle()},
                                {"GetNextTitle", user.GetNextTitle()},
                                {"GetLastTitle", user.GetLastTitle()}};
        }
        else if (name == "theme")
            result = Themes().Data();
        else if (name == "shop")
            result = Shop().Data();
        else if (name == "attribute")
            result = Attributes().Data();
        else if (name == "olympic")
            result = Olympic().Data();
        else if (name == "ad")
            result = Ads().Data();
        else
        {
            error = "state takes one of: item user theme shop attribute olympic ad";
            return false;
        }
        if (member.empty())
            return true;
        if (!result.contains(member))
        {
            error = "the " + name + " model has no member '" + member + "'";
            return false;
        }
        // The member lives inside result, so it is copied into a temporary before result is
        // overwritten.
        result = json(result[member]);
        return true;
    }
    catch (const CallError& failure)
    {
        error = failure.message;
        return false;
    }
}

// Runs one operation in three steps: find the name, check the argument count, then run the entry.
// The first two fail before anything in the game is touched. A CallError from the entry becomes
// the error text; other exceptions pass on to the caller.
bool Call(const std::string& name, const Args& args, json& result, std::string& error)
{
    const auto found = Table().find(name);
    if (found == Table().end())
    {
        error = "unknown operation '" + name + "' (known: ";
        // Names are unique, so comparing with the first one leaves out the space before that one
        // alone.
        for (const std::string& known : Names())
            error += (known == Names().front() ? "" : " ") + known;
        error += ")";
        return false;
    }
    const Entry& entry = found->second;
    if (args.size() < entry.minArgs || args.size() > entry.maxArgs)
    {
        // Answers the correct form of the command. ItemProxy.AddItem without arguments gives "call
        // ItemProxy.AddItem ITEM [COUNT=1] [SAVE=true]"; an operation with an empty usage gets no
        // trailing space.
        error = "call " + name + (entry.usage[0] ? std::string(" ") + entry.usage : std::string());
        return false;
    }
    try
    {
        result = entry.run(args);
        return true;
    }
    catch (const CallError& failure)
    {
        error = failure.message;
        return false;
    }
}

// Lists the operations in the map's order, sorted by name, so AdProxy.AdIndex comes first however
// the entries are arranged above.
std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table())
        names.push_back(name);
    return names;
}

}  // namespace Mirova::ConsoleCalls
