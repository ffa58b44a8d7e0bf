// UnlockClothesDialog: showing the completed outfit and giving it on the way out.
#include "screens/UnlockClothesDialog.h"

#include <any>
#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRItem.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/DataTableComponent.h"
#include "screens/SuccessDialog.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

// Shows one outfit piece and hands it over when the form closes, not when a button is tapped. The
// constructor ties the template's two button names to their handlers. OnOpen resolves the item id
// to a table row and keeps it in `item`; both buttons lead to CloseAtOnce, whose Close brings
// OnClose, where the row is turned into a gift. m_Closing lets only the first way out through, and
// OnOpen clears it for the next showing.
UnlockClothesDialog::UnlockClothesDialog()
{
    RegisterClick("OnClaimClick", [this] { OnClaimClick(); });
    RegisterClick("OnClickClose", [this] { OnClickClose(); });
}

void UnlockClothesDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("cloth", cloth);
}

void UnlockClothesDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    m_Closing = false;
    const PlayerManager* level = PlayerManager::Instance();
    // Noted now because OnClose switches the level before the follow-ups need this answer; asking
    // the controller then could describe the next level instead.
    m_ContestStage = level && level->OlympicId() >= 1;
    item = nullptr;
    // Shown only with a picture: an empty image would paint a blank card.
    Engine::Image* picture = cloth.Get();
    if (picture)
        picture->GetSceneObject().SetActive(false);
    // The pointer form of any_cast yields null for an empty value or another type, where the value
    // form would throw.
    const int* id = std::any_cast<int>(&userData);
    if (id == nullptr)
    {
        Engine::Log::Warning("UnlockClothesDialog: opened without an item id; it gives nothing");
        return;
    }
    Framework::DataTableComponent* tables = UIExtension::FindService(GameEntry::DataTable);
    const auto* items = tables ? tables->GetDataTable<DRItem>() : nullptr;
    item = items ? items->GetDataRow(*id) : nullptr;
    if (item == nullptr)
    {
        Engine::Log::Warning(
            fmt::format("UnlockClothesDialog: item {0} is not in the item table; it gives nothing", *id));
        return;
    }
    // A missing picture only leaves the card hidden. The item stays set, so it is still given on
    // closing and the collection still starts over.
    if (const std::string path = SuccessDialog::UnlockPicturePath(*id); path.empty())
        Engine::Log::Warning(fmt::format("UnlockClothesDialog: item {0} has no clothes piece to show", *id));
    else if (picture)
    {
        picture->SetSprite({}, path);
        picture->GetSceneObject().SetActive(true);
    }
    // The outfit is complete: the next collection starts from the sequence's next missing item.
    if (UserProxy* user = ProxyManager::UserProxy())
        user->ResetUnlockClothes();
    else
        Engine::Log::Error("UnlockClothesDialog: no user proxy; the collection is not started over");
}

void UnlockClothesDialog::OnClaimClick()
{
    if (m_Closing)
        return;
    // The ad can outlast the dialog, so the callback holds a Ref. m_Closing is not set here:
    // without a reward the dialog must stay usable, including its close button.
    Engine::Ref<UnlockClothesDialog> self(this);
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_clothes_unlock_R, {}, {}, {},
                                [self](const std::string&, const AdReward&)
                                {
                                    if (UnlockClothesDialog* dialog = self.Get())
                                        dialog->CloseAtOnce();
                                });
}

void UnlockClothesDialog::OnClickClose()
{
    if (m_Closing)
        return;
    SuccessDialog::RequestFinishInterstitial(AdsTuKey::walk_level_clothes_unlock_F);
    CloseAtOnce();
}

void UnlockClothesDialog::CloseAtOnce()
{
    if (m_Closing)
        return;
    // Set before Close, so a reward or tap arriving during the closing finds the way out already
    // taken.
    m_Closing = true;
    Close(true);
}

void UnlockClothesDialog::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // The row is copied and the member cleared before the shutdown test, so Item() is null after
    // either kind of close and a repeated close has nothing left to give.
    const DRItem* given = item;
    item = nullptr;
    if (isShutdown)
        return;
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchLevel(true, -1);
    else
        Engine::Log::Warning("UnlockClothesDialog: no level controller; no next level is built");
    // Null when the dialog was opened without a valid item. The next level and the follow-ups do
    // not depend on it, so the player still moves on.
    if (given)
    {
        if (ItemProxy* items = ProxyManager::ItemProxy())
            items->AddItem(given->Id(), 1);
        else
            Engine::Log::Error(
                fmt::format("UnlockClothesDialog: no item proxy; item {0} is not given", given->Id()));
    }
    const UserProxy* user = ProxyManager::UserProxy();
    SuccessDialog::OpenFollowUps(user ? user->Level() : 1, m_ContestStage);
}

}  // namespace Mirova
