// The UI form service: named groups with depths under one instance root; forms opened from
// template assets (loaded through the resource service, so OnInit/OnOpen come in a later
// frame), identified by serial ids, closed into a pool of instances that later opens reuse.
// Opening a form with a pooled instance opens it at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/framework/UIGroup.h"

namespace Engine
{
class SceneObject;
}

namespace Framework
{

class UIFormLogic;

class UIComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(UIComponent)

public:
    UIComponent();
    ~UIComponent() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Groups. A group's root is a child of the instance root named "UI Group - <name>".
    bool AddUIGroup(const std::string& name, int depth = 0);
    bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(const std::string& name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    Engine::SceneObject* GetInstanceRoot() const { return m_InstanceRoot.Get(); }

    // Answers the serial id; the outcome arrives as OpenUIFormSuccess/Failure notifications.
    // An unknown group fails at once (logged; notification fired) and answers the id too.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                   bool pauseCoveredUIForm = false, const UserData& userData = {}, int formType = 0);
    // Closing a form that is still loading drops its load; the template is kept pooled.
    void CloseUIForm(int serialId, const UserData& userData = {});
    void CloseUIForm(UIFormLogic& form, const UserData& userData = {});
    void CloseAllLoadedUIForms(const UserData& userData = {});
    void CloseAllLoadingUIForms();
    void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetUIForms(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& assetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    bool IsValidUIForm(const UIFormLogic* form) const;
    // Closed instances waiting for reuse, per asset.
    int GetPooledInstanceCount(const std::string& assetName) const;

    // Called with each new instance before OnInit (the game binds template buttons here).
    void SetInstanceHook(std::function<void(UIFormLogic&)> hook) { m_InstanceHook = std::move(hook); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Loading
    {
        int serialId;
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm;
        UserData userData;
        int formType;
        double startTime;
    };
    struct Pooled
    {
        std::string assetName;
        Engine::Ref<UIFormLogic> form;
    };

    // The request a load answers for, taken off the loading list; none when it was closed.
    std::optional<Loading> TakeLoading(const UserData& token);
    void OnTemplateLoaded(const std::string& assetName, const std::shared_ptr<class Engine::Asset>& asset,
                          const UserData& loadToken);
    void OnTemplateFailed(const std::string& assetName, const std::string& message, const UserData& loadToken);
    void InternalOpen(int serialId, const std::string& assetName, UIGroup& group, UIFormLogic& form,
                      bool pauseCoveredUIForm, bool isNewInstance, float duration, const UserData& userData,
                      int formType);
    void FireFailure(int serialId, const std::string& assetName, const std::string& groupName, bool pause,
                     const std::string& message, const UserData& userData);
    void Fire(class GameEventArgs* e);

    std::vector<std::pair<std::string, int>> m_GroupTemplates;  // from the template
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    Engine::Ref<Engine::SceneObject> m_InstanceRoot;
    int m_Serial = 0;
    std::vector<Loading> m_Loading;
    std::vector<Pooled> m_Pool;
    std::vector<Engine::Ref<UIFormLogic>> m_RecycleQueue;
    std::function<void(UIFormLogic&)> m_InstanceHook;
    LoadAssetCallbacks m_LoadCallbacks;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Framework
