// A node of the world: name, tag, layer, active flag, ordered children and components.
// Objects are made and destroyed through the World; destruction is deferred to the end of
// the frame, after which every Ref to the object or its components answers null.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Engine
{

class World;

class SceneObject final : public Object
{
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return m_World; }
    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs Awake/OnEnable or OnDisable on the components whose state changes.
    void SetActive(bool active);
    bool IsDestroyPending() const { return m_DestroyPending; }

    // Objects marked persistent survive scene unloads.
    bool IsPersistent() const { return m_Persistent; }
    void SetPersistent(bool persistent) { m_Persistent = persistent; }
    // The scene a root object belongs to (0: none); children inherit their root's scene.
    int GetSceneId() const;
    void SetSceneId(int sceneId) { m_SceneId = sceneId; }

    // Hierarchy. SetParent(nullptr) makes the object a root of the world.
    SceneObject* GetParent() const { return m_Parent; }
    SceneObject* GetRoot();
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t GetChildCount() const { return m_Children.size(); }
    SceneObject* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const SceneObject& ancestor) const;
    // "A/B/C" below this object, inactive objects included; null when a step is missing.
    SceneObject* Find(std::string_view path) const;
    // The path from `ancestor` (exclusive) down to this object; empty when it is the ancestor.
    std::string GetPath(const SceneObject* ancestor = nullptr) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return m_Components; }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyPending)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsOfType() const
    {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_DestroyPending)
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return;
        for (T* t : GetComponentsOfType<T>())
            out.push_back(t);
        for (const auto& child : m_Children)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->m_Parent)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }

    // This object and every descendant, parents before children.
    void CollectSubtree(std::vector<SceneObject*>& out);

private:
    friend class World;
    friend class Component;

    void UpdateActiveInHierarchy(std::vector<SceneObject*>& changed);

    World& m_World;
    Transform m_Transform;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_SceneId = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Persistent = false;
    bool m_DestroyPending = false;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

namespace detail
{
template <class T>
SceneObject* TypedRefField<T>::GetTarget() const
{
    T* target = m_Ref.Get();
    if constexpr (std::is_same_v<T, SceneObject>)
        return target;
    else
        return target ? &target->GetSceneObject() : nullptr;
}

template <class T>
bool TypedRefField<T>::SetTarget(SceneObject* object)
{
    if constexpr (std::is_same_v<T, SceneObject>)
    {
        m_Ref.Reset(object);
        return true;
    }
    else
    {
        T* component = object ? object->GetComponent<T>() : nullptr;
        m_Ref.Reset(component);
        return component != nullptr || object == nullptr;
    }
}
}  // namespace detail

}  // namespace Engine
