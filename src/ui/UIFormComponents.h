// Registers the form layer's component types (forms, sub-panel and effect loaders, depth
// helpers, the group helper) with the component registry, so templates can name them.
// Called by RegisterGameComponents(); idempotent.
#pragma once

namespace Mirova
{
void RegisterUIFormComponents();
}
