// Base of behaviour attached to scene objects, with the lifecycle the world drives:
//   Awake (once, when the object is first active) -> OnEnable -> Start (before the first
//   Update) -> Update / FixedUpdate / LateUpdate each frame while enabled and active ->
//   OnDisable -> OnDestroy (once, at the end of the frame the object was destroyed in).
// OnApplicationPause comes between Start and OnDisable, whenever the app changes between the
// foreground and the background (World::SetApplicationPaused).
// An exception leaving any of these is logged by the world and the frame goes on.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"

namespace Engine
{

class FieldVisitor;
class SceneObject;
class Transform;
class World;

class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    using Factory = std::unique_ptr<Component> (*)();

    // The name templates use for this type, and a maker of fresh instances of it (see
    // MIROVA_COMPONENT). Copies of live objects use the maker, so a type copied at run time
    // needs no registration.
    virtual const char* GetTypeName() const = 0;
    virtual Factory GetFactory() const = 0;
    // Template fields; the same declaration reads, writes and copies them.
    virtual void VisitFields(FieldVisitor&) {}

    SceneObject& GetSceneObject() const { return *m_Owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const { return m_Live; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world stops calling a per-frame step once it reaches the empty base version, so an
    // override never calls these base versions.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // `other` is the scene object whose collider or body entered this object's trigger (or
    // whose trigger this object's body entered).
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    // The app went to the background (true) or came back (false); the two alternate.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The world is about to be torn down: every awake component hears it before any object is
    // disabled or destroyed, while every service still stands (the place for last writes).
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class TriggerSystem;

    SceneObject* m_Owner = nullptr;
    int m_ListIndex = -1;  // slot in the world's update list
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;  // OnEnable ran and OnDisable did not since
    bool m_DestroyPending = false;
    std::uint8_t m_SkippedPhases = 0;  // per-frame steps its type leaves empty (World::Phase bits)
};

}  // namespace Engine

// Names a component type for templates and the registry. Place it first in the class body.
#define MIROVA_COMPONENT(Type)                                                         \
public:                                                                                \
    static constexpr const char* kTypeName = #Type;                                    \
    const char* GetTypeName() const override { return kTypeName; }                    \
    Factory GetFactory() const override                                                \
    {                                                                                  \
        return []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Type>(); }; \
    }                                                                                  \
                                                                                       \
private:
