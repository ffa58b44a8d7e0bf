// ActivatablePoolPrefabBase: a pooled object that is hidden while it waits in its pool and shown
// while it is handed out. OnInit hides the object and caches its transform, OnSpawn shows it,
// OnDeSpawn hides it again.
#pragma once

#include "resources/PoolPrefabBase.h"

namespace Engine
{
class Transform;
}

namespace Mirova
{

class ActivatablePoolPrefabBase : public PoolPrefabBase
{
    MIROVA_COMPONENT(ActivatablePoolPrefabBase)

public:
    void OnInit(PrefabPoolManager& manager) override;
    void OnSpawn(PrefabPoolManager& manager) override;
    void OnDeSpawn(PrefabPoolManager& manager) override;

    // Back to the pool manager's pool of its AssetId; just hidden when there is no manager.
    void ReturnToPool();
    // Null until OnInit ran.
    Engine::Transform* CachedTransform() const { return m_CachedTransform; }

protected:
    Engine::Transform* m_CachedTransform = nullptr;
};

}  // namespace Mirova
