// The procedure service: makes the procedures the template names, forwards the frame to the
// state machine with the world's game and real frame seconds, starts it at the end of its first
// frame and shuts it down on OnDestroy.
#include "platform/framework/ProcedureComponent.h"

#include <utility>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/framework/ProcedureRegistry.h"

namespace Framework
{

ProcedureComponent::ProcedureComponent() : m_Fsm(std::make_unique<Fsm>()) {}

ProcedureComponent::~ProcedureComponent() = default;

void ProcedureComponent::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("availableProcedureTypeNames", m_AvailableProcedureTypeNames);
    v.Field("entranceProcedureTypeName", m_EntranceProcedureTypeName);
}

void ProcedureComponent::AddProcedure(std::unique_ptr<ProcedureBase> procedure)
{
    m_Fsm->AddState(std::move(procedure));
}

void ProcedureComponent::Awake()
{
    FrameworkComponent::Awake();
    const ProcedureRegistry& registry = ProcedureRegistry::Instance();
    for (const std::string& name : m_AvailableProcedureTypeNames)
    {
        std::unique_ptr<ProcedureBase> procedure = registry.Create(name);
        if (!procedure)
        {
            Engine::Log::Error("ProcedureComponent: no procedure type '" + name +
                               "' is registered; it is left out of the machine.");
            continue;
        }
        AddProcedure(std::move(procedure));
    }
    if (!m_EntranceProcedureTypeName.empty())
    {
        if (auto type = registry.GetType(m_EntranceProcedureTypeName))
            m_Entrance = *type;
        else
            Engine::Log::Error("ProcedureComponent: the entrance procedure type '" + m_EntranceProcedureTypeName +
                               "' is not registered.");
    }
}

void ProcedureComponent::Start()
{
    StartAtEndOfFrame();
}

void ProcedureComponent::StartAtEndOfFrame()
{
    Engine::Ref<ProcedureComponent> self(this);
    GetWorld().CallAtEndOfFrame(
        [self]
        {
            if (!self)
                return;
            // A scene still being built (the start scene spreads its roots over frames) may hold
            // components the first procedure relies on: wait until every root is in and started.
            if (self->GetWorld().GetScenes().IsLoading())
                self->StartAtEndOfFrame();
            else
                self->StartMachine();
        });
}

void ProcedureComponent::StartMachine()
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
