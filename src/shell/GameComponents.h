// Registers the game's component types (and the framework's) with the component registry, and
// the game's procedure types with the procedure registry, so scene and template files can name
// them. Idempotent.
#pragma once

namespace Mirova
{
void RegisterGameComponents();
}
