/*
 * Opens, closes and pools UI forms. An open either takes a pooled instance at once or records a
 * request and loads the template; the load callback finds that request by serial id, instantiates
 * the form and joins the same opening path. A close takes the form out of its group and queues it,
 * and a later Update recycles it into the pool. Lifecycle callbacks may open, close or destroy
 * forms in the middle of these steps, so several of them test the form again afterwards. Outcomes
 * go out as events.
 */
#include "platform/framework/UIComponent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIEvents.h"
#include "platform/framework/UIFormLogic.h"

namespace Framework
{

UIComponent::UIComponent()
{
    // The lambdas hold a weak pointer because the resource service may answer after this component
    // is gone. Once m_Alive is released the pointer has expired, and `this` is not touched.
    std::weak_ptr<bool> alive = m_Alive;
    m_LoadCallbacks.success = [this, alive](const std::string& name, const std::shared_ptr<Engine::Asset>& asset, float,
                                            const UserData& token) {
        if (!alive.expired())
            OnTemplateLoaded(name, asset, token);
    };
    m_LoadCallbacks.failure = [this, alive](const std::string& name, LoadResourceStatus, const std::string& message,
                                            const UserData& token) {
        if (!alive.expired())
            OnTemplateFailed(name, message, token);
    };
}

UIComponent::~UIComponent() = default;

// Works in both directions: the current list is offered to the visitor as JSON, then rebuilt from
// whatever the visitor left there. A visitor that changes nothing yields the same list. A value
// that is not an array leaves the list empty.
void UIComponent::VisitFields(Engine::FieldVisitor& v)
{
    nlohmann::json groups = nlohmann::json::array();
    for (const auto& [name, depth] : m_GroupTemplates)
        groups.push_back({{"name", name}, {"depth", depth}});
    v.Field("uiGroups", groups);
    m_GroupTemplates.clear();
    if (!groups.is_array())
        return;
    for (const auto& g : groups)
        if (g.is_object() && g.contains("name") && g["name"].is_string())
            m_GroupTemplates.emplace_back(g["name"].get<std::string>(), g.value("depth", 0));
        else
            Engine::Log::Error("UIComponent: a UI group needs a name; " + g.dump() + " is skipped.");
}

// The group list must be filled by VisitFields before this runs, since it is read only here. The
// root comes first so that the groups can hang under it, and an existing child of that name is
// reused.
void UIComponent::Awake()
{
    FrameworkComponent::Awake();
    Engine::SceneObject* root = GetSceneObject().Find("UI Form Instances");
    if (!root)
        root = GetWorld().CreateObject("UI Form Instances", &GetSceneObject());
    m_InstanceRoot.Reset(root);
    for (const auto& [name, depth] : m_GroupTemplates)
        AddUIGroup(name, depth);
}

void UIComponent::OnDestroy()
{
    *m_Alive = false;
    for (auto& group : m_Groups)
    {
        // A copy, because RemoveUIForm erases from the group's own list while this loop runs.
        std::vector<UIFormLogic*> forms = group->GetAllUIForms();
        for (UIFormLogic* form : forms)
        {
            group->RemoveUIForm(*form);
            // The first argument marks a shutdown. Unlike CloseUIForm, this path neither refreshes
            // the group, fires an event nor queues the form for the pool.
            GetWorld().Guarded("OnClose", [&] { form->OnClose(true, {}); });
        }
    }
    FrameworkComponent::OnDestroy();
}

// Names are the lookup key, so a duplicate is refused and the first group keeps its depth.
bool UIComponent::AddUIGroup(const std::string& name, int depth)
{
    if (name.empty() || HasUIGroup(name))
    {
        Engine::Log::Error("UIComponent: UI group '" + name + "' is empty or exists already.");
        return false;
    }
    Engine::SceneObject* parent = m_InstanceRoot ? m_InstanceRoot.Get() : &GetSceneObject();
    Engine::SceneObject* root = GetWorld().CreateObject("UI Group - " + name, parent);
    // Groups are held by unique_ptr so that their addresses survive growth of the vector; forms
    // keep a raw pointer to their group.
    m_Groups.push_back(std::make_unique<UIGroup>(name, depth, *root));
    return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& name) const
{
    for (const auto& g : m_Groups)
        if (g->GetName() == name)
            return g.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const
{
    std::vector<UIGroup*> out;
    for (const auto& g : m_Groups)
        out.push_back(g.get());
    return out;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, const UserData& userData, int formType)
{
    // Each call uses up an id, even one that fails. Counting starts at 1, so 0 stays the value of
    // a form that was never opened.
    int serialId = ++m_Serial;
    UIGroup* group = GetUIGroup(uiGroupName);
    if (!group)
    {
        FireFailure(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm,
                    "UI group '" + uiGroupName + "' is not exist.", userData);
        return serialId;
    }
    // The pool is matched by asset name alone, whatever group the instance was in before. Entries
    // whose instance has been destroyed have a null ref and are passed over.
    auto pooled = std::find_if(m_Pool.begin(), m_Pool.end(),
                               [&](const Pooled& p) { return p.assetName == uiFormAssetName && p.form; });
    if (pooled != m_Pool.end())
    {
        UIFormLogic* form = pooled->form.Get();
        // Taken out before opening, so that an open made from within OnOpen cannot pick the same
        // instance.
        m_Pool.erase(pooled);
        InternalOpen(serialId, uiFormAssetName, *group, *form, pauseCoveredUIForm, false, 0, userData, formType);
        return serialId;
    }
    auto* resources = FrameworkComponent::Get<ResourceComponent>();
    if (!resources)
    {
        FireFailure(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, "No resource service.", userData);
        return serialId;
    }
    // Recorded before the load starts, so the callback finds the request even if it runs inside
    // LoadAsset. The serial id passed as user data is the token that TakeLoading looks for.
    m_Loading.push_back({serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, userData, formType,
                         GetWorld().GetTime().realtimeSinceStartup});
    resources->LoadAsset(uiFormAssetName, Engine::AssetType::ObjectTemplate, priority, m_LoadCallbacks, serialId);
    return serialId;
}

// Removes the request as it finds it, so one request is answered at most once. A token that holds
// no int, or an id no longer listed, gives nullopt.
std::optional<UIComponent::Loading> UIComponent::TakeLoading(const UserData& token)
{
    const int* serialId = std::any_cast<int>(&token);
    auto it = serialId ? std::find_if(m_Loading.begin(), m_Loading.end(),
                                      [&](const Loading& l) { return l.serialId == *serialId; })
                       : m_Loading.end();
    if (it == m_Loading.end())
        return std::nullopt;
    Loading request = std::move(*it);
    m_Loading.erase(it);
    return request;
}

void UIComponent::OnTemplateLoaded(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset,
                                   const UserData& token)
{
    std::optional<Loading> taken = TakeLoading(token);
    if (!taken)
        return;  // closed while it was loading
    Loading& request = *taken;
    // Looked up by name again, because the request stores the group's name and not a pointer.
    UIGroup* group = GetUIGroup(request.groupName);
    auto templateAsset = std::dynamic_pointer_cast<Engine::ObjectTemplateAsset>(asset);
    if (!group || !templateAsset)
        return FireFailure(request.serialId, assetName, request.groupName, request.pauseCoveredUIForm,
                           "UI form asset '" + assetName + "' is not a form template.", request.userData);
    Engine::SceneObject* instance = GetWorld().Instantiate(templateAsset->GetJson(), group->GetRoot(), assetName);
    UIFormLogic* form = instance ? instance->GetComponent<UIFormLogic>() : nullptr;
    if (!form)
    {
        // The instance already exists in the world at this point and would stay under the group's
        // root if it were not destroyed.
        if (instance)
            GetWorld().Destroy(instance);
        return FireFailure(request.serialId, assetName, request.groupName, request.pauseCoveredUIForm,
                           "UI form template '" + assetName + "' has no form logic on its root.", request.userData);
    }
    if (m_InstanceHook)
        GetWorld().Guarded("UI form instance hook", [&] { m_InstanceHook(*form); });
    // Seconds from the request to this point, with instantiation and the hook included but OnInit
    // and OnOpen left out. A request made at 12.0 and reaching here at 12.5 reports 0.5; a pooled
    // open reports 0.
    float duration = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup - request.startTime);
    InternalOpen(request.serialId, assetName, *group, *form, request.pauseCoveredUIForm, true, duration,
                 request.userData, request.formType);
}

void UIComponent::OnTemplateFailed(const std::string& assetName, const std::string& message, const UserData& token)
{
    std::optional<Loading> taken = TakeLoading(token);
    if (!taken)
        return;
    Loading& request = *taken;
    FireFailure(request.serialId, assetName, request.groupName, request.pauseCoveredUIForm,
                "Load UI form failure, asset name '" + assetName + "', error message '" + message + "'.",
                request.userData);
}

// Shared end of both opening paths. The order matters: the identity fields are set before OnInit
// and OnOpen so that these can read them, and the group is refreshed after OnOpen, so depth,
// resume and reveal callbacks come later.
void UIComponent::InternalOpen(int serialId, const std::string& assetName, UIGroup& group, UIFormLogic& form,
                               bool pauseCoveredUIForm, bool isNewInstance, float duration, const UserData& userData,
                               int formType)
{
    Engine::Ref<UIFormLogic> ref(&form);
    // A pooled instance may still sit under the root of the group it was last opened in.
    if (form.GetSceneObject().GetParent() != group.GetRoot())
        form.GetSceneObject().SetParent(group.GetRoot(), false);
    form.m_SerialId = serialId;
    form.m_AssetName = assetName;
    form.m_PauseCoveredUIForm = pauseCoveredUIForm;
    form.m_FormType = formType;
    Engine::World& world = GetWorld();
    if (isNewInstance)
        world.Guarded("OnInit", [&] { form.OnInit(userData); });
    // OnInit may destroy the form. It must not then enter the group, whose list holds raw
    // pointers.
    if (!ref)
        return;
    group.AddUIForm(form);
    world.Guarded("OnOpen", [&] { form.OnOpen(userData); });
    if (ref)
        group.Refresh();
    auto* e = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    e->UIForm = ref;
    e->SerialId = serialId;
    e->FormType = formType;
    e->Duration = duration;
    e->UserData = userData;
    Fire(e);
}

// A request still loading is only forgotten: the load itself runs on, and its callback finds
// nothing to open. No close event is fired in that case.
void UIComponent::CloseUIForm(int serialId, const UserData& userData)
{
    auto loading = std::find_if(m_Loading.begin(), m_Loading.end(), [&](const Loading& l) { return l.serialId == serialId; });
    if (loading != m_Loading.end())
    {
        m_Loading.erase(loading);
        return;
    }
    if (UIFormLogic* form = GetUIForm(serialId))
        CloseUIForm(*form, userData);
    else
        Engine::Log::Warning("UIComponent: no UI form of serial id " + std::to_string(serialId) + " to close.");
}

void UIComponent::CloseUIForm(UIFormLogic& form, const UserData& userData)
{
    UIGroup* group = form.m_Group;
    // m_Group alone does not prove that a form is open, because it keeps its value after the form
    // is removed. The group lists decide.
    if (!group || !IsValidUIForm(&form))
    {
        Engine::Log::Warning("UIComponent: the UI form to close is not open.");
        return;
    }
    Engine::Ref<UIFormLogic> ref(&form);
    // Copied now because OnClose may destroy the form, and the event below still needs them.
    int serialId = form.m_SerialId;
    std::string assetName = form.m_AssetName;
    group->RemoveUIForm(form);
    GetWorld().Guarded("OnClose", [&] { form.OnClose(false, userData); });
    group->Refresh();
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = assetName;
    e->UIGroupName = group->GetName();
    e->UserData = userData;
    Fire(e);
    // Pooling waits for Update, so an open of the same asset straight after this close does not
    // get this instance back.
    if (ref)
        m_RecycleQueue.push_back(ref);
}

void UIComponent::CloseAllLoadedUIForms(const UserData& userData)
{
    // Walks a list returned by value. OnClose of one form may close others, so each is checked
    // again before its turn.
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form))
            CloseUIForm(*form, userData);
}

