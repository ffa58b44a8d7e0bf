/*
 * Tracks each entity id through two maps: a loading record from the request until the asset
 * arrives, then a shown record until the entity is hidden or found destroyed. The shown record
 * holds the asset, a weak reference to the logic, and the parent and child links, which are kept
 * as ids on both sides. Entity hooks and notifications can call back into the service, so records
 * are updated before hooks run and looked up again where they are needed afterwards. Assets go
 * back to the resource service when a load is stale or fails, or when the record goes.
 */
#include "platform/framework/EntityComponent.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EntityEvents.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Framework
{
namespace
{
// Accepts null, which lets Forget run after Hide has already taken the asset out of the record.
// Without a resource service there is nobody to give the asset back to, and just the shared
// pointers are dropped.
void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset)
{
    if (!asset)
        return;
    if (ResourceComponent* resource = FrameworkComponent::Get<ResourceComponent>())
        resource->UnloadAsset(asset);
}

std::string Id(int entityId)
{
    return "'" + std::to_string(entityId) + "'";
}
}  // namespace

EntityComponent::~EntityComponent() = default;

void EntityComponent::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("entityGroups", m_GroupNames);
}

// The names go through AddEntityGroup, so an empty or repeated one in the template is logged and
// skipped while the others are still added.
void EntityComponent::Awake()
{
    FrameworkComponent::Awake();
    for (const std::string& name : m_GroupNames)
        AddEntityGroup(name);
}

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName)
{
    if (entityGroupName.empty() || HasEntityGroup(entityGroupName))
    {
        Engine::Log::Error("EntityComponent: entity group '" + entityGroupName +
                           "' is refused (the name must be new and not empty).");
        return false;
    }
    // The group must be in the list before its root is requested, because GetEntityGroupRoot finds
    // it by name and creates the missing object.
    m_Groups.push_back({entityGroupName, nullptr});
    GetEntityGroupRoot(entityGroupName);
    return true;
}

bool EntityComponent::HasEntityGroup(const std::string& entityGroupName) const
{
    return std::any_of(m_Groups.begin(), m_Groups.end(),
                       [&](const Group& g) { return g.name == entityGroupName; });
}

std::vector<std::string> EntityComponent::GetEntityGroupNames() const
{
    std::vector<std::string> out;
    for (const Group& g : m_Groups)
        out.push_back(g.name);
    return out;
}

// The root is checked on each call, so fetch it here when needed instead of keeping the pointer: a
// replacement object may have been made since.
Engine::SceneObject* EntityComponent::GetEntityGroupRoot(const std::string& entityGroupName)
{
    for (Group& g : m_Groups)
        if (g.name == entityGroupName)
        {
            // Made again should something have destroyed it.
            if (!g.root || g.root->IsDestroyPending())
                g.root.Reset(GetWorld().CreateObject("Entity Group - " + g.name, &GetSceneObject()));
            return g.root.Get();
        }
    return nullptr;
}

