#include "shell/GameComponents.h"

#include "gameplay/DressRoomManager.h"
#include "gameplay/InputManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/FrameworkRegistration.h"
#include "platform/framework/ProcedureRegistry.h"
#include "resources/AssetResourceComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameEntry.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedureChangeScene.h"
#include "shell/ProcedureDressroom.h"
#include "shell/ProcedureLaunch.h"
#include "shell/ProcedurePreload.h"
#include "ui/UIFormComponents.h"

namespace Mirova
{

void RegisterGameComponents()
{
    Framework::RegisterFrameworkComponents();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    registry.Register<GameEntry>();
    registry.Register<BuiltinDataComponent>();
    registry.Register<AssetResourceComponent>();
    registry.Register<InputManager>();
    registry.Register<PlayerManager>();
    registry.Register<DressRoomManager>();
    RegisterUIFormComponents();

    // The start scene names these in its procedure service.
    Framework::ProcedureRegistry& procedures = Framework::ProcedureRegistry::Instance();
    procedures.Register<ProcedureLaunch>("ProcedureLaunch");
    procedures.Register<ProcedurePreload>("ProcedurePreload");
    procedures.Register<ProcedureChangeScene>("ProcedureChangeScene");
    procedures.Register<ProcedureCatwalk>("ProcedureCatwalk");
    procedures.Register<ProcedureDressroom>("ProcedureDressroom");
}

}  // namespace Mirova
