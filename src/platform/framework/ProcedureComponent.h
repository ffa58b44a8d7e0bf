// The procedure service: holds the procedures the game registers before start-up, starts the
// state machine at the entrance procedure when the component starts, updates the current
// procedure every frame and shuts the machine down when the component is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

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

    // Before the component starts; a null procedure, a second one of a type or a late add is
    // refused with an error line.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    template <class T>
    requires std::is_base_of_v<ProcedureBase, T>
    void SetEntranceProcedure() { m_Entrance = typeid(T); }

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
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Fsm> m_Fsm;
    std::optional<std::type_index> m_Entrance;
};

}  // namespace Framework
