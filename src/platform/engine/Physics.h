// Trigger volumes: box colliders marked as triggers are checked each fixed step against
// objects that carry a KinematicBody. Entering calls OnTriggerEnter once per entry on the
// components of both objects; leaving calls OnTriggerExit. There is no collision response.
// Ray casts test the world boxes of the enabled colliders (triggers included).
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{

class SceneObject;
class World;

class BoxCollider final : public Component
{
    MIROVA_COMPONENT(BoxCollider)

public:
    Vector3 center;
    Vector3 size = Vector3::One();
    bool isTrigger = false;

    void VisitFields(FieldVisitor& v) override;
    // Axis-aligned box around the collider as placed in the world (rotation included).
    Bounds GetWorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Marks an object as moved by game code (not by physics) that still sets off triggers.
class KinematicBody final : public Component
{
    MIROVA_COMPONENT(KinematicBody)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit
{
    Ref<BoxCollider> collider;
    float distance = 0;
    Vector3 point;
};

class TriggerSystem
{
public:
    explicit TriggerSystem(World& world) : m_World(world) {}

    // One fixed step's trigger checks.
    void Step();
    // The nearest enabled collider on a layer of `layerMask` whose world box the ray enters
    // within `maxDistance`; false when there is none. A ray starting inside a box misses it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 std::uint32_t layerMask = 0xFFFFFFFFu) const;
    std::size_t GetContactCount() const { return m_Contacts.size(); }

private:
    friend class BoxCollider;
    friend class KinematicBody;

    struct Contact
    {
        Ref<BoxCollider> trigger;
        Ref<SceneObject> body;
    };
    void Notify(SceneObject& target, SceneObject& other, bool enter);

    World& m_World;
    std::vector<BoxCollider*> m_Colliders;
    std::vector<KinematicBody*> m_Bodies;
    std::map<std::pair<int, int>, Contact> m_Contacts;  // (trigger id, body object id)
    // Per-step scratch, kept to reuse its storage.
    std::vector<Ref<BoxCollider>> m_StepTriggers;
    std::vector<Bounds> m_StepVolumes;
    std::vector<Ref<SceneObject>> m_StepBodies;
    std::vector<Bounds> m_StepShapes;
    std::vector<std::pair<int, int>> m_StepTouching;
    std::vector<Contact> m_StepEntered;
    std::vector<Contact> m_StepLeft;
};

}  // namespace Engine
