// Registers the widget component types (button feedback, grey-out, touch pass-through, localized
// texts and pictures, themed images and texts, mesh effects, paging, layout and click helpers,
// the frame-rate overlay) and the toast form with the component registry, so templates can
// name them. Called by RegisterUIFormComponents(); idempotent.
#pragma once

namespace Mirova
{
void RegisterUIWidgetComponents();
}
