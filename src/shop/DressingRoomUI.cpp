/*
 * Keeps a short row of unlock buttons in step with the shop state. RefreshUnlockButtons throws the
 * old buttons away and builds new ones from the locked list; OnOpen, the currency event and a
 * button's own unlock callback all lead to it. unlockButtons holds what is on offer now, and
 * DestroyButtons empties it, doing nothing if it is empty already.
 */
#include "shop/DressingRoomUI.h"

#include <fmt/format.h>

#include "data/rows/DRDressingRoomObjects.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/ProcedureComponent.h"
#include "shell/Constant.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shell/ProcedureBase.h"
#include "shop/DressingUnlockButton.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{

DressingRoomUI::DressingRoomUI()
{
    RegisterClick("OnClickClose", [this] { OnClickClose(); });
}

void DressingRoomUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("unlockButtonTemplate", unlockButtonTemplate);
    v.Field("btnsLayoutGroup", btnsLayoutGroup);
}

void DressingRoomUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // The container may still be hidden by an earlier ShowButtons(false).
    ShowButtons(true);
    // The listener below reacts to later changes, so the first set of buttons is made here.
    RefreshUnlockButtons();
    AddEventListener(Constant::Event::CurrencyChange,
                     EventDelegate([this](const EventArgs&) { RefreshUnlockButtons(); }));
}

void DressingRoomUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);  // the coin listener goes with the close
    DestroyButtons();
}

void DressingRoomUI::DestroyButtons()
{
    for (const Engine::Ref<DressingUnlockButton>& ref : unlockButtons)
        if (DressingUnlockButton* button = ref.Get())
        {
            // Hidden and out of the form now: the destroy itself waits for the end of the frame,
            // and the new buttons take the same names.
            Engine::SceneObject& object = button->GetSceneObject();
            object.SetActive(false);
            object.SetParent(nullptr, false);
            GetWorld().Destroy(&object);
        }
    unlockButtons.clear();
}

void DressingRoomUI::RefreshUnlockButtons()
{
    // Done before the checks, so a refresh that cannot go on leaves no outdated offers on screen.
    DestroyButtons();
    const ShopProxy* shop = ProxyManager::ShopProxy();
    DressingUnlockButton* pattern = unlockButtonTemplate.Get();
    Engine::SceneObject* root = btnsLayoutGroup.Get();
    if (!shop || !pattern || !root)
    {
        Engine::Log::Error(
            "DressingRoomUI: no shop state, button template or btnsLayoutGroup; no piece is offered.");
        return;
    }
    // A copy: an unlock changes the list while the buttons are being made.
    const std::vector<const DRDressingRoomObjects*> locked = shop->lockDrsObjectList();
    // Five locked pieces give three buttons, two give two, and with none left the row stays empty.
    for (int i = 0; i < maxBtnCount && i < static_cast<int>(locked.size()); ++i)
    {
        Engine::SceneObject* copy = GetWorld().Instantiate(pattern->GetSceneObject(), root);
        copy->SetName(fmt::format("UnlockButton{0}", i));
        copy->SetActive(true);
        auto* button = copy->GetComponent<DressingUnlockButton>();
        button->Refresh(*locked[static_cast<std::size_t>(i)]);
        // The background follows the position in the row, not the piece: drs_bg0 to drs_bg2. A
        // higher maxBtnCount needs further sprites in the atlas.
        if (Engine::Image* bg = button->bgImage.Get())
            SpriteAtlasManager::Instance().SetSprite(*bg, AtlasID::Main, fmt::format("drs_bg{0}", i));
        // The rebuild also removes the button whose callback is running; that works because its
        // destruction waits for the end of the frame. The row passed in is not needed, as the
        // locked list is read afresh.
        button->OnUnlockSuccess = [self = Engine::Ref<DressingRoomUI>(this)](const DRDressingRoomObjects&)
        {
            if (DressingRoomUI* form = self.Get())
                form->RefreshUnlockButtons();
        };
        unlockButtons.emplace_back(button);
    }
}

// Acts on the container, so buttons rebuilt while it is hidden stay out of sight until it is shown
// again.
void DressingRoomUI::ShowButtons(bool show)
{
    if (Engine::SceneObject* group = btnsLayoutGroup.Get())
        group->SetActive(show);
}

void DressingRoomUI::OnClickClose()
{
    Close();
    // The cast gives null both when no procedure is running and when the current one is not a
    // ProcedureBase, so one check below covers the two cases.
    auto* procedure = GameEntry::Procedure
                          ? dynamic_cast<ProcedureBase*>(GameEntry::Procedure->GetCurrentProcedure())
                          : nullptr;
    if (procedure)
        procedure->SwitchScene(Constant::Config::SceneCatwalk, false);
    else
        Engine::Log::Warning("DressingRoomUI: no current procedure; the catwalk is not reopened.");
    // If Close has already led to OnClose, the list is empty and this does nothing; otherwise the
    // buttons go now.
    DestroyButtons();
}

}  // namespace Mirova
