/*
 * Carries one text asset from request to notification for the services that share this path.
 * StartDataAssetLoad moves the load into shared storage and gives the resource service two
 * callbacks; the success one casts the asset, runs apply and turns its answer into Succeed or
 * Fail. Both of those build an event record through the load's makers and pass it to Fire, which
 * queues it or releases it. RunParser stands apart, as a helper for apply functions that need a
 * parser's fault as a string.
 */
#include "platform/framework/DataAssetLoad.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace Framework
{
namespace
{
// Queues `e` on the notification pool. Without a pool the record goes straight back to the
// reference pool: nobody could hear it.
void Fire(const void* sender, GameEventArgs* e)
{
    // A maker may answer null, which means there is nothing to send.
    if (!e)
        return;
    if (EventComponent* events = FrameworkComponent::Get<EventComponent>())
    {
        events->Fire(sender, e);
        return;
    }
    Engine::Log::Warning("No notification service: load notification " + std::to_string(e->GetId()) +
                         " is dropped.");
    ReferencePool::Release(e);
}

void Succeed(const DataAssetLoad& load, float duration, const UserData& userData)
{
    if (load.makeSuccess)
        Fire(load.sender, load.makeSuccess(duration, userData));
}

// The warning comes before the maker is tested, so a load without makeFailure still leaves a trace
// in the log.
void Fail(const DataAssetLoad& load, const std::string& errorMessage, const UserData& userData)
{
    Engine::Log::Warning(std::string(load.service) + ": can not load '" + load.assetName +
                         "': " + errorMessage);
    if (load.makeFailure)
        Fire(load.sender, load.makeFailure(errorMessage, userData));
}
}  // namespace

void StartDataAssetLoad(Engine::Component& requester, DataAssetLoad load)
{
    ResourceComponent* resources = FrameworkComponent::Get<ResourceComponent>();
    if (!resources)
    {
        // This has to come before the load is moved below, since both the message and the failure
        // record read from it.
        FailDataAssetLoad(load, "No resource service to load '" + load.assetName + "' from.");
        return;
    }

    // Both callbacks share one copy of the load; the resource service keeps the callback set
    // until the load ends.
    auto shared = std::make_shared<DataAssetLoad>(std::move(load));
    Engine::Ref<Engine::Component> owner(&requester);
    LoadAssetCallbacks callbacks;
    callbacks.success = [shared, owner](const std::string& name, const std::shared_ptr<Engine::Asset>& asset,
                                        float duration, const UserData& data)
    {
        // Must precede apply, which may hold a raw pointer to the requester, as the one in
        // ConfigComponent does.
        if (!owner)
            return;
        // The cast gives null for a null asset as well as for one of another type; the message
        // tells the two apart.
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        if (!text)
        {
            Fail(*shared,
                 "Asset '" + name + "' is not a text asset (it loaded as " +
                     (asset ? Engine::AssetTypeName(asset->GetType()) : "nothing") + ").",
                 data);
            return;
        }
        // A load without an apply function succeeds as soon as its text asset arrives.
        const std::string error = shared->apply ? shared->apply(*text) : std::string();
        if (error.empty())
            Succeed(*shared, duration, data);
        else
            Fail(*shared, error, data);
    };
    callbacks.failure = [shared, owner](const std::string& name, LoadResourceStatus status,
                                        const std::string& errorMessage, const UserData& data)
    {
        if (owner)
            Fail(
                *shared,
                "Can not load asset '" + name + "' (" + LoadResourceStatusName(status) + "): " + errorMessage,
                data);
    };
    // The parameter has been moved from, so the name is read from the shared copy.
    const std::string assetName = shared->assetName;
    resources->LoadAsset(assetName, Engine::AssetType::Text, shared->priority, callbacks, shared->userData);
}

void FailDataAssetLoad(const DataAssetLoad& load, const std::string& errorMessage)
{
    Fail(load, errorMessage, load.userData);
}

std::string RunParser(const std::function<bool(std::string& error)>& parse, const std::string& refusal)
{
    std::string error;
    try
    {
        // A true answer wins: any text the parser left in error is dropped.
        if (parse(error))
            return {};
    }
    catch (const std::exception& e)
    {
        // Replaces whatever the parser wrote before throwing. Exceptions not derived from
        // std::exception pass on to the caller.
        error = e.what();
    }
    return error.empty() ? refusal : error;
}

}  // namespace Framework
