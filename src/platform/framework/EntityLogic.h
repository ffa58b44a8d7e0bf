// Base of an entity's game logic: the component the entity service adds to every entity it
// shows, carrying the entity's id, template and group, and the hooks of the entity's life
// (shown, hidden, attached, detached). Derived types declare MIROVA_COMPONENT themselves.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/ResourceTypes.h"

namespace Framework
{

class EntityComponent;

class EntityLogic : public Engine::Component
{
    MIROVA_COMPONENT(EntityLogic)

public:
    // 0 until the entity service shows the entity (a copy made at run time keeps 0).
    int GetEntityId() const { return m_EntityId; }
    const std::string& GetEntityAssetName() const { return m_EntityAssetName; }
    const std::string& GetEntityGroupName() const { return m_EntityGroupName; }

protected:
    friend class EntityComponent;

    // After the template was instantiated and this logic added (Awake has run).
    virtual void OnShow(const UserData& /*userData*/) {}
    // Before the entity's object is destroyed; its attached children are hidden first.
    virtual void OnHide(const UserData& /*userData*/) {}
    // On the parent, once `child` hangs below it.
    virtual void OnAttached(EntityLogic& /*child*/, const std::string& /*parentTransformPath*/,
                            const UserData& /*userData*/)
    {
    }
    virtual void OnDetached(EntityLogic& /*child*/, const UserData& /*userData*/) {}
    // On the child, once it hangs below `parent`.
    virtual void OnAttachTo(EntityLogic& /*parent*/, const std::string& /*parentTransformPath*/,
                            const UserData& /*userData*/)
    {
    }
    virtual void OnDetachFrom(EntityLogic& /*parent*/, const UserData& /*userData*/) {}

private:
    int m_EntityId = 0;
    std::string m_EntityAssetName;
    std::string m_EntityGroupName;
};

}  // namespace Framework
