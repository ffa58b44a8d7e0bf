// UserProxy: progress, currencies, selections, the step-by-step unlock, rank and title, the worn
// list and the shop catalogue.
#include "state/UserProxy.h"

#include <algorithm>
#include <any>
#include <cfloat>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "data/rows/DRItem.h"
#include "data/rows/DRUnlockSequence.h"
#include "data/rows/DRUnlockSilently.h"
#include "platform/engine/Log.h"
#include "platform/framework/SettingComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameConstants.h"
#include "shop/ShopItemData.h"
#include "state/ItemProxy.h"
#include "state/ModelNumbers.h"
#include "state/StateLookups.h"
#include "state/ThemeProxy.h"

namespace Mirova
{

namespace
{

constexpr std::string_view kWho = "UserProxy";
constexpr std::string_view kDefaultUserName = "Me";

// Rank gains by rank band: {lowest rank, highest rank, surprise gain range, usual gain range}.
struct RankBand
{
    int lowRank;
    int highRank;
    int surpriseMin, surpriseMax;
    int usualMin, usualMax;
};
// The bands join without gap or overlap from 5 to 15000, both ends included, so at most one
// matches. A rank outside them, such as 4, finds no band and gains nothing.
constexpr RankBand kRankBands[] = {
    {5001, 15000, 500, 2000, 50, 100}, {1001, 5000, 300, 400, 20, 50}, {501, 1000, 30, 70, 10, 20},
    {201, 500, 10, 40, 5, 8},          {51, 200, 5, 15, 1, 2},         {5, 50, 0, 0, 0, 1},
};

// A random gain in [low, high]; no draw when the range holds one value.
int DrawGain(int low, int high)
{
    return low == high ? low : StateLookups::RandomInclusive(low, high);
}

}  // namespace

// The base is told not to save a new model by itself, so that the configured coins are in place
// before the first save.
UserProxy::UserProxy(Engine::SettingsStore* settings)
    : ModelProxy<UserModel>(std::string(kProxyName), SaveNewModel::No, settings)
{
    // A player whose progress was loaded skips all of this, so the starting coins are given only
    // with a fresh model.
    if (!LoadedFromStore())
    {
        Data() = UserModel{};
        Data().Level = 1;
        Data().Coin = StateLookups::ConfigInt(Constant::Config::DefaultCoin, 0);
        m_IsNewUser = true;
        Save();
    }
}

// The steps depend on their order. The catalogue needs the shop table, and ReadUsedClothes may
// replace SelectingBody, so the body row is looked up after it. HandleUpgradeUser comes last, so
// on a first start the items it grants are not yet owned when the worn list is filled from the
// owned items.
void UserProxy::OnRegister()
{
    m_ShopDataTable = StateLookups::Table<DRShop>(kWho);
    m_BodyPartsTable = StateLookups::Table<DRBodyParts>(kWho);
    m_AllThemes = StateLookups::Table<DRTheme>(kWho);

    BuildShopCatalogue();
    ReadUsedClothes();

    m_SelectingBodyData = nullptr;
    if (m_BodyPartsTable != nullptr)
        m_SelectingBodyData = m_BodyPartsTable->GetDataRow(
            [this](const DRBodyParts& row) { return row.BelongItem == Data().SelectingBody; });
    if (m_SelectingBodyData == nullptr)
        Engine::Log::Warning(
            fmt::format("UserProxy: no body-part row belongs to the selected body {}", Data().SelectingBody));

    // Each list is emptied before its table is looked up, so a missing table leaves an empty list.
    // TitleAt and GetFakeUserNameList test for that; rows of an earlier registration do not
    // linger.
    m_TitleList.clear();
    if (const auto* titles = StateLookups::Table<DRTitle>(kWho))
        m_TitleList = titles->GetAllDataRows();
    m_UserNameList.clear();
    if (const auto* names = StateLookups::Table<DRFakeUserName>(kWho))
        m_UserNameList = names->GetAllDataRows();
    m_BodyList.clear();
    if (const auto* bodies = StateLookups::Table<DRBody>(kWho))
        m_BodyList = bodies->GetAllDataRows();

    HandleUpgradeUser();
}

// Entries in the order of the shop rows sorted by Order, then Id: an unthemed row is an entry of
// its own; the rows of one theme share the entry made by the first of them.
void UserProxy::BuildShopCatalogue()
{
    // Emptied before the table check, so without a shop table the catalogue is empty, not stale.
    m_ShopList.clear();
    m_ShopListMap.clear();
    m_ItemThemeMapping.clear();
    if (m_ShopDataTable == nullptr)
        return;

    // Sorts a separate vector of row pointers, which leaves the table's own order alone. Comparing
    // Id on equal Order makes the result repeatable, since std::sort does not keep equal elements
    // in place.
    std::vector<const DRShop*> rows = m_ShopDataTable->GetAllDataRows();
    std::sort(rows.begin(), rows.end(),
              [](const DRShop* a, const DRShop* b)
              { return a->Order != b->Order ? a->Order < b->Order : a->Id() < b->Id(); });

    // Borrowed pointers into the entries that m_ShopList owns. They stay valid while that vector
    // grows, because growth moves the shared pointers and not the entries.
    std::unordered_map<int, ShopItemData*> byTheme;
    for (const DRShop* row : rows)
    {
        // Recorded for each row, with -1 for an unthemed one. UnlockClothesSilently later uses
        // this map to find the theme of a granted item.
        m_ItemThemeMapping[row->Id()] = row->BelongTheme;
        if (row->BelongTheme != -1)
        {
            auto found = byTheme.find(row->BelongTheme);
            if (found != byTheme.end())
            {
                // The entry keeps the place and type of its first row. Sorted rows with themes -1,
                // 7, -1, 7 give three entries, the second holding two rows.
                found->second->shopItems.push_back(row);
                continue;
            }
        }
        auto entry = std::make_shared<ShopItemData>(row->BelongTheme, static_cast<ItemType>(row->Type));
        entry->shopItems.push_back(row);
        // The raw pointer has to be taken before the move below, which leaves entry empty.
        if (row->BelongTheme != -1)
            byTheme.emplace(row->BelongTheme, entry.get());
        m_ShopList.push_back(std::move(entry));
    }
    // The map shares the entries with m_ShopList, and within each type they keep the sorted order.
    for (const std::shared_ptr<ShopItemData>& entry : m_ShopList)
        m_ShopListMap[entry->shopItemType].push_back(entry);
}

// Returns a reference, so a type without entries gets a shared empty list instead of a temporary.
// The reference for a known type must not be held across BuildShopCatalogue, which clears the map.
const UserProxy::ShopEntries& UserProxy::GetShopItemDataByType(ItemType itemType) const
{
    static const ShopEntries kNone;
    auto found = m_ShopListMap.find(itemType);
    return found == m_ShopListMap.end() ? kNone : found->second;
}

// Gives the first match in catalogue order, or null when no entry has the theme.
std::shared_ptr<ShopItemData> UserProxy::GetShopItemByTheme(int theme) const
{
    for (const std::shared_ptr<ShopItemData>& entry : m_ShopList)
        if (entry->theme == theme)
            return entry;
    return nullptr;
}

// The worn list: absent (or empty) the first time, when it starts as everything owned and the
// five starting selections are taken from the configuration.
void UserProxy::ReadUsedClothes()
{
    const std::string key(Constant::ConstValue::KEY_HAS_USED_CLOTHES);
    Engine::SettingsStore* settings = Settings();
    // The kind separates a value that was never written from one of the wrong kind: the first
    // means a new list, the second a damaged one. No settings store counts as never written.
    const Engine::SettingKind kind = settings ? settings->GetKind(key) : Engine::SettingKind::None;
    const std::string text = kind == Engine::SettingKind::String ? settings->GetString(key) : std::string();
    if (kind == Engine::SettingKind::None || (kind == Engine::SettingKind::String && text.empty()))
    {
        InitSelectingClothes();
        return;
    }

    if (kind == Engine::SettingKind::String)
    {
        // Text that is not JSON and JSON of the wrong shape both throw here. The assignment
        // happens only after a full conversion, so the empty handler simply falls through to the
        // rebuild.
        try
        {
            m_UsedClothes = nlohmann::json::parse(text).get<UsedClothesData>();
            return;
        }
        catch (const nlohmann::json::exception&)
        {
        }
    }
    // A damaged list: keep its text aside and rebuild the list from what is owned; the player's
    // selections are not touched (they are not new).
    KeepDamagedValue(key);
    // Has to follow KeepDamagedValue, because WriteUsedClothes below overwrites the damaged value
    // under the same key.
    m_UsedClothes = UsedClothesData{};
    if (auto items = StateLookups::Proxy<ItemProxy>(kWho))
        if (const auto* table = StateLookups::Table<DRItem>(kWho))
            for (const DRItem& row : *table)
                if (items->HasItem(row.Id()))
                    m_UsedClothes.usedList.push_back(row.Id());
    WriteUsedClothes();
    Save();
}

void UserProxy::KeepDamagedValue(const std::string& key)
{
    // Used without a null check: the caller gets here only when the key has a kind, which needs a
    // settings store.
    Engine::SettingsStore* settings = Settings();
    std::string text;
    // The damaged value may be a stored object instead of text, so it is dumped to one line. The
    // replace handler turns invalid UTF-8 into replacement characters, where the default would
    // throw and stop the rebuild.
    if (auto object = settings->GetObject(key))
        text = object->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    else
        text = settings->GetString(key);
    // There is one such copy per key, so a later damaged value replaces the one kept before.
    settings->SetString(key + ".damaged", text);
    Engine::Log::Error(
        fmt::format("UserProxy: setting {} does not read as a worn list; it is rebuilt from "
                    "the owned items. The old text is kept under setting {}.damaged: {}",
                    key, key, text));
}

// Starts the list from the items owned at this moment, so what the player already has counts as
// worn.
void UserProxy::InitSelectingClothes()
{
    m_UsedClothes = UsedClothesData{};
    if (auto items = StateLookups::Proxy<ItemProxy>(kWho))
        if (const auto* table = StateLookups::Table<DRItem>(kWho))
            for (const DRItem& row : *table)
                if (items->HasItem(row.Id()))
                    m_UsedClothes.usedList.push_back(row.Id());

    // Each lookup passes the current selection as its fallback. SelectingAni is not configured
    // here and keeps its value.
    UserModel& model = Data();
    model.SelectingSkin = StateLookups::ConfigInt(Constant::Config::DefaultSkinItem, model.SelectingSkin);
    model.SelectingBody = StateLookups::ConfigInt(Constant::Config::DefaultBodyItem, model.SelectingBody);
    model.SelectingEyebrow =
        StateLookups::ConfigInt(Constant::Config::DefaultEyebrowItem, model.SelectingEyebrow);
    model.SelectingHair = StateLookups::ConfigInt(Constant::Config::DefaultHairItem, model.SelectingHair);
    model.SelectingEye = StateLookups::ConfigInt(Constant::Config::DefaultEyeItem, model.SelectingEye);
    WriteUsedClothes();
    Save();
}

void UserProxy::WriteUsedClothes()
{
    // Without a settings store the list lives in memory only, and HasUsedClothes still answers
    // from it.
    if (Settings() == nullptr)
        return;
    Settings()->SetString(Constant::ConstValue::KEY_HAS_USED_CLOTHES, nlohmann::json(m_UsedClothes).dump());
}

// Checks before adding, so wearing an item twice keeps one entry; the list is written out in
// either case.
void UserProxy::UsedClothes(int item)
{
    if (!HasUsedClothes(item))
        m_UsedClothes.usedList.push_back(item);
    WriteUsedClothes();
}

bool UserProxy::HasUsedClothes(int item) const
{
    const std::vector<int>& list = m_UsedClothes.usedList;
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Catches up on each row at or below the current level, including levels that were jumped over.
// The ownership test lets it run at each registration without granting an item twice.
void UserProxy::HandleUpgradeUser()
{
    const auto* table = StateLookups::Table<DRUnlockSilently>(kWho);
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    if (table == nullptr || !items)
        return;
    for (const DRUnlockSilently& row : *table)
        if (row.UnlockLevel <= Data().Level && !items->HasItem(row.Item))
            items->AddItem(row.Item, 1, true);
}

// Looks only at the row for exactly the current level. AddLevel(3) at level 3 checks level 6
// alone; items of levels 4 and 5 wait for HandleUpgradeUser at the next registration. It selects
// the granted item in its theme as well, which HandleUpgradeUser does not.
void UserProxy::UnlockClothesSilently()
{
    const auto* table = StateLookups::Table<DRUnlockSilently>(kWho);
    if (table == nullptr)
        return;
    const DRUnlockSilently* row =
        table->GetDataRow([this](const DRUnlockSilently& r) { return r.UnlockLevel == Data().Level; });
    if (row == nullptr)
        return;
    if (auto items = StateLookups::Proxy<ItemProxy>(kWho))
        items->AddItem(row->Item, 1, true);
    // The map is filled by BuildShopCatalogue, so before OnRegister no item is found here.
    auto theme = m_ItemThemeMapping.find(row->Item);
    if (theme == m_ItemThemeMapping.end())
    {
        Engine::Log::Error(
            fmt::format("UserProxy: silent unlock item {} of level {} has no shop row; it is "
                        "granted but not selected in a theme",
                        row->Item, Data().Level));
        return;
    }
    if (auto themes = StateLookups::Proxy<ThemeProxy>(kWho))
        themes->SelectClothes(row->Item, theme->second);
}

// Currencies -----------------------------------------------------------------------------

void UserProxy::AddCoin(int coin)
{
    const int before = Data().Coin;
    // Added as long long so that the sum cannot overflow before it is clamped. With 10 coins,
    // AddCoin(-25) leaves 0 and the event carries {10, 0}; whether a price can be paid is for
    // HasEnoughtCurrency to tell beforehand.
    const long long sum = static_cast<long long>(before) + coin;
    Data().Coin = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    Save();
    // Sent after the save, with the total before and after.
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange,
                                         {std::any(std::vector<int>{before, Data().Coin})});
}

void UserProxy::AddCash(double cash)
{
    // A NaN would pass through the clamp, since comparisons with it are false, and would then
    // spoil each later sum. Infinities need no such test: they clamp to 0 or FLT_MAX.
    if (std::isnan(cash))
    {
        Engine::Log::Error(
            "UserProxy: AddCash was given a value that is not a number; the cash is unchanged");
        return;
    }
    Data().Cash = std::clamp(Data().Cash + cash, 0.0, static_cast<double>(FLT_MAX));
    Save();
    // The argument here is the currency id, while AddCoin sends a vector of two totals under the
    // same event. A listener has to check which type it holds.
    EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange, {std::any(ItemPropId::Cash)});
}

