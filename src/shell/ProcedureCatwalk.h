// ProcedureCatwalk: the procedure of the catwalk scene. It opens the main form and the float
// root, hands the main form to the level controller, and on its first enter removes the
// start-up splash canvas.
#pragma once

#include "shell/ProcedureBase.h"

namespace Framework
{
class GameEventArgs;
}

namespace Mirova
{

class ProcedureCatwalk final : public ProcedureBase
{
public:
    // The name of the splash canvas directly under the UI instance root.
    static constexpr const char* kLaunchCanvasName = "LaunchCanvas";

    // True until the first enter.
    bool IsFirstIntoHall() const { return isFirstIntoHall; }

protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

private:
    void OnOpenUIFormSuccess(const void* sender, const Framework::GameEventArgs& e);

    bool isFirstIntoHall = true;
};

}  // namespace Mirova
