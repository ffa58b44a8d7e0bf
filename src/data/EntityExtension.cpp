/*
 * Thin helpers that forward to the framework's entity service, taking the entity's id from the
 * entity or its data. ShowEntity also resolves the template's asset path first.
 */
#include "data/EntityExtension.h"

#include "resources/AssetTable.h"

namespace Mirova::EntityExtension
{
namespace
{
// Shared by all callers and never reset here, so ids do not repeat within a run.
int g_SerialId = 0;
}

Framework::EntityLogic* GetGameEntity(Framework::EntityComponent& entities, int entityId)
{
    return entities.GetEntity(entityId);
}

void HideEntity(Framework::EntityComponent& entities, Framework::EntityLogic& entity)
{
    entities.HideEntity(entity.GetEntityId());
}

void AttachEntity(Framework::EntityComponent& entities, Framework::EntityLogic& entity, int ownerId,
                  const std::string& parentTransformPath, const std::any& userData)
{
    entities.AttachEntity(entity.GetEntityId(), ownerId, parentTransformPath, userData);
}

void ShowEntity(Framework::EntityComponent& entities, const Framework::EntityLogicFactory& logicType,
                const std::string& entityGroup, int priority, const EntityData* data)
{
    if (!data)
        return;
    // An unknown TypeId ends the call silently, without a log entry.
    auto info = AssetTable::Instance().AssetInfoByAssetID(data->TypeId);
    if (!info)
        return;
    entities.ShowEntity(data->Id, logicType, info->ProjectPath(), entityGroup, priority, *data);
}

// Decrements before returning, so the first id is -1 and 0 is never handed out.
int GenerateSerialId() { return --g_SerialId; }

}  // namespace Mirova::EntityExtension