bool UserProxy::HasEnoughtCurrency(int currencyId, double count) const
{
    // Something free is affordable in any currency, even an id that is neither cash nor coin; such
    // an id fails for a positive count.
    if (count <= 0)
        return true;
    if (currencyId == ItemPropId::Cash)
        return Data().Cash >= count;
    if (currencyId == ItemPropId::Coin)
        return Data().Coin >= count;
    return false;
}

// Level ----------------------------------------------------------------------------------

void UserProxy::AddLevel(int level)
{
    // Widened before adding, so that LevelWithin sees the true sum and not an overflowed one.
    const long long wanted = static_cast<long long>(Data().Level) + level;
    Data().Level = LevelWithin(wanted, "AddLevel");
    // Must follow the level change, because it looks up the row by Data().Level.
    UnlockClothesSilently();
    EventManager::Instance().NotifyEvent(Constant::Event::LevelChange, {std::any(3)});
    Save();
}

// Grants the silent unlock as AddLevel does, but sends no LevelChange event.
void UserProxy::SetLevel(int level)
{
    Data().Level = LevelWithin(level, "SetLevel");
    UnlockClothesSilently();
    Save();
}

// Returns the level to store and warns when it had to change it. At level 4, AddLevel(-10) asks
// for -6 and gets 1. The operation name serves only the log.
int UserProxy::LevelWithin(long long level, std::string_view operation) const
{
    const int kept =
        static_cast<int>(std::clamp<long long>(level, UserModel::kMinLevel, UserModel::kMaxLevel));
    if (kept != level)
        Engine::Log::Warning(
            fmt::format("UserProxy: {0} would make the level {1}; it stays within {2}..{3} at {4}", operation,
                        level, UserModel::kMinLevel, UserModel::kMaxLevel, kept));
    return kept;
}

