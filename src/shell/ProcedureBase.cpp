/*
 * Ties each registration to a stretch of the procedure's life: the scene-loaded listener lasts
 * from OnInit to OnDestroy, the back-key route and notification subscriptions from OnEnter to
 * OnLeave. Overrides must call these base versions or the pairs come apart. SwitchScene leaves the
 * target scene id with the machine and then changes state.
 */
#include "shell/ProcedureBase.h"

#include <string>

#include "gameplay/InputManager.h"
#include "platform/engine/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "shell/ProcedureChangeScene.h"

namespace Mirova
{

void ProcedureBase::OnInit(Framework::ProcedureOwner& owner)
{
    Framework::ProcedureBase::OnInit(owner);
    // ClearRes is virtual, so a derived procedure's override is what runs. OnDestroy binds the
    // same pair again to remove it.
    EventManager::Instance().AddEventListener(Constant::Event::SceneLoadedSuccess,
                                              EventDelegate::Bind(this, &ProcedureBase::ClearRes));
}

void ProcedureBase::OnEnter(Framework::ProcedureOwner& owner)
{
    Framework::ProcedureBase::OnEnter(owner);
    ownerState = &owner;
    if (InputManager* input = InputManager::Instance())
        input->escapeClick.AddListener(EscapeClickHandler());
}

bool ProcedureBase::SubscribeWhileCurrent(int eventId, const Framework::EventHandler& handler)
{
    Framework::EventComponent* events = GameEntry::Event;
    if (!events)
        return false;
    // Recorded only after subscribing, so a throw leaves no pair behind in the list.
    events->Subscribe(eventId, handler);
    m_Subscriptions.emplace_back(eventId, handler);
    return true;
}

void ProcedureBase::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown)
{
    // Check skips pairs that were already removed elsewhere.
    if (auto* events = LiveService<Framework::EventComponent>())
        for (const auto& [id, handler] : m_Subscriptions)
            if (events->Check(id, handler))
                events->Unsubscribe(id, handler);
    // Cleared even without a pool, so the next entry starts with no old pairs.
    m_Subscriptions.clear();
    // No new input manager is made for this: one that is gone holds no route any more.
    if (InputManager::HasInstance())
        InputManager::Instance()->escapeClick.RemoveListener(EscapeClickHandler());
    Framework::ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureBase::OnDestroy(Framework::ProcedureOwner& owner)
{
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::SceneLoadedSuccess,
                                                     EventDelegate::Bind(this, &ProcedureBase::ClearRes));
    Framework::ProcedureBase::OnDestroy(owner);
}

void ProcedureBase::SwitchScene(std::string_view sceneKey, bool /*needFade*/)
{
    if (!ownerState)
    {
        Engine::Log::Error(
            "SwitchScene(\"" + std::string(sceneKey) +
            "\") was called on a procedure that was never entered; call it on the current one.");
        return;
    }
    // Asks the machine, not this object: ownerState survives OnLeave, so a call on a procedure
    // already left is ignored too.
    if (dynamic_cast<ProcedureChangeScene*>(ownerState->GetCurrentState()))
        return;
    if (!GameEntry::Config)
    {
        Engine::Log::Error("SwitchScene: no configuration service to read '" + std::string(sceneKey) + "'.");
        return;
    }
    // Stored before the state change, so the id is in place when the next procedure is entered.
    ownerState->SetData(Constant::ProcedureData::NextSceneId, GameEntry::Config->GetInt(sceneKey));
    ChangeState<ProcedureChangeScene>(*ownerState);
}

}  // namespace Mirova
