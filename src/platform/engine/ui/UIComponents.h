// Registers the UI component types with the ComponentRegistry so templates can name them.
// Called by RegisterEngineComponents(); idempotent.
#pragma once

namespace Engine
{

void RegisterUIComponents();

}  // namespace Engine
