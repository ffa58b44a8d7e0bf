// Loads by asset id: the id is resolved through the asset table to its project path and the
// resource service loads that path. An unknown id loads nothing and calls no callback.
#pragma once

#include "platform/engine/Asset.h"
#include "platform/framework/ResourceTypes.h"

namespace Framework
{
// A forward declaration is enough, since the functions here only pass the service on by reference.
class ResourceComponent;
}

namespace Mirova::ResourceExtension
{

// Used by the overloads that take no priority.
constexpr int DefaultPriority = 0;

// False both for an id without a table row and for a row whose path the service does not find, so
// the two cases cannot be told apart.
bool HasAsset(const Framework::ResourceComponent& resource, int assetId);

// The overloads below all end here. This is the only one with six parameters, so their
// six-argument calls cannot pick one of themselves.
void LoadAsset(Framework::ResourceComponent& resource, int assetId, Engine::AssetType assetType, int priority,
               const Framework::LoadAssetCallbacks& callbacks, const Framework::UserData& userData);

// A number after the id is the priority: LoadAsset(resource, 42, 5, callbacks) loads asset 42 of
// any type at priority 5.
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId, int priority,
                      const Framework::LoadAssetCallbacks& callbacks)
{
    LoadAsset(resource, assetId, Engine::AssetType::Any, priority, callbacks, {});
}
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId, Engine::AssetType assetType,
                      const Framework::LoadAssetCallbacks& callbacks)
{
    LoadAsset(resource, assetId, assetType, DefaultPriority, callbacks, {});
}
// The user data comes back to the caller with the callbacks' context; type and priority take their
// defaults.
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId,
                      const Framework::LoadAssetCallbacks& callbacks, const Framework::UserData& userData)
{
    LoadAsset(resource, assetId, Engine::AssetType::Any, DefaultPriority, callbacks, userData);
}
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId, Engine::AssetType assetType, int priority,
                      const Framework::LoadAssetCallbacks& callbacks)
{
    LoadAsset(resource, assetId, assetType, priority, callbacks, {});
}
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId, Engine::AssetType assetType,
                      const Framework::LoadAssetCallbacks& callbacks, const Framework::UserData& userData)
{
    LoadAsset(resource, assetId, assetType, DefaultPriority, callbacks, userData);
}
// Only the type is filled in, as Any.
inline void LoadAsset(Framework::ResourceComponent& resource, int assetId, int priority,
                      const Framework::LoadAssetCallbacks& callbacks, const Framework::UserData& userData)
{
    LoadAsset(resource, assetId, Engine::AssetType::Any, priority, callbacks, userData);
}

}  // namespace Mirova::ResourceExtension
