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
    const Transform& t = GetTransform();
    Vector3 half = size * 0.5f;
    Bounds b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (int i = 0; i < 8; ++i)
    {
        Vector3 corner{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                       center.z + ((i & 4) ? half.z : -half.z)};
        Vector3 w = t.TransformPoint(corner);
        b.min = Vector3::Min(b.min, w);
        b.max = Vector3::Max(b.max, w);
    }
    return b;
}

void BoxCollider::OnEnable() { GetWorld().GetTriggers().m_Colliders.push_back(this); }
void BoxCollider::OnDisable() { std::erase(GetWorld().GetTriggers().m_Colliders, this); }
void KinematicBody::OnEnable() { GetWorld().GetTriggers().m_Bodies.push_back(this); }
void KinematicBody::OnDisable() { std::erase(GetWorld().GetTriggers().m_Bodies, this); }

void TriggerSystem::Step()
{
    // Snapshot: callbacks below may enable, disable or destroy colliders and bodies.
    std::vector<Ref<BoxCollider>> triggers;
    for (BoxCollider* c : m_Colliders)
        if (c->isTrigger)
            triggers.emplace_back(c);
    std::vector<Ref<SceneObject>> bodies;
    for (KinematicBody* b : m_Bodies)
        bodies.emplace_back(&b->GetSceneObject());

    std::set<std::pair<int, int>> touching;
    std::vector<Contact> entered;
    for (auto& bodyRef : bodies)
    {
        SceneObject* body = bodyRef.Get();
        if (!body)
            continue;
        std::vector<Bounds> shapes;
        for (BoxCollider* c : body->GetComponentsOfType<BoxCollider>())
            if (c->IsActiveAndEnabled())
                shapes.push_back(c->GetWorldBounds());
        Vector3 point = body->GetTransform().GetPosition();
        for (auto& triggerRef : triggers)
        {
            BoxCollider* trigger = triggerRef.Get();
            if (!trigger || &trigger->GetSceneObject() == body)
                continue;
            Bounds volume = trigger->GetWorldBounds();
            bool overlap = shapes.empty() ? volume.Contains(point)
                                          : std::any_of(shapes.begin(), shapes.end(),
                                                        [&](const Bounds& s) { return s.Intersects(volume); });
            if (!overlap)
                continue;
            std::pair<int, int> key{trigger->GetInstanceID(), body->GetInstanceID()};
            touching.insert(key);
            if (!m_Contacts.count(key))
            {
                m_Contacts[key] = Contact{triggerRef, bodyRef};
                entered.push_back(Contact{triggerRef, bodyRef});
            }
        }
    }

    std::vector<Contact> left;
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();)
    {
        if (!touching.count(it->first))
        {
            left.push_back(it->second);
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
            if (!c.trigger || !c.body)
                continue;
            SceneObject& triggerObject = c.trigger->GetSceneObject();
            Notify(triggerObject, *c.body, enter);
            if (c.trigger && c.body)
                Notify(*c.body, triggerObject, enter);
        }
    };
    notifyBoth(entered, true);
    notifyBoth(left, false);
}

namespace
{
// Slab test: the distance at which the ray enters the box, or a negative value for a miss
// (also when the ray starts inside it).
float EnterDistance(const Ray& ray, const Bounds& box)
{
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {box.min.x, box.min.y, box.min.z};
    const float high[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis)
    {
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
        if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0)
            continue;
        const float distance = EnterDistance(ray, collider->GetWorldBounds());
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