// Selections -----------------------------------------------------------------------------

void UserProxy::StoreSelection(int UserModel::*selection, int id)
{
    Data().*selection = id;
    Save();
}

void UserProxy::SetSelectingSkin(int itemId)
{
    StoreSelection(&UserModel::SelectingSkin, itemId);
}

void UserProxy::SetSelectingBody(int itemId)
{
    StoreSelection(&UserModel::SelectingBody, itemId);
}

void UserProxy::SetSelectingAni(int propId)
{
    StoreSelection(&UserModel::SelectingAni, propId);
}

void UserProxy::SetSelectingEyebrow(int itemId)
{
    StoreSelection(&UserModel::SelectingEyebrow, itemId);
}

void UserProxy::SetSelectingHair(int itemId)
{
    StoreSelection(&UserModel::SelectingHair, itemId);
}

void UserProxy::SetSelectingEye(int itemId)
{
    StoreSelection(&UserModel::SelectingEye, itemId);
}

// Goes from the selected hair's shop row to its asset id. A missing row or a missing shop table
// gives 0, so callers must be ready for it.
int UserProxy::HairBodyId() const
{
    const DRShop* row = m_ShopDataTable ? m_ShopDataTable->GetDataRow(Data().SelectingHair) : nullptr;
    if (row == nullptr)
    {
        Engine::Log::Error(
            fmt::format("UserProxy: the selected hair {} has no shop row", Data().SelectingHair));
        return 0;
    }
    return row->D3ClothesAssetId;
}

