/*
 * Runs the dressing room for as long as its scene is current. Entering only requests the form; the
 * manager is looked up and given the form later, when the matching success notification arrives.
 * Leaving closes the form first and then empties and drops the manager, which also happens at
 * shutdown.
 */
#include "shell/ProcedureDressroom.h"

#include "gameplay/DressRoomManager.h"
#include "platform/engine/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIEvents.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "shop/DressingRoomUI.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void ProcedureDressroom::OnEnter(Framework::ProcedureOwner& owner)
{
    ProcedureBase::OnEnter(owner);
    SubscribeWhileCurrent(Framework::OpenUIFormSuccessEventArgs::kEventId,
                          Framework::EventHandler::Bind(this, &ProcedureDressroom::OnOpenUIFormSuccess));
    if (GameEntry::UI)
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::DressingRoomUI, this);
    else
        Engine::Log::Error("ProcedureDressroom: no UI service; the dressing-room form is not opened.");
}

void ProcedureDressroom::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown)
{
    ProcedureBase::OnLeave(owner, isShutdown);
    // At shutdown the UI service closes every form itself.
    if (Framework::UIComponent* ui = isShutdown ? nullptr : LiveService<Framework::UIComponent>())
        UIExtension::CloseUIForm(*ui, UIFormType::DressingRoomUI);
    // The manager is reached through Instance, so it is cleared before ClearInstance is called.
    if (DressRoomManager* manager = DressRoomManager::Instance())
        manager->Clear();
    DressRoomManager::ClearInstance();
}

void ProcedureDressroom::OnOpenUIFormSuccess(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e);
    if (ne.FormType != static_cast<int>(UIFormType::DressingRoomUI))
        return;
    DressRoomManager* manager = DressRoomManager::Instance();
    if (!manager)
    {
        Engine::Log::Warning(
            "ProcedureDressroom: the dressing-room form opened, but the scene has no dressing-room manager.");
        return;
    }
    // A form of another class makes the cast give null, and the manager is then handed null
    // instead of a wrongly typed pointer.
    manager->SetDressingRoomUI(dynamic_cast<DressingRoomUI*>(ne.UIForm.Get()));
}

}  // namespace Mirova
