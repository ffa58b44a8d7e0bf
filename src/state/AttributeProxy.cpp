// AttributeProxy: attribute levels and their upgrade prices.
#include "state/AttributeProxy.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "shell/Constant.h"
#include "state/StateLookups.h"

namespace Mirova
{

AttributeProxy::AttributeProxy(Engine::SettingsStore* settings)
    : ModelProxy<AttributeModel>(std::string(kProxyName), SaveNewModel::No, settings)
{
    if (!LoadedFromStore())
    {
        const int level = StateLookups::ConfigInt(Constant::Config::DefaultAttributeLevel, 1);
        Data().charmLevel = level;
        Data().scoreLevel = level;
        Data().moodLevel = level;
    }
    Save();
}

void AttributeProxy::OnRegister()
{
    m_AttributesTable = StateLookups::Table<DRAttributes>("AttributeProxy");
}

void AttributeProxy::SetCharmLevel(int level)
{
    Data().charmLevel = level;
    Save();
}

void AttributeProxy::SetScoreLevel(int level)
{
    Data().scoreLevel = level;
    Save();
}

void AttributeProxy::SetMoodLevel(int level)
{
    Data().moodLevel = level;
    Save();
}

void AttributeProxy::Upgrade(AttributeType attribute)
{
    if (attribute == AttributeType::Charm)
        Data().charmLevel += 1;
    else if (attribute == AttributeType::Score)
        Data().scoreLevel += 1;
    else
        Data().moodLevel += 1;
    Save();
}

int AttributeProxy::GetLevel(AttributeType attribute) const
{
    if (attribute == AttributeType::Charm)
        return Data().charmLevel;
    if (attribute == AttributeType::Score)
        return Data().scoreLevel;
    return Data().moodLevel;
}

bool AttributeProxy::IsMaxLevel(AttributeType attribute) const
{
    return m_AttributesTable == nullptr || GetLevel(attribute) >= m_AttributesTable->Count();
}

int AttributeProxy::GetUpgradePrice(AttributeType attribute) const
{
    if (IsMaxLevel(attribute))
        return -1;
    const int next = GetLevel(attribute) + 1;
    const DRAttributes* row = m_AttributesTable->GetDataRow(next);
    if (row == nullptr)
    {
        Engine::Log::Error(fmt::format(
            "AttributeProxy: the attribute table has no row {} (the price of level {})", next, next));
        return -1;
    }
    if (attribute == AttributeType::Charm)
        return row->Charm;
    if (attribute == AttributeType::Score)
        return row->Score;
    return row->Mood;
}

}  // namespace Mirova
