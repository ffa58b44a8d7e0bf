// RewardForms: the small helpers the reward mini-game forms share: the player's level and showing
// or hiding an optional template object. Depends on the user proxy and scene objects.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova::RewardForms
{

// The player's level; 1 without the user proxy.
inline int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

// Nothing for an unset reference.
inline void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

}  // namespace Mirova::RewardForms
