/*
 * Detects overlaps between trigger boxes and kinematic bodies, and casts rays against collider
 * boxes. Colliders and bodies enter the TriggerSystem's lists when enabled and leave them when
 * disabled. Step compares the current overlaps with m_Contacts, the pairs remembered from earlier
 * steps, and brings that map up to date before Notify runs the first callback. Raycast reads the
 * same collider list but neither uses nor changes the contacts.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{

void BoxCollider::VisitFields(FieldVisitor& v)
{
    v.Field("center", center);
    v.Field("size", size);
    v.Field("isTrigger", isTrigger);
}

Bounds BoxCollider::GetWorldBounds() const
{
    // The box of the transformed corners: centre mapped, half sizes through the absolute
    // linear part.
    const Affine m = GetTransform().LocalToWorld();
    const Vector3 half = size * 0.5f;
    const Vector3 mid = m.Apply(center);
    auto absolute = [](Vector3 v) { return Vector3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; };
    // Taking absolute values keeps the extent positive when an axis is turned or mirrored. A cube
    // of size 2 turned 45 degrees about y has half sizes of 1 and gets an extent of about (1.41,
    // 1, 1.41), so the result can be larger than the box itself.
    const Vector3 extent = absolute(m.x) * half.x + absolute(m.y) * half.y + absolute(m.z) * half.z;
    return Bounds{mid - extent, mid + extent};
}

// The lists hold raw pointers, so a component has to pass through OnDisable before it is
// destroyed, or Step and Raycast would follow a dangling pointer.
void BoxCollider::OnEnable() { GetWorld().GetTriggers().m_Colliders.push_back(this); }
void BoxCollider::OnDisable() { std::erase(GetWorld().GetTriggers().m_Colliders, this); }
void KinematicBody::OnEnable() { GetWorld().GetTriggers().m_Bodies.push_back(this); }
void KinematicBody::OnDisable() { std::erase(GetWorld().GetTriggers().m_Bodies, this); }

void TriggerSystem::Step()
{
    // Snapshot: callbacks below may enable, disable or destroy colliders and bodies. The
    // scratch lists keep their storage from step to step.
    m_StepTriggers.clear();
    m_StepVolumes.clear();
    for (BoxCollider* c : m_Colliders)
        if (c->isTrigger)
        {
            m_StepTriggers.emplace_back(c);
            m_StepVolumes.push_back(c->GetWorldBounds());
        }
    m_StepBodies.clear();
    for (KinematicBody* b : m_Bodies)
        m_StepBodies.emplace_back(&b->GetSceneObject());

    m_StepTouching.clear();
    m_StepEntered.clear();
    for (auto& bodyRef : m_StepBodies)
    {
        SceneObject* body = bodyRef.Get();
        if (!body)
            continue;
        m_StepShapes.clear();
        for (BoxCollider* c : m_Colliders)
            if (&c->GetSceneObject() == body && c->IsActiveAndEnabled())
                m_StepShapes.push_back(c->GetWorldBounds());
        const Vector3 point = body->GetTransform().GetPosition();
        for (std::size_t i = 0; i < m_StepTriggers.size(); ++i)
        {
            BoxCollider* trigger = m_StepTriggers[i].Get();
            // A trigger on the body's own object would otherwise overlap its own box at every
            // step.
            if (!trigger || &trigger->GetSceneObject() == body)
                continue;
            const Bounds& volume = m_StepVolumes[i];
            // A body without active colliders is tested as a single point, its position; otherwise
            // one overlapping box is enough.
            bool overlap = m_StepShapes.empty()
                               ? volume.Contains(point)
                               : std::any_of(m_StepShapes.begin(), m_StepShapes.end(),
                                             [&](const Bounds& s) { return s.Intersects(volume); });
            if (!overlap)
                continue;
            std::pair<int, int> key{trigger->GetInstanceID(), body->GetInstanceID()};
            m_StepTouching.push_back(key);
            // Only a pair not yet in the map counts as an entry, so a lasting overlap is reported
            // once, however many steps it spans.
            if (!m_Contacts.count(key))
            {
                m_Contacts[key] = Contact{m_StepTriggers[i], bodyRef};
                m_StepEntered.push_back(Contact{m_StepTriggers[i], bodyRef});
            }
        }
    }
    // The binary search below needs sorted keys.
    std::sort(m_StepTouching.begin(), m_StepTouching.end());

    m_StepLeft.clear();
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();)
    {
        // A remembered pair that was not touched in this step has ended. That covers a trigger or
        // body that was disabled or destroyed as well as one that moved away, since neither is in
        // the step's lists any more.
        if (!std::binary_search(m_StepTouching.begin(), m_StepTouching.end(), it->first))
        {
            m_StepLeft.push_back(it->second);
            it = m_Contacts.erase(it);
        }
        else
        {
            ++it;
        }
    }

    // Both sides hear of it; either call may end the other object.
    auto notifyBoth = [this](std::vector<Contact>& contacts, bool enter) {
        for (Contact& c : contacts)
        {
            // An earlier callback in this loop may have destroyed either side, and a contact that
            // has lost one is dropped without a call.
            if (!c.trigger || !c.body)
                continue;
            SceneObject& triggerObject = c.trigger->GetSceneObject();
            Notify(triggerObject, *c.body, enter);
            if (c.trigger && c.body)
                Notify(*c.body, triggerObject, enter);
        }
    };
    notifyBoth(m_StepEntered, true);
    notifyBoth(m_StepLeft, false);
}

namespace
{
// Slab test: the distance at which the ray enters the box, or a negative value for a miss
// (also when the ray starts inside it).
float EnterDistance(const Ray& ray, const Bounds& box)
{
    // Narrows the range of t in which the ray is inside all three slabs. From (0, 0, -5) along (0,
    // 0, 1), a box from -1 to 1 on each axis gives t0 = 4 and t1 = 6 on z, so the answer is 4.
    // From the centre, t0 is -1 and the result is a miss. Distances count in lengths of the
    // direction vector.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {box.min.x, box.min.y, box.min.z};
    const float high[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        // A ray parallel to this slab never crosses its faces, so it either misses outright or the
        // axis sets no limit; dividing by the tiny component would give huge or undefined values.
        if (std::fabs(direction[axis]) < 1e-12f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return -1;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return -1;
    }
    return enter >= 0 ? enter : -1;
}
}  // namespace

bool TriggerSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const
{
    BoxCollider* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (BoxCollider* collider : m_Colliders)
    {
        if (!collider->IsActiveAndEnabled())
            continue;
        const int layer = collider->GetSceneObject().GetLayer();
        // The range test comes first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined. Layer 8 tests bit 256 of the mask.
        if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0)
            continue;
        const float distance = EnterDistance(ray, collider->GetWorldBounds());
        // nearestDistance starts as the caller's limit and shrinks with each hit. A box exactly at
        // the limit still counts, and of two at equal distance the later in the list wins. On a
        // miss, hit is left untouched.
        if (distance < 0 || distance > nearestDistance)
            continue;
        nearest = collider;
        nearestDistance = distance;
    }
    if (!nearest)
        return false;
    hit.collider.Reset(nearest);
    hit.distance = nearestDistance;
    hit.point = ray.GetPoint(nearestDistance);
    return true;
}

void TriggerSystem::Notify(SceneObject& target, SceneObject& other, bool enter)
{
    // Callbacks may add or remove components on the target, so the loop walks a list of references
    // taken beforehand and checks each one, and the other object, again right before its call.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.GetComponents())
        components.emplace_back(c.get());
    Ref<SceneObject> otherRef(&other);
    for (auto& ref : components)
    {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || !otherRef)
            continue;
        m_World.Guarded(enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        });
    }
}

}  // namespace Engine
