#include "platform/engine/Physics.h"

#include <algorithm>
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
