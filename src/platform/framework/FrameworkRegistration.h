// Registers the framework's service components with the component registry, so scene
// files can name them. Idempotent; the program and tests call it before loading scenes.
#pragma once

namespace Framework
{
void RegisterFrameworkComponents();
}
