// ThemeProxy: per-theme outfit choices and the lucky spin's theme slots.
#include "state/ThemeProxy.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/rows/DRBodyParts.h"
#include "data/rows/DRItem.h"
#include "gameplay/ThemeRotation.h"
#include "platform/engine/Log.h"
#include "shell/Enums.h"
#include "state/ItemProxy.h"
#include "state/StateLookups.h"
#include "state/UserProxy.h"
#include "util/CUtilityMath.h"

namespace Mirova
{

namespace
{

// Remembers an outfit per theme and draws the lucky spin's slots. The records sit in a saved
// vector, and m_RecordByTheme maps a theme id to a position in it, so code that appends a record
// must add its index entry too. Records are appended or edited in place here, which keeps the
// positions valid. OnRegister fetches the theme tables, and until then GetLuckyData returns an
// empty list.
constexpr std::string_view kWho = "ThemeProxy";
constexpr int kLuckyThemes = 4;

}  // namespace

ThemeProxy::ThemeProxy(Engine::SettingsStore* settings)
    : ModelProxy<ThemeModel>(std::string(kProxyName), SaveNewModel::No, settings)
{
    // Indexing here lets lookups find the stored records before OnRegister runs.
    IndexRecords();
    Save();
}

void ThemeProxy::IndexRecords()
{
    // The index holds positions rather than pointers, because appending to the vector may move its
    // records.
    m_RecordByTheme.clear();
    const std::vector<ThemeSelectedClothes>& records = Data().SelectedClothes1;
    for (std::size_t i = 0; i < records.size(); ++i)
        m_RecordByTheme.try_emplace(records[i].themeId, i);  // the first record of a theme wins
}

void ThemeProxy::OnRegister()
{
    m_ThemeTables = StateLookups::Table<DRTheme>(kWho);
    m_ThemeNamesTables = StateLookups::Table<DRThemeNames>(kWho);
    IndexRecords();

    const auto* bodyParts = StateLookups::Table<DRBodyParts>(kWho);
    const auto* itemTable = StateLookups::Table<DRItem>(kWho);
    auto items = StateLookups::Proxy<ItemProxy>(kWho);
    // All three are needed to tell which clothes are owned. If one is missing, the stored choices
    // stay as they are.
    if (bodyParts != nullptr && itemTable != nullptr && items)
    {
        for (const DRBodyParts& part : *bodyParts)
        {
            const DRItem* item = itemTable->GetDataRow(part.BelongItem);
            if (item == nullptr || item->Type != static_cast<int>(ItemType::Clothes) ||
                !items->HasItem(item->Id()))
                continue;
            // Leaves a stored choice alone, even a cleared one. It also makes the first owned
            // piece win: items 10 and 11, both for theme 3, give only {3, 10}.
            if (m_RecordByTheme.contains(part.Theme))
                continue;
            Data().SelectedClothes1.push_back(ThemeSelectedClothes{part.Theme, part.BelongItem});
            // Read after the push, so size - 1 is the position of the new record.
            m_RecordByTheme.emplace(part.Theme, Data().SelectedClothes1.size() - 1);
        }
    }
    Save();
}

const ThemeSelectedClothes* ThemeProxy::FindRecord(int themeId) const
{
    auto found = m_RecordByTheme.find(themeId);
    // The pointer leads into the vector and may dangle once a record is appended, which is why
    // GetSelected hands out a copy.
    return found == m_RecordByTheme.end() ? nullptr : &Data().SelectedClothes1[found->second];
}

void ThemeProxy::SelectClothes(int item, int theme)
{
    auto found = m_RecordByTheme.find(theme);
    if (found != m_RecordByTheme.end())
        Data().SelectedClothes1[found->second].clothId = item;
    else
    {
        Data().SelectedClothes1.push_back(ThemeSelectedClothes{theme, item});
        m_RecordByTheme.emplace(theme, Data().SelectedClothes1.size() - 1);
    }
    Save();
}

std::optional<ThemeSelectedClothes> ThemeProxy::GetSelected(int themeId) const
{
    const ThemeSelectedClothes* record = FindRecord(themeId);
    return record ? std::optional<ThemeSelectedClothes>(*record) : std::nullopt;
}

bool ThemeProxy::IsSelectingClothes(int item, int theme) const
{
    const ThemeSelectedClothes* record = FindRecord(theme);
    return record != nullptr && record->clothId == item;
}

bool ThemeProxy::hasSelectingInTheme(int theme) const
{
    const ThemeSelectedClothes* record = FindRecord(theme);
    // Finding a record is not enough, since a cleared one stays in the list with -1.
    return record != nullptr && record->clothId > 0;
}

void ThemeProxy::ClearThemeTag(int themeId)
{
    auto found = m_RecordByTheme.find(themeId);
    if (found == m_RecordByTheme.end())
    {
        Engine::Log::Warning(fmt::format("ThemeProxy: theme {} has no chosen outfit to clear", themeId));
        return;
    }
    // The record is kept, not erased: erasing would shift the positions held in the index, and
    // OnRegister would again pick an outfit for the theme.
    Data().SelectedClothes1[found->second].clothId = -1;
    Save();
}

std::vector<ThemeData> ThemeProxy::GetLuckyData() const
{
    std::vector<ThemeData> slots;
    if (m_ThemeTables == nullptr || m_ThemeNamesTables == nullptr || m_ThemeTables->Count() == 0)
    {
        Engine::Log::Error("ThemeProxy: there are no themes for the lucky spin");
        return slots;
    }
    // Level 1 stands in when there is no user proxy.
    int level = 1;
    if (auto user = StateLookups::Proxy<UserProxy>(kWho))
        level = user->Level();

    // This is the pool to draw from; removing pointers from it does not touch the table.
    std::vector<const DRTheme*> remaining = m_ThemeTables->GetAllDataRows();
    std::vector<const DRTheme*> chosen;
    const DRTheme* current = ThemeRotation::GetTheme(level, *m_ThemeTables);
    if (current != nullptr)
    {
        // Taken out of the pool so that the draw cannot pick the current theme a second time.
        remaining.erase(std::remove(remaining.begin(), remaining.end(), current), remaining.end());
        chosen.push_back(current);
    }
    else
        Engine::Log::Error("ThemeProxy: the current level has no theme; the lucky spin draws all its themes");
    if (m_ThemeTables->Count() < kLuckyThemes)
        Engine::Log::Error(
            fmt::format("ThemeProxy: the lucky spin needs {} themes and the table has {}; "
                        "it shows every theme",
                        kLuckyThemes, m_ThemeTables->Count()));
    // Each pick leaves the pool, so the chosen themes are distinct, and an empty pool ends the
    // loop early. With 3 themes, the current one and two draws give 6 slots.
    while (static_cast<int>(chosen.size()) < kLuckyThemes && !remaining.empty())
    {
        const int pick = StateLookups::RandomRange(0, static_cast<int>(remaining.size()));
        // The clamp keeps the index inside the pool whatever number comes back; the pool is not
        // empty here, so the upper bound is at least 0.
        const std::size_t index =
            static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(remaining.size()) - 1));
        chosen.push_back(remaining[index]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The current theme went in first, so the order is mixed to move it from a fixed place.
    // Shuffling before the slots are built keeps the two rates of a theme side by side.
    CUtility::Math::ShuffleList(chosen);
    const int themeCount = m_ThemeTables->Count();
    for (const DRTheme* theme : chosen)
    {
        const DRThemeNames* name =
            ThemeRotation::GetThemeName(*theme, level, *m_ThemeTables, *m_ThemeNamesTables);
        // Both slots share the row and the name. themeCount is the table's row count, not the
        // number chosen: with 10 themes, theme 4 gives uniId 4 and 14.
        slots.emplace_back(theme, name, 1, themeCount);
        slots.emplace_back(theme, name, 2, themeCount);
    }
    return slots;
}

// A list from GetLuckyData must be kept in a variable for as long as the result is used.
const ThemeData* ThemeProxy::FindCurThemeById(const std::vector<ThemeData>& themes, int uid)
{
    for (const ThemeData& slot : themes)
        if (slot.uniId == uid)
            return &slot;
    return nullptr;
}

}  // namespace Mirova
