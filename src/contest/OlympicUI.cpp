// OlympicUI: the tiles of the contest list.
#include "contest/OlympicUI.h"

#include <vector>

#include <fmt/format.h>

#include "analytics/TLog.h"
#include "contest/SportCell.h"
#include "data/rows/DROlympicConfig.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

void OlympicUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("root", root);
    v.Field("cell", cell);
    v.Field("comingSoon", comingSoon);
}

void OlympicUI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    slotList.Init(cell.Get(), root.Get(), false);
}

// Fills the list anew on each opening, so the tiles follow the contest proxy as it stands then;
// without a proxy the list is set to zero tiles.
void OlympicUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    const OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    const UserProxy* user = ProxyManager::UserProxy();
    if (!contests)
        Engine::Log::Error("OlympicUI: no contest proxy; the list is empty.");
    const std::vector<const DROlympicConfig*> rows =
        contests ? contests->OlympicList() : std::vector<const DROlympicConfig*>();
    slotList.SetCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (SportCell* tile = slotList.GetSlot(static_cast<int>(i)); tile && rows[i])
        {
            // Named by contest, so that the console and tests can tap one by its path.
            tile->GetSceneObject().SetName(fmt::format("sport{0}", rows[i]->Id()));
            // The tile keeps the address of the row, so the proxy's rows must outlive the tiles.
            tile->SetInfo(*rows[i]);
        }
    // The tiles share root with comingSoon, so it is moved to the end once the slots exist;
    // otherwise tiles created later could stand behind it.
    if (Engine::SceneObject* soon = comingSoon.Get())
        soon->SetAsLastSibling();
    // Missing proxies do not stop the event: it then reports player level 1 and contest level 0.
    TLog::oly_entrance(user ? user->Level() : 1, contests ? contests->GetOlympicLevel() : 0, 1, "show");
}

}  // namespace Mirova