// The checks run in order and the first one that applies gives the message. A refusal goes out
// through Fail before any record is made, so an entity already using the id is not disturbed.
void EntityComponent::ShowEntity(int entityId, EntityLogicFactory logicFactory,
                                 const std::string& entityAssetName, const std::string& entityGroupName,
                                 int priority, const UserData& userData)
{
    std::string refusal;
    ResourceComponent* resource = Get<ResourceComponent>();
    if (!logicFactory)
        refusal = "No entity logic factory was given.";
    else if (HasEntity(entityId) || IsLoadingEntity(entityId))
        refusal = "Entity id " + Id(entityId) + " is already exist.";
    else if (!HasEntityGroup(entityGroupName))
        refusal = "Entity group '" + entityGroupName + "' is not exist.";
    else if (!resource)
        refusal = "There is no resource service.";
    if (!refusal.empty())
    {
        Fail(entityId, entityAssetName, entityGroupName, refusal, userData);
        return;
    }

    // Serials tell apart requests that reuse an id. Show 7 gets serial 1; hide it and show 7
    // again, and the record holds serial 2. When the first load arrives with 1, TakeLoading finds
    // 2, refuses, and the asset is given back.
    const int loadSerial = ++m_LastLoadSerial;
    // Recorded before LoadAsset is called, so the callbacks find the request however soon they
    // come.
    m_Loading[entityId] = {loadSerial, entityAssetName, entityGroupName, std::move(logicFactory), userData};
    // A weak reference, since the component may be destroyed while the load is under way. The
    // success callback then still has an asset to give back; the failure callback has nothing to
    // do.
    Engine::Ref<EntityComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, entityId, loadSerial](const std::string&,
                                                     const std::shared_ptr<Engine::Asset>& asset,
                                                     float duration, const UserData&)
    {
        if (self)
            self->OnLoadSuccess(entityId, loadSerial, asset, duration);
        else
            UnloadAsset(asset);
    };
    callbacks.failure = [self, entityId, loadSerial](const std::string&, LoadResourceStatus status,
                                                     const std::string& errorMessage, const UserData&)
    {
        if (self)
            self->OnLoadFailure(entityId, loadSerial,
                                std::string(LoadResourceStatusName(status)) + ": " + errorMessage);
    };
    resource->LoadAsset(entityAssetName, Engine::AssetType::ObjectTemplate, priority, callbacks, userData);
}

// Removes the record before anything else is done with the request, so the id no longer counts as
// loading when the factory, the hooks or the failure notification run. An old serial leaves the
// newer record untouched.
bool EntityComponent::TakeLoading(int entityId, int loadSerial, Loading& out)
{
    auto it = m_Loading.find(entityId);
    if (it == m_Loading.end() || it->second.loadSerial != loadSerial)
        return false;
    out = std::move(it->second);
    m_Loading.erase(it);
    return true;
}

// Turns a finished load into an entity: template, object, logic, record, hook, notification. A
// cancelled or replaced request ends at the first check, with the asset returned and no
// notification.
void EntityComponent::OnLoadSuccess(int entityId, int loadSerial, const std::shared_ptr<Engine::Asset>& asset,
                                    float duration)
{
    Loading request;
    if (!TakeLoading(entityId, loadSerial, request))
    {
        UnloadAsset(asset);
        return;
    }
    // Until the shown record exists, nothing else will return the asset, so each failure below has
    // to do it here.
    auto fail = [&](const std::string& message)
    {
        UnloadAsset(asset);
        Fail(entityId, request.entityAssetName, request.entityGroupName, message, request.userData);
    };
    auto objectTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplateAsset>(asset);
    if (!objectTemplate)
        return fail("Asset '" + request.entityAssetName + "' is not an object template.");
    Engine::SceneObject* object = GetWorld().Instantiate(
        objectTemplate->GetJson(), GetEntityGroupRoot(request.entityGroupName), request.entityAssetName);
    if (!object)
        return fail("Object template '" + request.entityAssetName + "' can not be instantiated.");
    std::unique_ptr<EntityLogic> made = request.logicFactory();
    if (!made)
    {
        // The object already hangs below the group root at this point and would stay in the scene
        // without a logic.
        GetWorld().Destroy(object);
        return fail("The entity logic factory made no logic.");
    }
    // The identity is written while the logic is still held here, so it is in place before the
    // component joins the object.
    made->m_EntityId = entityId;
    made->m_EntityAssetName = request.entityAssetName;
    made->m_EntityGroupName = request.entityGroupName;
    auto* logic = static_cast<EntityLogic*>(object->AddComponent(std::move(made)));
    // Stored before OnShow so that the hook can already find, attach or hide its own entity by id.
    // The record keeps the asset until Hide or Forget returns it.
    m_Shown[entityId] = {logic, asset, std::nullopt, {}};
    GetWorld().Guarded("EntityLogic::OnShow", [&] { logic->OnShow(request.userData); });
    // OnShow may have hidden it again; the notification then carries a null entity.
    Fire(ShowEntitySuccessEventArgs::Create(*logic, duration, request.userData));
}

