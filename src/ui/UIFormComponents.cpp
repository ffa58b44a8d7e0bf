// The form layer's component registration.
#include "ui/UIFormComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/BaseDialog.h"
#include "ui/CheckNetwalkDialog.h"
#include "ui/DebugDialog.h"
#include "ui/FloatRootUI.h"
#include "ui/GuiForm.h"
#include "ui/GuiGroupHelper.h"
#include "ui/InnerForm.h"
#include "ui/InnerFormLoader.h"
#include "ui/KelmoBackDoorUI.h"
#include "ui/LaunchPage.h"
#include "ui/LoadingUI.h"
#include "ui/ScoreGuideUI.h"
#include "ui/SettingDialog.h"
#include "ui/UICommonDialog.h"
#include "ui/UIDepth.h"
#include "ui/UIEffectDepth.h"
#include "ui/UIEffectLoader.h"
#include "ui/UIEffectRenderer.h"
#include "ui/UIWidgetComponents.h"

namespace Mirova
{

// Adds the form layer's types to the one registry that ComponentRegistry::Instance() returns,
// which the widget layer fills as well. A form, dialog or depth helper added to this layer needs
// its header included above and its own Register line here; nothing in this function finds types
// by itself.
void RegisterUIFormComponents()
{
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    registry.Register<GuiForm>();
    registry.Register<BaseDialog>();
    registry.Register<FloatRootUI>();
    registry.Register<UICommonDialog>();
    registry.Register<InnerForm>();
    registry.Register<InnerFormLoader>();
    registry.Register<LaunchPage>();
    registry.Register<LoadingUI>();
    registry.Register<CheckNetwalkDialog>();
    registry.Register<SettingDialog>();
    registry.Register<ScoreGuideUI>();
    registry.Register<KelmoBackDoorUI>();
    registry.Register<DebugDialog>();
    registry.Register<UIEffectLoader>();
    registry.Register<UIEffectDepth>();
    registry.Register<UIEffectRenderer>();
    registry.Register<UIDepth>();
    registry.Register<GuiGroupHelper>();
    // The widget types go in through this last call, so whoever registers the form layer gets both
    // sets and need not call the widget function separately.
    RegisterUIWidgetComponents();
}

}  // namespace Mirova