// Step-by-step unlock --------------------------------------------------------------------

bool UserProxy::HasUnlockClothes(int& itemId)
{
    // Set first, so each false return leaves -1 in the caller's variable.
    itemId = -1;
    const auto* table = StateLookups::Table<DRUnlockSequence>(kWho);
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    if (table == nullptr || !items)
        return false;
    // The Theme column is used as an item id here, both for the ownership test and as the result.
    const DRUnlockSequence* next =
        table->GetDataRow([&items](const DRUnlockSequence& row) { return !items->HasItem(row.Theme); });
    if (next == nullptr)
        return false;
    itemId = next->Theme;
    Data().UnlockingClothesId = next->Theme;
    Data().UnlockTimes = 0;
    Data().TotalUnlockTimes = next->TotalUnlockTimes;
    Save();
    return true;
}

// Clears the current item and its step count; TotalUnlockTimes keeps its value until
// HasUnlockClothes picks the next row.
void UserProxy::ResetUnlockClothes()
{
    Data().UnlockingClothesId = 0;
    Data().UnlockTimes = 0;
    Save();
}

// Counts one step and stops at the int's upper end. It does not compare the count with
// TotalUnlockTimes or grant anything.
void UserProxy::SetUnlockTime()
{
    Data().UnlockTimes = ModelNumbers::AddWithin(Data().UnlockTimes, 1);
    Save();
}

