// ProcedureDressroom: the procedure of the dressing-room scene. It opens the dressing-room form,
// hands it to the dressing-room manager and clears the manager when the scene is left.
#pragma once

#include "shell/ProcedureBase.h"

namespace Framework
{
class GameEventArgs;
}

namespace Mirova
{

class ProcedureDressroom final : public ProcedureBase
{
protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

private:
    void OnOpenUIFormSuccess(const void* sender, const Framework::GameEventArgs& e);
};

}  // namespace Mirova
