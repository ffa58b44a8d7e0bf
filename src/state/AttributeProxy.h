// AttributeProxy: the levels of the three attributes Charm, Score and Mood, and the price of
// the next level from the attribute table (row Id = the level being bought). Stored under
// "AttributeProxy" (AttributeModel); a new player starts every level at "Default.AttributeLevel".
#pragma once

#include <string_view>

#include "data/rows/DRAttributes.h"
#include "platform/framework/DataTable.h"
#include "shell/Enums.h"
#include "state/AttributeModel.h"
#include "state/ModelProxy.h"

namespace Mirova
{

class AttributeProxy final : public ModelProxy<AttributeModel>
{
public:
    static constexpr std::string_view kProxyName = "AttributeProxy";

    explicit AttributeProxy(Engine::SettingsStore* settings = nullptr);

    void OnRegister() override;

    int CharmLevel() const { return Data().charmLevel; }
    int ScoreLevel() const { return Data().scoreLevel; }
    int MoodLevel() const { return Data().moodLevel; }
    // Each setter stores the level and saves.
    void SetCharmLevel(int level);
    void SetScoreLevel(int level);
    void SetMoodLevel(int level);

    // Charm or Score goes up by 1; any other value raises Mood; saves.
    void Upgrade(AttributeType attribute);

    // The level of Charm or Score; Mood for any other value (as Upgrade reads it).
    int GetLevel(AttributeType attribute) const;
    // At or past the last row of the attribute table (or without the table).
    bool IsMaxLevel(AttributeType attribute) const;
    // Coins for the next level of the attribute; -1 at the maximum, or when its row is missing (logged).
    int GetUpgradePrice(AttributeType attribute) const;

    const Framework::DataTable<DRAttributes>* attributesTable() const { return m_AttributesTable; }

private:
    const Framework::DataTable<DRAttributes>* m_AttributesTable = nullptr;
};

}  // namespace Mirova