// Rank and title -------------------------------------------------------------------------

void UserProxy::RefreshRankAndTitle(int score)
{
    UserRankData& rank = Data().Rank;
    const int level = Data().Level;
    // Place of the level in a cycle of five: level 1 gives 0, level 2 gives 1, level 5 gives 4 and
    // level 6 gives 0 again. The second remainder keeps the result within 0 to 4 even for a level
    // below 1.
    const int a = ((level - 1) % 5 + 5) % 5;

    // Stored counts may sit at the int's ends: every sum stays within it.
    rank.currentTitleProgress = ModelNumbers::AddWithin(rank.currentTitleProgress, 1);
    // The old score and rank are copied before either is changed below, so both states are there
    // to compare afterwards.
    rank.lastTotalScore = rank.totalScore;
    rank.lastRank = rank.currentRank;
    rank.totalScore = ModelNumbers::AddWithin(rank.totalScore, score);

    const std::string surpriseKey(Constant::ConstValue::KEY_SURPRISE_RANK);
    // Levels 2, 7, 12 and so on draw which place of the cycle gets the surprise gain. The setting
    // keeps that choice for the four levels after it: a draw of 3 at level 2 makes level 4 the
    // surprise.
    if (a == 1 && Settings() != nullptr)
        Settings()->SetInt(surpriseKey, StateLookups::RandomInclusive(0, 4));
    // Read after the draw, so the drawing level can itself be the surprise. With nothing stored
    // the place is 0, which makes level 1 a surprise.
    const bool surprise = a == (Settings() ? Settings()->GetInt(surpriseKey, 0) : 0);

    int gain = 0;
    // A smaller rank is better, so the gain is subtracted below. Rank 300 with a usual gain of 5
    // to 8 moves to somewhere from 295 to 292.
    for (const RankBand& band : kRankBands)
        if (rank.currentRank >= band.lowRank && rank.currentRank <= band.highRank)
        {
            gain = surprise ? DrawGain(band.surpriseMin, band.surpriseMax)
                            : DrawGain(band.usualMin, band.usualMax);
            break;
        }
    // The rank never goes below 4 (a stored rank under 4 comes back up to it).
    rank.currentRank = rank.currentRank - gain <= 3 ? 4 : rank.currentRank - gain;

    // The title moves on at levels 1, 3, 6, 11 and so on. The total set at level 3 is the 3 levels
    // up to 6, and from level 6 it is the 5 levels up to the next change.
    if (level == 3 || a == 0)
    {
        rank.currentTitleProgress = 0;
        rank.totalTitleProgress = level == 3 ? 3 : 5;
        rank.currentTitleIndex = ModelNumbers::AddWithin(rank.currentTitleIndex, 1);
    }
    Save();
}

