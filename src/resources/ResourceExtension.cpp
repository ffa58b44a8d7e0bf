/*
 * Resolves asset ids to project paths through the asset table and passes the paths to the resource
 * service.
 */
#include "resources/ResourceExtension.h"

#include "platform/framework/ResourceComponent.h"
#include "resources/AssetTable.h"

namespace Mirova::ResourceExtension
{

bool HasAsset(const Framework::ResourceComponent& resource, int assetId)
{
    auto info = AssetTable::Instance().AssetInfoByAssetID(assetId);
    // An id without a table row gives false before the service is asked; every answer other than
    // NotExist counts as present.
    return info && resource.HasAsset(info->ProjectPath()) != Framework::HasAssetResult::NotExist;
}

void LoadAsset(Framework::ResourceComponent& resource, int assetId, Engine::AssetType assetType, int priority,
               const Framework::LoadAssetCallbacks& callbacks, const Framework::UserData& userData)
{
    auto info = AssetTable::Instance().AssetInfoByAssetID(assetId);
    // Returns silently, so a caller waiting for a callback gets none.
    if (!info)
        return;
    resource.LoadAsset(info->ProjectPath(), assetType, priority, callbacks, userData);
}

}  // namespace Mirova::ResourceExtension
