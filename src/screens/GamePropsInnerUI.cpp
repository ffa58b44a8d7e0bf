#include "screens/GamePropsInnerUI.h"

#include "data/rows/DRGameProp.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void GamePropsInnerUI::ShowKickList()
{
    SendDefaultChoice();
}

const DRGameProp* GamePropsInnerUI::DefaultProp()
{
    const auto* tables = UIExtension::FindService(GameEntry::DataTable);
    const auto* props = tables ? tables->GetDataTable<DRGameProp>() : nullptr;
    const ItemProxy* items = ProxyManager::ItemProxy();
    const UserProxy* user = ProxyManager::UserProxy();
    if (!props || !items)
        return nullptr;
    if (user && items->HasItem(user->SelectingAni()))
        if (const DRGameProp* last = props->GetDataRow(user->SelectingAni()))
            return last;
    return props->GetDataRow([items](const DRGameProp& row) { return items->HasItem(row.Id()); });
}

void GamePropsInnerUI::SendDefaultChoice()
{
    PlayerManager* level = PlayerManager::Instance();
    const DRGameProp* prop = DefaultProp();
    if (!level || !prop)
    {
        Engine::Log::Error(
            level ? "GamePropsInnerUI: the player owns no attack prop to send; the level end waits"
                  : "GamePropsInnerUI: no level to send the attack prop to");
        return;
    }
    level->SelectGameProp(*prop);
}

}  // namespace Mirova
