/*
 * Runs the catwalk stage: entering opens the main and float forms, and the notification that the
 * main form has opened hands it to the player manager. Leaving closes the main form, ends the
 * subscription and drops the player manager instance.
 */
#include "shell/ProcedureCatwalk.h"

#include "gameplay/PlayerManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIEvents.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "ui/GuiForm.h"
#include "ui/UIExtension.h"
#include "util/TransformUtility.h"

namespace Mirova
{

void ProcedureCatwalk::OnEnter(Framework::ProcedureOwner& owner)
{
    ProcedureBase::OnEnter(owner);
    // Subscribed before the forms are requested, so a success reported during the request is not
    // missed.
    SubscribeWhileCurrent(Framework::OpenUIFormSuccessEventArgs::kEventId,
                          Framework::EventHandler::Bind(this, &ProcedureCatwalk::OnOpenUIFormSuccess));

    Framework::UIComponent* ui = GameEntry::UI;
    if (!ui)
    {
        Engine::Log::Error("ProcedureCatwalk: no UI service; the main form is not opened.");
        return;
    }
    UIExtension::OpenUIForm(*ui, UIFormType::UIMainForm, this);
    UIExtension::OpenUIForm(*ui, UIFormType::FloatRoot, this);

    // Only the first entry that has a UI service removes the launch canvas. The flag drops even if
    // no canvas is found, but an entry without UI returns earlier and leaves it set.
    if (isFirstIntoHall)
    {
        isFirstIntoHall = false;
        if (Engine::SceneObject* root = ui->GetInstanceRoot())
            if (Engine::SceneObject* splash = root->Find(kLaunchCanvasName))
                splash->GetWorld().Destroy(splash);
    }
    // The UI draws as a screen overlay unless the UI root carries a camera of its own.
    TransformUtility::SetGuiCamera(ui->GetSceneObject().GetComponentInChildren<Engine::Camera>(true));
}

void ProcedureCatwalk::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown)
{
    // At shutdown the UI service closes every form itself.
    if (Framework::UIComponent* ui = isShutdown ? nullptr : LiveService<Framework::UIComponent>())
        UIExtension::CloseUIForm(*ui, UIFormType::UIMainForm);
    ProcedureBase::OnLeave(owner, isShutdown);
    // Comes after the base leave, which has ended the notification whose handler looks this
    // instance up.
    PlayerManager::ClearInstance();
}

void ProcedureCatwalk::OnOpenUIFormSuccess(const void*, const Framework::GameEventArgs& e)
{
    // The cast relies on this handler being subscribed to that one event id. The float form's
    // opening arrives here as well, hence the type test.
    const auto& ne = static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e);
    if (ne.FormType != static_cast<int>(UIFormType::UIMainForm))
        return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player)
    {
        Engine::Log::Warning(
            "ProcedureCatwalk: the main form opened, but the catwalk scene has no level controller.");
        return;
    }
    // A form that is not a GuiForm is passed on as null.
    player->SetMainForm(dynamic_cast<GuiForm*>(ne.UIForm.Get()));
}

}  // namespace Mirova
