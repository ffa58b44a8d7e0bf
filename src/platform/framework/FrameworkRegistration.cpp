/*
 * Makes the engine's components and then the framework's services known to the one shared
 * component registry, in a single call.
 */
#include "platform/framework/FrameworkRegistration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"

namespace Framework
{

// A new service component needs its own Register line here before scene files can name it. The
// call must come before the first scene is loaded, since the registry is where the names in scene
// files are looked up.
void RegisterFrameworkComponents()
{
    Engine::RegisterEngineComponents();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    registry.Register<BaseComponent>();
    registry.Register<EventComponent>();
    registry.Register<ResourceComponent>();
    registry.Register<SceneComponent>();
    registry.Register<DataTableComponent>();
    registry.Register<ConfigComponent>();
    registry.Register<LocalizationComponent>();
    registry.Register<SettingComponent>();
    registry.Register<SoundComponent>();
    registry.Register<EntityComponent>();
    registry.Register<ProcedureComponent>();
    registry.Register<UIComponent>();
}

}  // namespace Framework
