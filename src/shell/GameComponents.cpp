#include "shell/GameComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/FrameworkRegistration.h"
#include "resources/AssetResourceComponent.h"
#include "shell/GameEntry.h"
#include "ui/UIFormComponents.h"

namespace Mirova
{

void RegisterGameComponents()
{
    Framework::RegisterFrameworkComponents();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    registry.Register<GameEntry>();
    registry.Register<AssetResourceComponent>();
    RegisterUIFormComponents();
}

}  // namespace Mirova
