// The widget layer's component registration.
#include "ui/UIWidgetComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/CommonButton.h"
#include "ui/GlobalToast.h"
#include "ui/Gradient.h"
#include "ui/GraphicColor.h"
#include "ui/GuiEventListener.h"
#include "ui/LocalizationForUndeal.h"
#include "ui/LocalizationText.h"
#include "ui/PageView.h"
#include "ui/RebuildLayoutOnEnable.h"
#include "ui/RoundRectGraphic.h"
#include "ui/ShowFPS.h"
#include "ui/ThemeImage.h"
#include "ui/ThemeText.h"
#include "ui/UIGray.h"
#include "ui/UIIgnoreRaycase.h"
#include "ui/UIImageLocalization.h"
#include "ui/UITouchPenetrate.h"
#include "ui/Underline.h"

namespace Mirova
{

// Fills the same registry as the form layer and is the last step of RegisterUIFormComponents. A
// widget component added later needs its header included above and a Register line here. The calls
// pass only the type, no settings: per-element values such as UIGray's isGray or the key of
// UIImageLocalization are exposed by each component's own VisitFields, so a new field is added
// there and this list stays unchanged.
void RegisterUIWidgetComponents()
{
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    registry.Register<GlobalToast>();
    registry.Register<CommonButton>();
    registry.Register<UIGray>();
    registry.Register<UITouchPenetrate>();
    registry.Register<UIIgnoreRaycase>();
    registry.Register<LocalizationText>();
    registry.Register<LocalizationForUndeal>();
    registry.Register<UIImageLocalization>();
    registry.Register<ThemeImage>();
    registry.Register<ThemeText>();
    registry.Register<Underline>();
    registry.Register<RoundRectGraphic>();
    registry.Register<GraphicColor>();
    registry.Register<Gradient>();
    registry.Register<PageView>();
    registry.Register<RebuildLayoutOnEnable>();
    registry.Register<GuiEventListener>();
    registry.Register<ShowFPS>();
}

}  // namespace Mirova
