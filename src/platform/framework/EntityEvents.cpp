/*
 * Builds and resets the records that tell handlers an entity was shown, could not be shown or was
 * hidden. Each Create takes a record from the reference pool, fills in its data fields and hands
 * it to the caller, who passes it on to Fire or FireNow for delivery and release. Each Clear puts
 * the record back to its defaults.
 */
#include "platform/framework/EntityEvents.h"

namespace Framework
{

ShowEntitySuccessEventArgs* ShowEntitySuccessEventArgs::Create(EntityLogic& entity, float duration,
                                                               const std::any& userData)
{
    auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->EntityId = entity.GetEntityId();
    e->Entity.Reset(&entity);
    // The names are copied into the record, so a handler can still tell which entity was meant
    // when the reference above has become null.
    e->EntityAssetName = entity.GetEntityAssetName();
    e->EntityGroupName = entity.GetEntityGroupName();
    e->Duration = duration;
    e->UserData = userData;
    return e;
}

// Assigning a fresh record resets every field at once, the entity reference and user data
// included, so a field added later is covered too.
void ShowEntitySuccessEventArgs::Clear()
{
    *this = ShowEntitySuccessEventArgs();
}

ShowEntityFailureEventArgs* ShowEntityFailureEventArgs::Create(int entityId,
                                                               const std::string& entityAssetName,
                                                               const std::string& entityGroupName,
                                                               const std::string& errorMessage,
                                                               const std::any& userData)
{
    auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = entityAssetName;
    e->EntityGroupName = entityGroupName;
    e->ErrorMessage = errorMessage;
    e->UserData = userData;
    return e;
}

void ShowEntityFailureEventArgs::Clear()
{
    *this = ShowEntityFailureEventArgs();
}

HideEntityCompleteEventArgs* HideEntityCompleteEventArgs::Create(int entityId,
                                                                 const std::string& entityAssetName,
                                                                 const std::string& entityGroupName,
                                                                 const std::any& userData)
{
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = entityAssetName;
    e->EntityGroupName = entityGroupName;
    e->UserData = userData;
    return e;
}

void HideEntityCompleteEventArgs::Clear()
{
    *this = HideEntityCompleteEventArgs();
}

}  // namespace Framework
