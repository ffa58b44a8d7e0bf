/*
 * Tells PlayerManager when an object tagged as player or enemy enters this trigger, passing the
 * station and the tag. Other objects are ignored, and without a manager instance the event is
 * dropped.
 */
#include "gameplay/ChangePattern.h"

#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"

namespace Mirova
{

void ChangePattern::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("clothesType", clothesType);
}

void ChangePattern::OnTriggerEnter(Engine::SceneObject& other)
{
    if (!other.CompareTag(PlayerTag) && !other.CompareTag(EnemyTag))
        return;
    if (PlayerManager* manager = PlayerManager::Instance())
        manager->OnStationEntered(*this, other.GetTag());
}

}  // namespace Mirova
