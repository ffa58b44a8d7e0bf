// The few entity operations the game uses, over the framework's entity service.
#pragma once

#include <any>
#include <string>

#include "data/EntityData.h"
#include "platform/framework/EntityComponent.h"

namespace Mirova::EntityExtension
{

Framework::EntityLogic* GetGameEntity(Framework::EntityComponent& entities, int entityId);
void HideEntity(Framework::EntityComponent& entities, Framework::EntityLogic& entity);
void AttachEntity(Framework::EntityComponent& entities, Framework::EntityLogic& entity, int ownerId,
                  const std::string& parentTransformPath = {}, const std::any& userData = {});
// Nothing without data or when its TypeId has no asset-table row; else shows entity data.Id
// from the template at the asset's path.
void ShowEntity(Framework::EntityComponent& entities, const Framework::EntityLogicFactory& logicType,
                const std::string& entityGroup, int priority, const EntityData* data);
// -1, -2, -3, ... (one counter for the run)
int GenerateSerialId();

}  // namespace Mirova::EntityExtension
