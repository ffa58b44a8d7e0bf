// ProcedureBase: the game's base of every procedure, on top of the framework's. It adds the two
// virtual operations game code asks of the current procedure. Depends on the framework's
// ProcedureBase and the event bus's argument type.
#pragma once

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
    // Listener of the scene-loaded event; nothing to release here.
    virtual void ClearRes(const EventArgs& /*args*/) {}
};

}  // namespace Mirova
