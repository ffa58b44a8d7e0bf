/*
 * Ends the running level through PlayerManager when an object with the player's tag enters this
 * object's trigger.
 */
#include "gameplay/LevelEnd.h"

#include "gameplay/PlayerManager.h"
#include "platform/engine/SceneObject.h"

namespace Mirova
{

void LevelEnd::OnTriggerEnter(Engine::SceneObject& other)
{
    if (!other.CompareTag(PlayerTag))
        return;
    PlayerManager* manager = PlayerManager::Instance();
    if (manager != nullptr && manager->isGameStart())
        manager->LevelEnd();
}

}  // namespace Mirova
