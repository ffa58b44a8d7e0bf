// Notification arguments of the scene service. Each carries the user data of its request.
#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ResourceTypes.h"

namespace Framework
{

// The scene service takes this record from ReferencePool, fills it and hands it to the event
// service. The scene is already in the loaded list by then.
class LoadSceneSuccessEventArgs final : public GameEventArgs
{
public:
    // Static, so code can name the event without having a record; GetId gives the same number
    // through the base class.
    static constexpr int kEventId = EventId::LoadSceneSuccess;
    int GetId() const override { return kEventId; }
    // Assigning a fresh object resets every field, including ones added later. It also drops the
    // user data, so a pooled record does not keep the request's objects alive.
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    float Duration = 0;
    std::any UserData;
};

class LoadSceneFailureEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::LoadSceneFailure;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    // The composed text that was also logged, with scene name, status and the manager's message.
    std::string ErrorMessage;
    std::any UserData;
};

class LoadSceneUpdateEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::LoadSceneUpdate;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    // Copied unchanged from the loader's report, with no clamping by the scene service.
    float Progress = 0;
    std::any UserData;
};

class LoadSceneDependencyAssetEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::LoadSceneDependencyAsset;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    std::string DependencyAssetName;
    // Loaded so far out of TotalCount, both as the loader reported them.
    int LoadedCount = 0;
    int TotalCount = 0;
    std::any UserData;
};

// When this is fired the scene has left both the unloading and the loaded list.
class UnloadSceneSuccessEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::UnloadSceneSuccess;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    std::any UserData;
};

// Has no error text because the unload callback supplies none. The scene is still listed as
// loaded.
class UnloadSceneFailureEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::UnloadSceneFailure;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    std::string SceneAssetName;
    std::any UserData;
};

}  // namespace Framework