// A failure for a cancelled or replaced request is dropped silently, as its serial no longer
// matches.
void EntityComponent::OnLoadFailure(int entityId, int loadSerial, const std::string& errorMessage)
{
    Loading request;
    if (TakeLoading(entityId, loadSerial, request))
        Fail(entityId, request.entityAssetName, request.entityGroupName,
             "Load entity '" + request.entityAssetName + "' failure: " + errorMessage, request.userData);
}

void EntityComponent::Fail(int entityId, const std::string& entityAssetName,
                           const std::string& entityGroupName, const std::string& errorMessage,
                           const UserData& userData)
{
    Engine::Log::Warning("Show entity failure, entity id " + Id(entityId) + ", asset '" + entityAssetName +
                         "', entity group '" + entityGroupName + "', error message '" + errorMessage + "'.");
    Fire(ShowEntityFailureEventArgs::Create(entityId, entityAssetName, entityGroupName, errorMessage,
                                            userData));
}

// Takes over the event: it goes to the event service, or straight back to the pool when there is
// none, so callers must not touch it afterwards.
void EntityComponent::Fire(GameEventArgs* e)
{
    if (EventComponent* events = Get<EventComponent>())
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

// A record can outlive its logic until the next Update removes it. Such an entity counts as
// unknown here, so a non-null result has a live logic at the time of the call.
EntityComponent::Shown* EntityComponent::FindShown(int entityId)
{
    auto it = m_Shown.find(entityId);
    return it != m_Shown.end() && it->second.logic ? &it->second : nullptr;
}

const EntityComponent::Shown* EntityComponent::FindShown(int entityId) const
{
    return const_cast<EntityComponent*>(this)->FindShown(entityId);
}

EntityLogic* EntityComponent::GetEntity(int entityId) const
{
    const Shown* shown = FindShown(entityId);
    return shown ? shown->logic.Get() : nullptr;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const
{
    std::vector<int> out;
    for (const auto& [id, loading] : m_Loading)
        out.push_back(id);
    return out;
}

std::vector<EntityLogic*> EntityComponent::GetAllLoadedEntities() const
{
    std::vector<EntityLogic*> out;
    for (const auto& [id, shown] : m_Shown)
        if (EntityLogic* logic = shown.logic.Get())
            out.push_back(logic);
    return out;
}

// Erasing the loading record is the whole cancellation: the load itself runs on, and its asset is
// returned on arrival because TakeLoading finds no match. An entity already being hidden also
// answers true, without starting a second hide.
bool EntityComponent::HideEntity(int entityId, const UserData& userData)
{
    if (m_Loading.erase(entityId))
        return true;  // its load answers to nobody now
    const Shown* shown = FindShown(entityId);
    if (!shown)
    {
        Engine::Log::Warning("EntityComponent: can not find entity " + Id(entityId) + " to hide.");
        return false;
    }
    if (!shown->hiding)
        Hide(entityId, userData);
    return true;
}

void EntityComponent::Hide(int entityId, const UserData& userData)
{
    // Hooks below may hide or detach entities themselves: look the record up again after each.
    Shown* shown = FindShown(entityId);
    if (!shown || shown->hiding)
        return;
    // Set before any hook runs, so a hook that hides this entity again returns early instead of
    // recursing.
    shown->hiding = true;
    // Iterates over a copy, because hiding a child detaches it and so removes its id from this
    // very list.
    for (int childId : std::vector<int>(shown->childIds))
        Hide(childId, userData);
    // Detached before OnHide, so both sides get their detach hooks while the two logics are still
    // there. For an entity without a parent this does nothing.
    DetachEntity(entityId, userData);
    shown = FindShown(entityId);
    if (!shown)
        return;
    EntityLogic* logic = shown->logic.Get();
    GetWorld().Guarded("EntityLogic::OnHide", [&] { logic->OnHide(userData); });
    // The hook may have caused the record to be dropped or replaced. Going on is right only if the
    // id still belongs to the same logic.
    shown = FindShown(entityId);
    if (!shown || shown->logic.Get() != logic)
        return;
    // Copied now because the notification is created after the object, and the logic with it, has
    // been handed to Destroy.
    const std::string assetName = logic->GetEntityAssetName();
    const std::string groupName = logic->GetEntityGroupName();
    // Moving the asset out leaves null in the record, so Forget does not unload it and it is
    // returned exactly once, after the object is given up for destruction.
    std::shared_ptr<Engine::Asset> asset = std::move(shown->asset);
    Forget(entityId);
    GetWorld().Destroy(&logic->GetSceneObject());
    UnloadAsset(asset);
    Fire(HideEntityCompleteEventArgs::Create(entityId, assetName, groupName, userData));
}

// Loads still under way find no record when they finish, so they end without a notification and
// their assets are returned.
void EntityComponent::HideAllLoadingEntities()
{
    m_Loading.clear();
}

// The ids are collected first since Hide erases from m_Shown. With 2 attached to 1, hiding 1 hides
// 2 as well, and the later Hide for 2 finds no record and returns.
void EntityComponent::HideAllLoadedEntities(const UserData& userData)
{
    std::vector<int> ids;
    for (const auto& [id, shown] : m_Shown)
        ids.push_back(id);
    for (int id : ids)
        Hide(id, userData);
}

bool EntityComponent::AttachEntity(int childEntityId, int parentEntityId,
                                   const std::string& parentTransformPath, const UserData& userData)
{
    Shown* child = FindShown(childEntityId);
    Shown* parent = FindShown(parentEntityId);
    const std::string what = "EntityComponent: can not attach entity " + Id(childEntityId) + " to entity " +
                             Id(parentEntityId) + ": ";
    if (!child || !parent)
    {
        Engine::Log::Error(what + "both must be shown.");
        return false;
    }
    // Walks up from the intended parent looking for the child. With 3 below 2 below 1, attaching 1
    // to 3 visits 3, 2, 1 and is refused; attaching an entity to itself is caught on the first
    // step. A cycle would make this walk, and the recursion over children in Hide, lose their end.
    for (std::optional<int> id = parentEntityId; id;
         id = FindShown(*id) ? FindShown(*id)->parentId : std::nullopt)
        if (*id == childEntityId)
        {
            Engine::Log::Error(what + "the parent is the child itself or hangs below it.");
            return false;
        }
    // The target is resolved before anything changes, so a wrong path leaves the child attached
    // where it was.
    Engine::SceneObject& parentObject = parent->logic->GetSceneObject();
    Engine::SceneObject* target =
        parentTransformPath.empty() ? &parentObject : parentObject.Find(parentTransformPath);
    if (!target)
    {
        Engine::Log::Error(what + "it has no transform '" + parentTransformPath + "'.");
        return false;
    }
    if (child->parentId)
        DetachEntity(childEntityId, userData);
    // The detach hooks can hide entities, which erases their records, so the earlier pointers may
    // no longer be used.
    child = FindShown(childEntityId);
    parent = FindShown(parentEntityId);
    if (!child || !parent)
        return false;  // a detach hook hid one of them

    child->logic->GetSceneObject().SetParent(target, false);
    // Both sides of the link are written before the hooks, so GetParentEntity and GetChildEntities
    // already show the new state inside them. The child is told first, then the parent.
    child->parentId = parentEntityId;
    parent->childIds.push_back(childEntityId);
    EntityLogic& childLogic = *child->logic;
    EntityLogic& parentLogic = *parent->logic;
    GetWorld().Guarded("EntityLogic::OnAttachTo",
                       [&] { childLogic.OnAttachTo(parentLogic, parentTransformPath, userData); });
    GetWorld().Guarded("EntityLogic::OnAttached",
                       [&] { parentLogic.OnAttached(childLogic, parentTransformPath, userData); });
    return true;
}

// Returns true once the link is cut, even if the parent's logic is gone. In that case the child
// still moves back to its group root, but neither detach hook is called.
bool EntityComponent::DetachEntity(int childEntityId, const UserData& userData)
{
    Shown* child = FindShown(childEntityId);
    if (!child || !child->parentId)
        return false;
    // Must be found before Unlink, which clears the parent id used for the lookup.
    Shown* parent = FindShown(*child->parentId);
    EntityLogic& childLogic = *child->logic;
    Unlink(childEntityId);
    childLogic.GetSceneObject().SetParent(GetEntityGroupRoot(childLogic.GetEntityGroupName()), true);
    if (!parent)
        return true;
    EntityLogic& parentLogic = *parent->logic;
    GetWorld().Guarded("EntityLogic::OnDetachFrom", [&] { childLogic.OnDetachFrom(parentLogic, userData); });
    GetWorld().Guarded("EntityLogic::OnDetached", [&] { parentLogic.OnDetached(childLogic, userData); });
    return true;
}

void EntityComponent::DetachChildEntities(int parentEntityId, const UserData& userData)
{
    // The child list is copied because DetachEntity removes entries from the original during the
    // loop.
    if (const Shown* parent = FindShown(parentEntityId))
        for (int childId : std::vector<int>(parent->childIds))
            DetachEntity(childId, userData);
}

EntityLogic* EntityComponent::GetParentEntity(int childEntityId) const
{
    const Shown* child = FindShown(childEntityId);
    return child && child->parentId ? GetEntity(*child->parentId) : nullptr;
}

std::vector<EntityLogic*> EntityComponent::GetChildEntities(int parentEntityId) const
{
    std::vector<EntityLogic*> out;
    if (const Shown* parent = FindShown(parentEntityId))
        for (int childId : parent->childIds)
            if (EntityLogic* child = GetEntity(childId))
                out.push_back(child);
    return out;
}

// Searches m_Shown directly instead of through FindShown, so links are also cut when the logic on
// either side has already been destroyed. No object is moved and no hook is called; that is left
// to DetachEntity.
void EntityComponent::Unlink(int childEntityId)
{
    auto child = m_Shown.find(childEntityId);
    if (child == m_Shown.end())
        return;
    if (!child->second.parentId)
        return;
    auto parent = m_Shown.find(*child->second.parentId);
    if (parent != m_Shown.end())
        std::erase(parent->second.childIds, childEntityId);
    child->second.parentId.reset();
}

void EntityComponent::Forget(int entityId)
{
    auto it = m_Shown.find(entityId);
    if (it == m_Shown.end())
        return;
    Unlink(entityId);
    // The children lose their parent id but keep their own records. Otherwise a later entity shown
    // under the same id would be taken for their parent.
    for (int childId : it->second.childIds)
        if (auto child = m_Shown.find(childId); child != m_Shown.end())
            child->second.parentId.reset();
    UnloadAsset(it->second.asset);
    m_Shown.erase(it);
}

// Finds entities whose object was destroyed by other means than HideEntity. They get no OnHide and
// no hide notification, just the warning and the cleanup in Forget. Ids are gathered first because
// Forget erases from the map being walked.
void EntityComponent::Update()
{
    std::vector<int> gone;
    for (const auto& [id, shown] : m_Shown)
        if (!shown.logic)
            gone.push_back(id);
    for (int id : gone)
    {
        Engine::Log::Warning("EntityComponent: entity " + Id(id) +
                             " was destroyed without HideEntity; it is forgotten.");
        Forget(id);
    }
}

// Returns the assets of shown entities without running hide hooks or sending notifications. Loads
// still under way hand back their assets through their own callbacks, and the base class comes
// last, after the maps are empty.
void EntityComponent::OnDestroy()
{
    m_Loading.clear();
    for (auto& [id, shown] : m_Shown)
        UnloadAsset(shown.asset);
    m_Shown.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
