// Notifications of the entity service: an entity was shown, could not be shown, or was
// hidden. Records come from the reference pool (Create) and are released by the
// notification pool.
#pragma once

#include <any>
#include <string>

#include "platform/engine/Object.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/GameEventArgs.h"

namespace Framework
{

class ShowEntitySuccessEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::ShowEntitySuccess;
    int GetId() const override { return kEventId; }

    static ShowEntitySuccessEventArgs* Create(EntityLogic& entity, float duration, const std::any& userData);
    void Clear() override;

    int EntityId = 0;
    // Null when the entity was hidden again before the notification arrived.
    Engine::Ref<EntityLogic> Entity;
    std::string EntityAssetName;
    std::string EntityGroupName;
    float Duration = 0;  // seconds the template took to load
    std::any UserData;
};

class ShowEntityFailureEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::ShowEntityFailure;
    int GetId() const override { return kEventId; }

    static ShowEntityFailureEventArgs* Create(int entityId, const std::string& entityAssetName,
                                              const std::string& entityGroupName,
                                              const std::string& errorMessage, const std::any& userData);
    void Clear() override;

    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

class HideEntityCompleteEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::HideEntityComplete;
    int GetId() const override { return kEventId; }

    static HideEntityCompleteEventArgs* Create(int entityId, const std::string& entityAssetName,
                                               const std::string& entityGroupName, const std::any& userData);
    void Clear() override;

    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::any UserData;
};

}  // namespace Framework
