/*
 * Ties a component to its owner's world: it unregisters on destruction, tells the world when a
 * per-frame step has no override, and turns changes of the enabled flag into enable and disable
 * calls.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{

Component::~Component()
{
    if (m_Owner)
        m_Owner->GetWorld().UnregisterComponent(*this);
}

Transform& Component::GetTransform() const { return m_Owner->GetTransform(); }
World& Component::GetWorld() const { return m_Owner->GetWorld(); }

void Component::Update() { m_Owner->GetWorld().SkipPhase(*this, World::kPhaseUpdate); }
void Component::FixedUpdate() { m_Owner->GetWorld().SkipPhase(*this, World::kPhaseFixedUpdate); }
void Component::LateUpdate() { m_Owner->GetWorld().SkipPhase(*this, World::kPhaseLateUpdate); }

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    World& world = GetWorld();
    if (enabled)
    {
        // Otherwise only the flag is stored, as when a component is disabled and re-enabled before
        // it is awake.
        if (m_Awoken && m_Owner->IsActiveInHierarchy() && !m_DestroyPending)
            world.EnableComponent(*this);
    }
    else if (m_Live)
    {
        world.DisableComponent(*this);
    }
}

}  // namespace Engine
