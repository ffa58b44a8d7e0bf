// One load of a configuration, data-table or dictionary asset, the plumbing those three
// services share: ask the resource service for the text asset, let the service apply it, and
// fire the success or failure notification. Depends on ResourceComponent and EventComponent.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Asset.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ResourceTypes.h"

namespace Engine
{
class Component;
}

namespace Framework
{

struct DataAssetLoad
{
    DataAssetLoad(const char* service, const void* sender, std::string assetName, int priority,
                  UserData userData)
        : service(service),
          sender(sender),
          assetName(std::move(assetName)),
          priority(priority),
          userData(std::move(userData))
    {
    }

    const char* service;  // names the service in log lines ("Config")
    const void* sender;   // what the notifications' handlers are given as their sender
    std::string assetName;
    int priority;
    UserData userData;
    // Reads the arrived asset into the service and answers why it refused (empty: loaded). A
    // refusal must leave the service as it was.
    std::function<std::string(const Engine::TextAsset& asset)> apply;
    // The notification records to fire; each gets the load's user data back.
    std::function<GameEventArgs*(float duration, const UserData& userData)> makeSuccess;
    std::function<GameEventArgs*(const std::string& errorMessage, const UserData& userData)> makeFailure;
};

// Starts `load`. Its outcome is fired through the notification pool, so it arrives in a later
// frame whatever happens; a failure is also logged as a warning. The callbacks run only while
// `requester` is alive: a load that outlives its requester ends silently.
void StartDataAssetLoad(Engine::Component& requester, DataAssetLoad load);

// Ends `load` as failed without asking for the asset (a request the service refuses).
void FailDataAssetLoad(const DataAssetLoad& load, const std::string& errorMessage);

// Runs `parse`, which answers false and fills its error on a fault, and answers why it failed:
// empty on success, `refusal` when it failed without a reason. An exception thrown from the parse
// (a row type's number conversion, say) is a failure with the exception's message.
std::string RunParser(const std::function<bool(std::string& error)>& parse, const std::string& refusal);

}  // namespace Framework
