// The procedure service: forwards the frame to the state machine with the world's game and real
// frame seconds, starts it on Start and shuts it down on OnDestroy.
#include "platform/framework/ProcedureComponent.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Framework
{

ProcedureComponent::ProcedureComponent() : m_Fsm(std::make_unique<Fsm>()) {}

ProcedureComponent::~ProcedureComponent() = default;

void ProcedureComponent::AddProcedure(std::unique_ptr<ProcedureBase> procedure)
{
    m_Fsm->AddState(std::move(procedure));
}

void ProcedureComponent::Start()
{
    if (m_Fsm->GetStateCount() == 0)
    {
        Engine::Log::Error("ProcedureComponent: no procedure was added before start; the game has no state.");
        return;
    }
    if (!m_Entrance)
    {
        Engine::Log::Error(
            "ProcedureComponent: no entrance procedure was set; call SetEntranceProcedure before start.");
        return;
    }
    m_Fsm->Start(*m_Entrance);
}

void ProcedureComponent::Update()
{
    const Engine::Time& time = GetWorld().GetTime();
    m_Fsm->Update(time.deltaTime, time.unscaledDeltaTime);
}

void ProcedureComponent::OnDestroy()
{
    m_Fsm->Shutdown();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
