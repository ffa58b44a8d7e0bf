// CheckNetwalkDialog: the network-check form (CheckNetwork, 10203): a notice with a retry button
// `btnTry`, which closes it. CheckNetwork() is the hook the level-success and clothes-unlock
// dialogs call as they close; it checks nothing and opens nothing. Depends on GuiForm.
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Button;
}

namespace Mirova
{

class CheckNetwalkDialog final : public GuiForm
{
    MIROVA_COMPONENT(CheckNetwalkDialog)

public:
    CheckNetwalkDialog();

    void VisitFields(Engine::FieldVisitor& v) override;

    static void CheckNetwork();

    void OnClickTry();
    Engine::Button* GetBtnTry() const { return btnTry.Get(); }

private:
    Engine::Ref<Engine::Button> btnTry;
};

}  // namespace Mirova
