// Notification arguments of the UI form service. Each carries the user data of its request.
#pragma once

#include <any>
#include <string>

#include "platform/engine/Object.h"
#include "platform/framework/GameEventArgs.h"

namespace Framework
{

class UIFormLogic;

class OpenUIFormSuccessEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::OpenUIFormSuccess;
    int GetId() const override { return kEventId; }
    // Assigning a fresh object resets every field, so a pooled instance holds on to neither the
    // form nor the user data.
    void Clear() override { *this = {}; }
    // A ref and not a raw pointer: OnOpen may already have destroyed the form, and a handler must
    // test it before use.
    Engine::Ref<UIFormLogic> UIForm;
    int SerialId = 0;
    int FormType = 0;
    float Duration = 0;
    std::any UserData;
};

// SerialId matches the value OpenUIForm returned, even when the group was unknown.
class OpenUIFormFailureEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::OpenUIFormFailure;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    std::any UserData;
};

// Carries names and the id but no form, since OnClose may have destroyed it.
class CloseUIFormCompleteEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::CloseUIFormComplete;
    int GetId() const override { return kEventId; }
    void Clear() override { *this = {}; }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::any UserData;
};

}  // namespace Framework
