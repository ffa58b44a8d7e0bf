// CUtility::Objects: copying templates into place, destroying objects and collections,
// and finding components up the hierarchy.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Mirova::CUtility::Objects
{

namespace detail
{
inline Engine::SceneObject* ObjectOf(Engine::SceneObject* o) { return o; }
inline Engine::SceneObject* ObjectOf(Engine::Component* c) { return c ? &c->GetSceneObject() : nullptr; }
}  // namespace detail

// A copy of `original` under `parent`, reset to the parent's origin (no rotation, scale one)
// and active; the copy's component of the template's type (or the copied object). Null for
// an absent template.
template <typename T>
T* Instantiate(T* original, Engine::SceneObject* parent)
{
    Engine::SceneObject* source = detail::ObjectOf(original);
    if (!source)
        return nullptr;
    Engine::SceneObject* copy = source->GetWorld().Instantiate(*source, parent);
    if (!copy)
        return nullptr;
    Engine::Transform& t = copy->GetTransform();
    t.SetLocalPosition({});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(Engine::Vector3::One());
    copy->SetActive(true);
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        return copy;
    else
        return copy->GetComponent<T>();
}

// Destroys the object (or the component's object) unless it is absent.
template <typename T>
void Destroy(T* object)
{
    if (Engine::SceneObject* o = detail::ObjectOf(object))
        o->GetWorld().Destroy(o);
}

// Destroys the object of every element, then empties the collection.
template <typename T>
void DestoryCollectionMono(std::vector<T*>* collection)
{
    if (!collection || collection->empty())
        return;
    for (T* element : *collection)
        Destroy(element);
    collection->clear();
}

// The first T on an ancestor of `root` (the root itself is not examined).
template <typename T>
T* GetParentFirstComponent(const Engine::SceneObject* root)
{
    for (const Engine::SceneObject* o = root ? root->GetParent() : nullptr; o; o = o->GetParent())
        if (T* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

}  // namespace Mirova::CUtility::Objects
