// ProcedureBase: the game's base of every procedure, on top of the framework's. It remembers
// the machine that owns it, routes the back key to the current procedure, listens for the
// scene-loaded event for the whole run and is the one door through which game code changes
// scene (SwitchScene). Depends on the framework's ProcedureBase and the game's event bus.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ProcedureBase.h"
#include "shell/EventEntity.h"

namespace Mirova
{

class ProcedureBase : public Framework::ProcedureBase
{
public:
    // Whether dialogs are answered natively while this procedure is current (the launch and
    // preload procedures say yes; see UIExtension::OpenDialog).
    virtual bool UseNativeDialog() const { return false; }
    // Listener of the scene-loaded event (200); nothing to release here.
    virtual void ClearRes(const EventArgs& /*args*/) {}

    // Changes to the scene whose DRScene id is the integer configuration value of `sceneKey`
    // ("Scene.Catwalk", "Scene.DressingRoom") by way of ProcedureChangeScene. Ignored while a
    // scene change is under way (the current procedure is ProcedureChangeScene) and, logged,
    // by a procedure that was never entered. `needFade` is accepted and has no effect. Call it
    // on the current procedure.
    void SwitchScene(std::string_view sceneKey, bool needFade = false);

    // The machine that owns this procedure; null until it is first entered.
    Framework::ProcedureOwner* GetOwnerState() const { return ownerState; }

protected:
    // Registers ClearRes on event 200 for the run (until the machine stops).
    void OnInit(Framework::ProcedureOwner& owner) override;
    // Remembers the machine and routes the input manager's back key here.
    void OnEnter(Framework::ProcedureOwner& owner) override;
    // Removes the back-key route and ends every SubscribeWhileCurrent subscription.
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;
    // Ends the ClearRes registration.
    void OnDestroy(Framework::ProcedureOwner& owner) override;

    // The service of type T while it is in service, else null. Leave paths use this rather than
    // GameEntry: while the start scene is torn down GameEntry may still hold a service that is gone.
    template <class T>
    static T* LiveService()
    {
        return Framework::FrameworkComponent::Get<T>();
    }

    // Subscribes to a framework notification for as long as this procedure is current: the
    // common leave ends it. False (nothing subscribed) without a notification pool.
    bool SubscribeWhileCurrent(int eventId, const Framework::EventHandler& handler);

    Framework::ProcedureOwner* ownerState = nullptr;

private:
    std::vector<std::pair<int, Framework::EventHandler>> m_Subscriptions;

    // No procedure reacts to the back key.
    void OnEscapeClick() {}
    // Equal each time it is made, so the route added on enter is the one removed on leave.
    Engine::Delegate<void()> EscapeClickHandler()
    {
        return Engine::Delegate<void()>::Bind(this, &ProcedureBase::OnEscapeClick);
    }
};

}  // namespace Mirova
