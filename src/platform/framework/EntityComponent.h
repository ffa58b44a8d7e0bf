// The entity service: game objects shown from object templates into named groups, each with
// an EntityLogic made by the caller's factory, found again by the caller's entity id. Shows
// load the template through the resource service (asynchronous) and end in ShowEntitySuccess
// or ShowEntityFailure; HideEntity ends in HideEntityComplete. Entities may hang below each
// other (AttachEntity); hiding a parent hides its children first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

namespace Engine
{
class Asset;
class SceneObject;
}  // namespace Engine

namespace Framework
{

class GameEventArgs;

using EntityLogicFactory = std::function<std::unique_ptr<EntityLogic>()>;

class EntityComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(EntityComponent)

public:
    ~EntityComponent() override;

    // "entityGroups": ["Effect", ...]; the groups are added on Awake.
    void VisitFields(Engine::FieldVisitor& v) override;

    // A group's entities hang below its root object (a child of this component's object)
    // while they are not attached. False (logged) for an empty or taken name.
    bool AddEntityGroup(const std::string& entityGroupName);
    bool HasEntityGroup(const std::string& entityGroupName) const;
    std::vector<std::string> GetEntityGroupNames() const;
    // Null for an unknown group.
    Engine::SceneObject* GetEntityGroupRoot(const std::string& entityGroupName);

    // Fails (notification) for an id already shown or loading, an unknown group or no
    // factory; a template that is missing or not an object template fails in a later frame.
    void ShowEntity(int entityId, EntityLogicFactory logicFactory, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = 0, const UserData& userData = {});
    template <class TLogic>
    void ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    int priority = 0, const UserData& userData = {})
    {
        ShowEntity(
            entityId, [] { return std::make_unique<TLogic>(); }, entityAssetName, entityGroupName, priority,
            userData);
    }
    // A loading entity is cancelled (it never shows, no notification); a shown one is hidden
    // with its attached children. False (logged) for an unknown id.
    bool HideEntity(int entityId, const UserData& userData = {});
    void HideAllLoadingEntities();
    void HideAllLoadedEntities(const UserData& userData = {});

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    EntityLogic* GetEntity(int entityId) const;
    bool IsLoadingEntity(int entityId) const { return m_Loading.count(entityId) != 0; }
    std::vector<int> GetAllLoadingEntityIds() const;
    // In id order.
    std::vector<EntityLogic*> GetAllLoadedEntities() const;
    int GetEntityCount() const { return static_cast<int>(GetAllLoadedEntities().size()); }

    // Hangs the child below the parent's object, or below the object at `parentTransformPath`
    // inside it, keeping the child's local placement; a child attached elsewhere is detached
    // first. False (logged) for unknown ids, a missing path or a loop.
    bool AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = {},
                      const UserData& userData = {});
    // Back below its group's root, keeping its world placement. False when it hangs below no entity.
    bool DetachEntity(int childEntityId, const UserData& userData = {});
    void DetachChildEntities(int parentEntityId, const UserData& userData = {});
    EntityLogic* GetParentEntity(int childEntityId) const;
    std::vector<EntityLogic*> GetChildEntities(int parentEntityId) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Loading
    {
        int loadSerial = 0;  // tells a cancelled and re-requested id from the first request
        std::string entityAssetName;
        std::string entityGroupName;
        EntityLogicFactory logicFactory;
        UserData userData;
    };
    struct Shown
    {
        Engine::Ref<EntityLogic> logic;
        std::shared_ptr<Engine::Asset> asset;
        std::optional<int> parentId;  // the entity it hangs below
        std::vector<int> childIds;
        bool hiding = false;  // between the start of Hide and the record's removal
    };
    struct Group
    {
        std::string name;
        Engine::Ref<Engine::SceneObject> root;
    };

    void OnLoadSuccess(int entityId, int loadSerial, const std::shared_ptr<Engine::Asset>& asset,
                       float duration);
    void OnLoadFailure(int entityId, int loadSerial, const std::string& errorMessage);
    // The loading record of `entityId` when it is the one of `loadSerial`; it is forgotten.
    bool TakeLoading(int entityId, int loadSerial, Loading& out);
    void Fail(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
              const std::string& errorMessage, const UserData& userData);
    // Null when unknown or its object was destroyed behind the service's back.
    Shown* FindShown(int entityId);
    const Shown* FindShown(int entityId) const;
    void Hide(int entityId, const UserData& userData);
    // Drops the record, its links and (when still held) its asset.
    void Forget(int entityId);
    void Unlink(int childEntityId);
    void Fire(GameEventArgs* e);

    std::vector<std::string> m_GroupNames;  // template field
    std::vector<Group> m_Groups;
    std::map<int, Loading> m_Loading;
    std::map<int, Shown> m_Shown;
    int m_LastLoadSerial = 0;
};

}  // namespace Framework
