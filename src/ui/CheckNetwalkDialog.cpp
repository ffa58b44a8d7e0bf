// CheckNetwalkDialog: the retry button and the close hook.
#include "ui/CheckNetwalkDialog.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/Button.h"

namespace Mirova
{

CheckNetwalkDialog::CheckNetwalkDialog()
{
    RegisterClick("OnClickTry", [this] { OnClickTry(); });
}

void CheckNetwalkDialog::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("btnTry", btnTry);
}

void CheckNetwalkDialog::CheckNetwork() {}

void CheckNetwalkDialog::OnClickTry()
{
    Close();
}

}  // namespace Mirova
