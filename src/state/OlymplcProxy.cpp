// OlymplcProxy: contest records, their unlocks and clothes grants, and the bonus-level offer.
#include "state/OlymplcProxy.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"

namespace Mirova
{

// Tracks which contests are unlocked and their last results, and works out which locked contest to
// offer after a level. The base constructor loads the stored records; OnRegister then joins them
// with the contest table, filling the row list and the sorted bounce levels that the queries read.
// Until that has run, no contest is known and no bonus level is offered. Unlocking marks the
// record, hands the clothes to the item proxy and saves. The count of contest levels lives apart
// from the records, as an int in the settings store.
OlymplcProxy::OlymplcProxy(Engine::SettingsStore* settings)
    : ModelProxy<OlympicModle>(std::string(kProxyName), SaveNewModel::Yes, settings)
{
}

void OlymplcProxy::OnRegister()
{
    m_OlymplcTable = GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DROlympicConfig>() : nullptr;
    // Cleared first so that registering again rebuilds both lists instead of doubling them. The
    // rows are held by pointer, so the table must outlive this proxy's use of them.
    m_OlympicList.clear();
    m_NeedOpenBounces.clear();
    if (m_OlymplcTable == nullptr)
        Engine::Log::Error("OlymplcProxy: the contest table is not loaded; no contest is known");
    else
        m_OlympicList = m_OlymplcTable->GetAllDataRows();

    for (const DROlympicConfig* config : m_OlympicList)
    {
        OlympicData* record = FindRecord(config->Id());
        // A new record starts locked, so there is nothing to grant for it. For an unlocked one the
        // grant adds 1 to each clothes item whether or not it is owned.
        if (record == nullptr)
            Data().items.push_back(OlympicData{config->Id(), -1, false});
        else if (record->Showad)
            GrantClothes(*config);
        m_NeedOpenBounces.insert(m_NeedOpenBounces.end(), config->BounceLevels.begin(),
                                 config->BounceLevels.end());
    }
    // NeedOpenBounce walks this list forward from the finished level, so later entries must be the
    // same or higher levels.
    std::sort(m_NeedOpenBounces.begin(), m_NeedOpenBounces.end());
    Save();
}

// The pointer refers into the record vector, so it is stale once OnRegister or OlympicUnlock
// appends a record.
const OlympicData* OlymplcProxy::GetOlympicData(int id) const
{
    for (const OlympicData& record : Data().items)
        if (record.Id == id)
            return &record;
    return nullptr;
}

OlympicData* OlymplcProxy::FindRecord(int id)
{
    return const_cast<OlympicData*>(std::as_const(*this).GetOlympicData(id));
}

const DROlympicConfig* OlymplcProxy::FindConfig(int id) const
{
    for (const DROlympicConfig* config : m_OlympicList)
        if (config->Id() == id)
            return config;
    return nullptr;
}

void OlymplcProxy::OlympicUnlock(int id)
{
    const DROlympicConfig* config = FindConfig(id);
    OlympicData* record = FindRecord(id);
    // Either one is enough: a stored record whose contest has left the table can still be
    // unlocked, only without clothes.
    if (record == nullptr && config == nullptr)
    {
        Engine::Log::Warning(
            fmt::format("OlymplcProxy.OlympicUnlock: contest {} is not known; nothing unlocked", id));
        return;
    }
    if (record == nullptr)
    {
        Data().items.push_back(OlympicData{id, -1, false});
        // Taken after the append, because growing the vector may move the records.
        record = &Data().items.back();
    }
    record->Showad = true;
    if (config != nullptr)
        GrantClothes(*config);
    Save();
}

void OlymplcProxy::OlympicScore(int id, int medal)
{
    OlympicData* record = FindRecord(id);
    if (record == nullptr)
    {
        Engine::Log::Warning(fmt::format(
            "OlymplcProxy.OlympicScore: contest {} has no record; result {} not kept", id, medal));
        return;
    }
    // Only the latest result is kept: a loss after a win turns 1 into 0.
    record->Medal = medal;
    Save();
}

bool OlymplcProxy::IsOlympicUnlock(int theme) const
{
    for (const DROlympicConfig* config : m_OlympicList)
        if (config->Theme == theme)
        {
            const OlympicData* record = GetOlympicData(config->Id());
            return record != nullptr && record->Showad;
        }
    // A theme that no contest uses is not gated, so it counts as unlocked.
    return true;
}

bool OlymplcProxy::IsUnlockAll() const
{
    // With no records at all this is true, as all_of is for an empty range.
    return std::all_of(Data().items.begin(), Data().items.end(),
                       [](const OlympicData& r) { return r.Showad; });
}

const DROlympicConfig* OlymplcProxy::NeedOpenBounce(int level) const
{
    if (IsUnlockAll())
        return nullptr;
    // Say contest A has levels 5 and 10 and is unlocked, and B has 8 and 15 and is locked; the
    // list is 5, 8, 10, 15. Finishing 5 passes over A and offers B through 8, finishing 10 reaches
    // B through 15, and finishing 6 finds no start and offers nothing.
    auto from = std::find(m_NeedOpenBounces.begin(), m_NeedOpenBounces.end(), level);
    for (auto it = from; it != m_NeedOpenBounces.end(); ++it)
    {
        const DROlympicConfig* config = FindOlypicByBounceLevel(*it);
        if (config == nullptr)
            continue;
        const OlympicData* record = GetOlympicData(config->Id());
        if (record == nullptr || !record->Showad)
            return config;
    }
    return nullptr;
}

// When two contests share a level, the earlier row answers for both of its entries in the sorted
// list.
const DROlympicConfig* OlymplcProxy::FindOlypicByBounceLevel(int level) const
{
    for (const DROlympicConfig* config : m_OlympicList)
        if (std::find(config->BounceLevels.begin(), config->BounceLevels.end(), level) !=
            config->BounceLevels.end())
            return config;
    return nullptr;
}

void OlymplcProxy::RecordOlympicLevel()
{
    if (Settings() == nullptr)
    {
        Engine::Log::Error(
            "OlymplcProxy.RecordOlympicLevel: no settings store; the contest level is not counted");
        return;
    }
    int count = Settings()->GetInt(KEY_OLY_LEVEL);
    // At INT_MAX the count stays put, since adding 1 would overflow.
    if (count < INT_MAX)
        Settings()->SetInt(KEY_OLY_LEVEL, count + 1);
}

int OlymplcProxy::GetOlympicLevel() const
{
    return Settings() ? Settings()->GetInt(KEY_OLY_LEVEL) : 0;
}

void OlymplcProxy::GrantClothes(const DROlympicConfig& config)
{
    Mirova::ItemProxy* items = ProxyManager::ItemProxy();
    if (items == nullptr)
    {
        Engine::Log::Error(fmt::format(
            "OlymplcProxy: no item proxy is registered; the clothes of contest {} are not granted",
            config.Id()));
        return;
    }
    // AddItems saves by itself, so the clothes are stored even before the caller saves the contest
    // records.
    items->AddItems(config.ClothesItems);
}

}  // namespace Mirova
