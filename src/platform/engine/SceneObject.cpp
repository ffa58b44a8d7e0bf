/*
 * Implements the object tree: parent links, active state, lookup by path and component ownership.
 * An object owns its children and components, while the world owns the roots and does the
 * attaching and detaching. Changes to the active switch or the parent end in the world's
 * UpdateActivation, as the effective state depends on the ancestors.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine
{

SceneObject::SceneObject(World& world, std::string name)
    : m_World(world), m_Transform(*this), m_Name(std::move(name))
{
}

SceneObject::~SceneObject()
{
    // Children first, then our components; both unregister from the world on the way out.
    m_Children.clear();
    m_Components.clear();
}

void SceneObject::SetLayerRecursively(int layer)
{
    m_Layer = layer;
    for (auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    m_World.UpdateActivation(*this);
}

// Needs the parent's m_ActiveInHierarchy to be current. It updates this object before its
// children, which read the new value, and appends only objects whose state flipped, parents first.
// A child switched off itself stays inactive under a reactivated parent and is not listed.
void SceneObject::UpdateActiveInHierarchy(std::vector<SceneObject*>& changed)
{
    bool now = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    if (now != m_ActiveInHierarchy)
    {
        m_ActiveInHierarchy = now;
        changed.push_back(this);
    }
    for (auto& child : m_Children)
        child->UpdateActiveInHierarchy(changed);
}

// Only the root's m_SceneId counts; the field of a nested object is not consulted.
int SceneObject::GetSceneId() const
{
    const SceneObject* o = this;
    while (o->m_Parent)
        o = o->m_Parent;
    return o->m_SceneId;
}

SceneObject* SceneObject::GetRoot()
{
    SceneObject* o = this;
    while (o->m_Parent)
        o = o->m_Parent;
    return o;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    if (parent == m_Parent)
        return;
    // A cycle would make the walks up m_Parent, such as GetRoot, run forever.
    if (parent == this || (parent && parent->IsChildOf(*this)))
    {
        Log::Error("SceneObject::SetParent: '" + m_Name +
                   "' cannot become a child of itself or of its own descendant");
        return;
    }
    if (parent && &parent->m_World != &m_World)
    {
        Log::Error("SceneObject::SetParent: '" + m_Name + "' and its new parent belong to different worlds");
        return;
    }
    // World values and the scene id are read while the old parent is still attached, since they
    // depend on it.
    Vector3 position = m_Transform.GetPosition();
    Quaternion rotation = m_Transform.GetRotation();
    Vector3 scale = m_Transform.GetLossyScale();
    int sceneId = GetSceneId();

    m_World.Attach(m_World.Detach(*this), parent);
    // As a root it now answers with its own id, so it takes over the one its former root gave.
    if (!parent)
        m_SceneId = sceneId;

    if (worldPositionStays)
    {
        m_Transform.SetPosition(position);
        m_Transform.SetRotation(rotation);
        Vector3 parentScale = parent ? parent->m_Transform.GetLossyScale() : Vector3::One();
        // World scale 2 under a parent scale of 4 becomes local scale 0.5. On an axis where the
        // parent's scale is almost zero, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return std::fabs(b) < Mathf::Epsilon ? a : a / b; };
        m_Transform.SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    m_World.UpdateActivation(*this);
}

SceneObject* SceneObject::GetChild(std::size_t index) const
{
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

int SceneObject::GetSiblingIndex() const
{
    // A root has no parent list, so its siblings are the world's roots.
    const auto& siblings = m_Parent ? m_Parent->m_Children : m_World.GetRoots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index)
{
    // Read before Detach takes the object out of its parent.
    SceneObject* parent = m_Parent;
    m_World.Attach(m_World.Detach(*this), parent, index);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = m_Parent; o; o = o->m_Parent)
        if (o == &ancestor)
            return true;
    return false;
}

// Walks down one name per step, starting at the children and including inactive ones. An empty
// path answers this object, empty steps are skipped ("a//b" equals "a/b"), and among children of
// the same name the first wins without trying the others.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* current = this;
    while (!path.empty())
    {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty())
            continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_Children)
            if (child->m_Name == step)
            {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// Joins names upwards and leaves the ancestor out: for Stage/Hero/Body, Body relative to Stage
// gives "Hero/Body", the form Find takes on Stage. With null, or an object that is not above this
// one, the path starts at the root.
std::string SceneObject::GetPath(const SceneObject* ancestor) const
{
    std::string path;
    for (const SceneObject* o = this; o && o != ancestor; o = o->m_Parent)
        path = path.empty() ? o->m_Name : o->m_Name + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    // The component must not be null. The raw pointer outlives the move into m_Components, and the
    // owner is set before the world gets to see the component.
    Component* raw = component.get();
    raw->m_Owner = this;
    m_Components.push_back(std::move(component));
    m_World.RegisterComponent(*raw);
    return raw;
}

// Appends without clearing `out`, each parent ahead of its descendants.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& out)
{
    out.push_back(this);
    for (auto& child : m_Children)
        child->CollectSubtree(out);
}

}  // namespace Engine
