// The procedure service: holds the procedures of the game, starts the state machine at the
// entrance procedure at the end of the frame in which the component starts, or of the first frame
// after it in which no scene is being built (so every component of the start scene, the game's
// entry point included, has run its Start first), updates the current procedure every frame and
// shuts the machine down when the component is destroyed.
//
// Procedures come from the template ("availableProcedureTypeNames": names registered with
// ProcedureRegistry, made when the component wakes; "entranceProcedureTypeName") or from code
// (AddProcedure, SetEntranceProcedure) before the machine starts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/Fsm.h"
#include "platform/framework/ProcedureBase.h"

namespace Framework
{

class ProcedureComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(ProcedureComponent)

public:
    ProcedureComponent();
    ~ProcedureComponent() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Before the machine starts; a null procedure, a second one of a type or a late add is
    // refused with an error line.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class T>
    requires std::is_base_of_v<ProcedureBase, T>
    void SetEntranceProcedure() { m_Entrance = typeid(T); }
    // False until the machine has started.
    bool IsRunning() const { return m_Fsm->IsRunning(); }

    ProcedureBase* GetCurrentProcedure() const { return m_Fsm->GetCurrentState(); }
    // Game seconds since the current procedure was entered.
    float GetCurrentProcedureTime() const { return m_Fsm->GetCurrentStateTime(); }
    template <class T>
    bool HasProcedure() const
    {
        return m_Fsm->HasState<T>();
    }
    template <class T>
    T* GetProcedure() const
    {
        return m_Fsm->GetState<T>();
    }
    // The machine itself: the owner the procedures see (state data, ChangeState).
    ProcedureOwner& GetProcedureFsm() { return *m_Fsm; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartAtEndOfFrame();
    void StartMachine();

    std::unique_ptr<Fsm> m_Fsm;
    std::optional<std::type_index> m_Entrance;
    std::vector<std::string> m_AvailableProcedureTypeNames;  // template field
    std::string m_EntranceProcedureTypeName;                  // template field
};

}  // namespace Framework
