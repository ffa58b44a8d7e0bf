// Arguments of a notification: a pooled record whose id names its kind. Concrete argument
// types live beside the service that fires them.
#pragma once

#include <any>

#include "platform/framework/ReferencePool.h"

namespace Framework
{

class GameEventArgs : public IReference
{
public:
    virtual int GetId() const = 0;
};

// Ids of the framework's own notifications.
namespace EventId
{
enum : int
{
    LoadConfigSuccess = 1001,
    LoadConfigFailure,
    LoadDataTableSuccess,
    LoadDataTableFailure,
    LoadDictionarySuccess,
    LoadDictionaryFailure,
    OpenUIFormSuccess,
    OpenUIFormFailure,
    CloseUIFormComplete,
    LoadSceneSuccess,
    LoadSceneFailure,
    LoadSceneUpdate,
    LoadSceneDependencyAsset,
    UnloadSceneSuccess,
    UnloadSceneFailure,
    PlaySoundSuccess,
    PlaySoundFailure,
    ShowEntitySuccess,
    ShowEntityFailure,
    HideEntityComplete,
};
}  // namespace EventId

// True when the user data holds exactly this pointer.
template <class T>
bool IsUserData(const std::any& userData, const T* expected)
{
    if (auto p = std::any_cast<T*>(&userData))
        return *p == expected;
    if (auto p = std::any_cast<const T*>(&userData))
        return *p == expected;
    return false;
}

}  // namespace Framework
