// Base of every procedure (game state) run by the procedure state machine. The machine calls
// the hooks; a procedure moves the machine on with ChangeState<T>(owner).
#pragma once

#include <type_traits>

#include "platform/framework/Fsm.h"

namespace Framework
{

// The machine as procedures see it: the `owner` of every hook.
using ProcedureOwner = Fsm;

class ProcedureBase
{
public:
    virtual ~ProcedureBase() = default;

protected:
    friend class Fsm;

    // Once, when the machine starts, for every procedure before the first is entered.
    virtual void OnInit(ProcedureOwner& /*owner*/) {}
    virtual void OnEnter(ProcedureOwner& /*owner*/) {}
    // Every frame while current: game seconds (scaled) and real seconds of the frame.
    virtual void OnUpdate(ProcedureOwner& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // isShutdown: the machine is stopping, not changing; no change may be asked for then.
    virtual void OnLeave(ProcedureOwner& /*owner*/, bool /*isShutdown*/) {}
    // Once, when the machine stops, after the current procedure's leave.
    virtual void OnDestroy(ProcedureOwner& /*owner*/) {}

    // The leave of this procedure and the enter of T run before this returns (when called from
    // OnUpdate); the caller goes on as a procedure that is no longer current.
    template <class T>
    requires std::is_base_of_v<ProcedureBase, T>
    void ChangeState(ProcedureOwner& owner) { owner.ChangeState<T>(); }
};

}  // namespace Framework