// The title for index k is the row at k mod n, except that a multiple of n past the first cycle
// shows the second title (the first is shown only at the very start); kept within the table.
std::string UserProxy::TitleAt(long long index) const
{
    const long long n = static_cast<long long>(m_TitleList.size());
    if (n == 0)
    {
        Engine::Log::Error("UserProxy: the title table is empty; no title to show");
        return {};
    }
    // With 10 titles, index 3 and index 13 both give row 3, while 10 and 20 give row 1 instead of
    // row 0.
    long long position = index % n;
    if (position == 0)
        position = index >= n ? 1 : 0;
    // Covers two cases: index -1 from GetLastTitle leaves a negative remainder, and a one-row
    // table has no row 1. Both end at row 0.
    position = std::clamp<long long>(position, 0, n - 1);
    return StateLookups::Localized(m_TitleList[static_cast<std::size_t>(position)]->LocalizationKey);
}

std::string UserProxy::GetTitle() const
{
    return TitleAt(Data().Rank.currentTitleIndex);
}

std::string UserProxy::GetNextTitle() const
{
    // Widened before adding, since the stored index may already be at the int's upper end.
    return TitleAt(static_cast<long long>(Data().Rank.currentTitleIndex) + 1);
}

std::string UserProxy::GetLastTitle() const
{
    return TitleAt(static_cast<long long>(Data().Rank.currentTitleIndex) - 1);
}

// Draws all the name indices first, then builds one player for each, with ranks running up from
// startRank.
std::vector<PlayerInfo> UserProxy::GetFakeUserNameList(int count, int startRank) const
{
    std::vector<PlayerInfo> players;
    if (count <= 0)
        return players;
    const int names = static_cast<int>(m_UserNameList.size());
    if (names == 0)
    {
        Engine::Log::Error("UserProxy: the fake user name table is empty; no rivals are generated");
        return players;
    }

    // A name is not repeated within the draws just before it: five of them, or as many as the
    // table can avoid (a table of n names can avoid the n - 1 before).
    const int window = std::min(5, names - 1);
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j)
    {
        const auto recent = [&indices, window](int candidate)
        {
            // First of the last window draws: with 8 indices drawn and a window of 5, the search
            // starts at position 3. With a single name the window is 0 and nothing is searched.
            const std::size_t from = indices.size() > static_cast<std::size_t>(window)
                                         ? indices.size() - static_cast<std::size_t>(window)
                                         : 0;
            return std::find(indices.begin() + static_cast<std::ptrdiff_t>(from), indices.end(), candidate) !=
                   indices.end();
        };
        int index = StateLookups::RandomRange(0, names);
        // Ends because the window is smaller than the table: with 3 names it covers 2, so at least
        // one name is always free to draw.
        while (recent(index))
            index = StateLookups::RandomRange(0, names);
        indices.push_back(index);
    }

    players.reserve(indices.size());
    for (int j = 0; j < count; ++j)
    {
        PlayerInfo info;
        info.pName = m_UserNameList[static_cast<std::size_t>(indices[static_cast<std::size_t>(j)])]->Name;
        info.countryId = StateLookups::RandomInclusive(0, 23);
        // Consecutive: startRank 20 and a count of 3 give ranks 20, 21 and 22.
        info.rank = startRank + j;
        players.push_back(std::move(info));
    }
    return players;
}

// The name is not part of the saved model; it has its own setting, reached through GameEntry and
// not through Settings().
std::string UserProxy::UserName()
{
    if (GameEntry::Setting == nullptr)
    {
        Engine::Log::Error("UserProxy: there is no settings service; the user name is the default");
        return std::string(kDefaultUserName);
    }
    return GameEntry::Setting->Store().GetString(Constant::Setting::UserNameKey, kDefaultUserName);
}

void UserProxy::SetUserName(std::string_view name)
{
    if (GameEntry::Setting == nullptr)
    {
        Engine::Log::Error("UserProxy: there is no settings service; the user name is not stored");
        return;
    }
    GameEntry::Setting->Store().SetString(Constant::Setting::UserNameKey, name);
    // Saves the store right away, so the new name does not wait for a later save of the progress.
    GameEntry::Setting->Store().Save();
}

}  // namespace Mirova
