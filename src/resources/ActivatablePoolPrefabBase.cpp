/*
 * Follows the pool's hooks by switching the scene object's active flag, without using the manager
 * they are given. ReturnToPool asks for the global manager instead and, when there is none, leaves
 * the object inactive.
 */
#include "resources/ActivatablePoolPrefabBase.h"

#include "platform/engine/SceneObject.h"
#include "resources/PrefabPoolManager.h"

namespace Mirova
{

void ActivatablePoolPrefabBase::OnInit(PrefabPoolManager& /*manager*/)
{
    GetSceneObject().SetActive(false);
    m_CachedTransform = &GetTransform();
}

void ActivatablePoolPrefabBase::OnSpawn(PrefabPoolManager& /*manager*/)
{
    GetSceneObject().SetActive(true);
}

void ActivatablePoolPrefabBase::OnDeSpawn(PrefabPoolManager& /*manager*/)
{
    GetSceneObject().SetActive(false);
}

void ActivatablePoolPrefabBase::ReturnToPool()
{
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance())
        pools->Despawn(this);
    else
        GetSceneObject().SetActive(false);
}

}  // namespace Mirova
