// FloatRootUI: the overlay form (FloatRoot, 10998) kept open over the catwalk scene; the main
// form parents its flying icons to this form's root. No behaviour of its own. Depends on GuiForm.
#pragma once

#include "ui/GuiForm.h"

namespace Mirova
{

class FloatRootUI final : public GuiForm
{
    MIROVA_COMPONENT(FloatRootUI)
};

}  // namespace Mirova