void UIComponent::CloseAllLoadingUIForms() { m_Loading.clear(); }

void UIComponent::RefocusUIForm(UIFormLogic& form, const UserData& userData)
{
    if (!form.m_Group || !IsValidUIForm(&form))
        return;
    // Moves the form to the top and refreshes first, so in a group that is not paused OnRefocus
    // finds it resumed and revealed.
    form.m_Group->RefocusUIForm(form);
    form.m_Group->Refresh();
    GetWorld().Guarded("OnRefocus", [&] { form.OnRefocus(userData); });
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const
{
    for (const auto& g : m_Groups)
        if (UIFormLogic* f = g->GetUIForm(serialId))
            return f;
    return nullptr;
}

// Groups are searched in the order they were added, not by depth, and within a group the top-most
// match wins.
UIFormLogic* UIComponent::GetUIForm(const std::string& assetName) const
{
    for (const auto& g : m_Groups)
        if (UIFormLogic* f = g->GetUIForm(assetName))
            return f;
    return nullptr;
}

std::vector<UIFormLogic*> UIComponent::GetUIForms(const std::string& assetName) const
{
    std::vector<UIFormLogic*> out;
    for (const auto& g : m_Groups)
        for (UIFormLogic* f : g->GetAllUIForms())
            if (f->GetUIFormAssetName() == assetName)
                out.push_back(f);
    return out;
}

std::vector<UIFormLogic*> UIComponent::GetAllLoadedUIForms() const
{
    std::vector<UIFormLogic*> out;
    for (const auto& g : m_Groups)
        for (UIFormLogic* f : g->GetAllUIForms())
            out.push_back(f);
    return out;
}

bool UIComponent::IsLoadingUIForm(int serialId) const
{
    return std::any_of(m_Loading.begin(), m_Loading.end(), [&](const Loading& l) { return l.serialId == serialId; });
}

bool UIComponent::IsLoadingUIForm(const std::string& assetName) const
{
    return std::any_of(m_Loading.begin(), m_Loading.end(), [&](const Loading& l) { return l.assetName == assetName; });
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const
{
    std::vector<int> out;
    for (const Loading& l : m_Loading)
        out.push_back(l.serialId);
    return out;
}

// Compares addresses only and does not read through the pointer. Null is not valid.
bool UIComponent::IsValidUIForm(const UIFormLogic* form) const
{
    if (!form)
        return false;
    for (const auto& g : m_Groups)
        for (UIFormLogic* f : g->GetAllUIForms())
            if (f == form)
                return true;
    return false;
}

int UIComponent::GetPooledInstanceCount(const std::string& assetName) const
{
    return static_cast<int>(std::count_if(m_Pool.begin(), m_Pool.end(),
                                          [&](const Pooled& p) { return p.assetName == assetName && p.form; }));
}

void UIComponent::Update()
{
    std::vector<Engine::Ref<UIFormLogic>> recycle;
    // Swapped out so that forms closed from OnRecycle land in the emptied queue and wait for the
    // next Update, leaving this loop's vector unchanged.
    recycle.swap(m_RecycleQueue);
    for (auto& ref : recycle)
        if (UIFormLogic* form = ref.Get(); form && !IsValidUIForm(form))
        {
            GetWorld().Guarded("OnRecycle", [&] { form->OnRecycle(); });
            // OnRecycle may destroy the form, so the ref is tested again before pooling.
            if (ref)
                m_Pool.push_back({form->GetUIFormAssetName(), ref});
        }
    const Engine::Time& t = GetWorld().GetTime();
    for (const auto& g : m_Groups)
        g->Update(t.deltaTime, t.unscaledDeltaTime);
}

void UIComponent::FireFailure(int serialId, const std::string& assetName, const std::string& groupName, bool pause,
                              const std::string& message, const UserData& userData)
{
    Engine::Log::Warning("UIComponent: " + message);
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = assetName;
    e->UIGroupName = groupName;
    e->PauseCoveredUIForm = pause;
    e->ErrorMessage = message;
    e->UserData = userData;
    Fire(e);
}

// Takes over an event acquired from the reference pool. With no event service to pass it to, it
// goes straight back to the pool.
void UIComponent::Fire(GameEventArgs* e)
{
    if (auto* events = FrameworkComponent::Get<EventComponent>())
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

}  // namespace Framework
