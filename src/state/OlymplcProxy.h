// OlymplcProxy: the contest ladder's player state — which contests are unlocked, the last result
// of each, the player levels after which a contest's bonus-level offer comes, and the count of
// contest levels started. Stored under "OlymplcProxy" (OlympicModle). Reads the contest table and
// grants clothes through the item proxy, which must be registered first.
#pragma once

#include <string_view>
#include <vector>

#include "data/rows/DROlympicConfig.h"
#include "platform/framework/DataTable.h"
#include "state/ModelProxy.h"
#include "state/OlympicModle.h"

namespace Mirova
{

class OlymplcProxy final : public ModelProxy<OlympicModle>
{
public:
    static constexpr std::string_view kProxyName = "OlymplcProxy";
    // Settings int: contest levels started (written to the store, durable at its next save).
    static constexpr std::string_view KEY_OLY_LEVEL = "KEY_OLY_LEVEL";

    // Reads the stored model; with none, starts an empty one and saves it.
    explicit OlymplcProxy(Engine::SettingsStore* settings = nullptr);

    // Adds a record {Id, -1, false} for every contest without one (table order), grants the
    // clothes of every unlocked contest once more, gathers the bounce levels (sorted), saves.
    void OnRegister() override;

    // The record of contest `id`, or null.
    const OlympicData* GetOlympicData(int id) const;
    // Unlocks the contest, grants each of its ClothesItems once (count 1), saves. An id that is
    // neither a contest nor a record changes nothing (logged).
    void OlympicUnlock(int id);
    // Stores the last result (1 won, 0 lost) and saves; no record: nothing (logged).
    void OlympicScore(int id, int medal);
    // False only when the first contest of that theme (table order) is still locked.
    bool IsOlympicUnlock(int theme) const;
    // Every record is unlocked.
    bool IsUnlockAll() const;
    // The contest whose bonus level is offered after finishing player level `level`: the first
    // still-locked contest at or after that bounce level; null for no offer (not a bounce
    // level, every contest unlocked, or none locked from there on).
    const DROlympicConfig* NeedOpenBounce(int level) const;
    // The first contest (table order) whose BounceLevels holds `level`, or null.
    const DROlympicConfig* FindOlypicByBounceLevel(int level) const;

    void RecordOlympicLevel();
    int GetOlympicLevel() const;

    // The contest rows in table order, and every contest's bounce levels sorted ascending
    // (duplicates kept); both filled at registration.
    const std::vector<const DROlympicConfig*>& OlympicList() const { return m_OlympicList; }
    const std::vector<int>& NeedOpenBounces() const { return m_NeedOpenBounces; }

private:
    OlympicData* FindRecord(int id);
    const DROlympicConfig* FindConfig(int id) const;
    static void GrantClothes(const DROlympicConfig& config);

    const Framework::DataTable<DROlympicConfig>* m_OlymplcTable = nullptr;
    std::vector<const DROlympicConfig*> m_OlympicList;
    std::vector<int> m_NeedOpenBounces;
};

}  // namespace Mirova
