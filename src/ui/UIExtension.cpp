// UIExtension: form opening by id with the mutex queue, lookups, dialogs, synchronous loads by
// asset id, the fade and slider routines and the scroll helpers.
#include "ui/UIExtension.h"

#include <fmt/format.h>

#include "data/rows/DRUIForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIEvents.h"
#include "resources/AssetTable.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "shell/ProcedureBase.h"
#include "ui/DialogParams.h"
#include "ui/GuiForm.h"
#include "ui/GuiGroupHelper.h"
#include "ui/UIFormRegistry.h"

namespace Mirova::UIExtension
{

namespace
{

// A missing service, table or row all come back as null, so callers have one case to test.
const DRUIForm* GetUIFormRow(int formId)
{
    auto* tables = FindService(GameEntry::DataTable);
    auto* table = tables ? tables->GetDataTable<DRUIForm>() : nullptr;
    return table ? table->GetDataRow(formId) : nullptr;
}

// The project path of the form's template; empty when the row or the asset entry is missing.
std::string GetUIFormAssetName(int formId, const char* caller)
{
    if (!GetUIFormRow(formId))
    {
        Engine::Log::Warning(fmt::format("UIExtension.{0}: no UIForm row {1}.", caller, formId));
        return {};
    }
    auto info = AssetTable::Instance().AssetInfoByAssetID(formId);
    if (!info)
    {
        Engine::Log::Warning(
            fmt::format("UIExtension.{0}: the asset table has no entry {1}.", caller, formId));
        return {};
    }
    return info->ProjectPath();
}

// A failed open never reaches OnClose: without this its type would stay shown for good and a
// mutex form among them would hold the queue back for the rest of the run.
void OnOpenUIFormFailure(const void*, const Framework::GameEventArgs& e)
{
    const auto& failure = static_cast<const Framework::OpenUIFormFailureEventArgs&>(e);
    // The event names the open only by serial id; the registry turns that into the form type. No
    // type means the open was not recorded by OpenUIForm below, and there is nothing to undo.
    auto uiType = UIFormRegistry::Instance().TakePendingOpen(failure.SerialId);
    auto* ui = GetUIComponent();
    if (!uiType || !ui)
        return;
    // A form that allows several instances may have another one open or loading under the same
    // asset name. The type then stays listed as shown.
    if (!ui->HasUIForm(failure.UIFormAssetName) && !ui->IsLoadingUIForm(failure.UIFormAssetName))
        UIFormRegistry::Instance().RemoveUIInfo(*uiType);
    // The failed form may have been the mutex form the queue was waiting for.
    OpenQueuedUIForm(*ui);
    if (auto fallback = UIFormRegistry::Instance().TakeOpenFallback(*uiType))
        fallback();
}

void OnOpenUIFormSuccess(const void*, const Framework::GameEventArgs& e)
{
    UIFormRegistry& registry = UIFormRegistry::Instance();
    // The fallback is taken and discarded. Left in the registry, it could run at a later failure
    // of the same form type.
    if (auto uiType =
            registry.TakePendingOpen(static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e).SerialId))
        registry.TakeOpenFallback(*uiType);
}

void SubscribeOnce(Framework::EventComponent& events, int id,
                   void (*handler)(const void*, const Framework::GameEventArgs&))
{
    // The check lets Install run again without a handler being called twice per event.
    Framework::EventHandler h(handler);
    if (!events.Check(id, h))
        events.Subscribe(id, h);
}

// Shared by FadeToAlpha and SmoothValue.
template <class T, class Get, class Set>
Engine::Routine LerpOverTime(Engine::Ref<T> target, float to, float duration, Get get, Set set)
{
    if (!target)
        co_return;
    const float from = get(*target);
    float t = 0;
    while (t < duration)
    {
        // The routine sleeps between frames and the target can be destroyed meanwhile, so the
        // reference is resolved again on each pass.
        T* current = target.Get();
        if (!current)
            co_return;
        // Time advances before the write, so the first value is already one frame along: with
        // duration 1 and frames of 0.25 it is a quarter of the way.
        t += current->GetWorld().GetTime().deltaTime;
        set(*current, Engine::Mathf::Lerp(from, to, t / duration));
        co_await Engine::WaitForEndOfFrame();
    }
    // Lands on the exact end value whatever the frame times added up to. With a duration of 0 or
    // less the loop is skipped and this is the only write.
    if (T* current = target.Get())
        set(*current, to);
}

}  // namespace

// Can be null, so callers test the result before using it.
Framework::UIComponent* GetUIComponent()
{
    return FindService(GameEntry::UI);
}

void Install(Framework::UIComponent& ui)
{
    ui.SetInstanceHook(&GuiForm::BindTemplateButtons);
    GuiGroupHelper::InstallOnAllGroups(ui);
    if (auto* events = FindService(GameEntry::Event))
    {
        SubscribeOnce(*events, Framework::OpenUIFormFailureEventArgs::kEventId, &OnOpenUIFormFailure);
        SubscribeOnce(*events, Framework::OpenUIFormSuccessEventArgs::kEventId, &OnOpenUIFormSuccess);
    }
    else
        Engine::Log::Warning("UIExtension.Install: no notification pool; failed opens stay listed as shown.");
    MessageManager::Instance().SetFormOpener(
        [](UIFormType formType, std::unique_ptr<GeneralRewardData> data)
        {
            // The service is looked up at each call rather than captured from Install, because the
            // message manager keeps this function and may call it after that service is gone.
            Framework::UIComponent* service = GetUIComponent();
            if (!service)
            {
                Engine::Log::Warning("UIExtension: no UI service; the reward dialog was not opened.");
                // No form will take over the data on this path, so it is given back here.
                GeneralRewardData::Release(std::move(data));
                return;
            }
            // std::any holds only copyable values, which a unique_ptr is not; the data therefore
            // travels as a shared pointer.
            OpenUIForm(*service, formType, std::any(SharePooled(data.release())), true);
        });
}

// Has three results: a serial id when the open was started, -1 when the form was queued, and no
// value when nothing was opened. Test for a value to tell failure from the rest, since -1 is not a
// failure.
std::optional<int> OpenUIForm(Framework::UIComponent& ui, UIFormType formId, const std::any& userData,
                              bool isEnQueue)
{
    const int id = static_cast<int>(formId);
    const DRUIForm* row = GetUIFormRow(id);
    if (!row)
    {
        Engine::Log::Warning(fmt::format("UIExtension.OpenUIForm: no UIForm row {0}; nothing opened.", id));
        return std::nullopt;
    }
    UIFormRegistry& registry = UIFormRegistry::Instance();
    // Only a mutex form waits, and only when the caller allows queueing. Other forms open even
    // while a mutex form is shown.
    if (row->Mutex && isEnQueue && HasMutexUI())
    {
        registry.EnqueueUIInfo(id, userData);
        return -1;
    }
    auto info = AssetTable::Instance().AssetInfoByAssetID(row->Id());
    if (!info)
    {
        Engine::Log::Warning(
            fmt::format("UIExtension.OpenUIForm: the asset table has no entry {0}; nothing opened.", id));
        return std::nullopt;
    }
    const std::string& assetName = info->ProjectPath();
    // A repeated request for a single-instance form gives no value and logs nothing. OpenUIFormOr
    // checks for this case beforehand to tell it from a real failure.
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(assetName) || ui.HasUIForm(assetName)))
        return std::nullopt;
    // The group name joins both columns: "A" and "B" give "A-B". A group must exist under that
    // joined name.
    const std::string groupName = fmt::format("{0}-{1}", row->UIGroupName, row->UIResolution);
    // Recorded before the open, so form callbacks that run during it already find this form
    // listed.
    registry.AddUIInfo(info->AssetID(), userData);
    int serialId = ui.OpenUIForm(assetName, groupName, UIFormPriority, row->PauseCoveredUIForm, userData,
                                 info->AssetID());
    // The serial id exists only once the open has been requested. The success and failure handlers
    // use this entry to find the form type.
    registry.AddPendingOpen(serialId, info->AssetID());
    return serialId;
}

void CloseUIForm(Framework::UIComponent& ui, UIFormType formId)
{
    if (GuiForm* form = GetUIForm(ui, formId))
        CloseUIForm(ui, *form);
}

void CloseUIForm(Framework::UIComponent& ui, Framework::UIFormLogic& form)
{
    // Taken off the list before the close, so code that runs during the close no longer counts
    // this form in HasMutexUI.
    UIFormRegistry::Instance().RemoveUIInfo(form.GetFormType());
    ui.CloseUIForm(form);
}

GuiForm* GetUIForm(Framework::UIComponent& ui, UIFormType formId, const std::string& uiGroupName)
{
    const std::string assetName = GetUIFormAssetName(static_cast<int>(formId), "GetUIForm");
    if (assetName.empty())
        return nullptr;
    // Without a group name the whole UI component is searched, otherwise just that group. An
    // unknown group, or a form whose logic is not a GuiForm, gives null.
    if (uiGroupName.empty())
        return dynamic_cast<GuiForm*>(ui.GetUIForm(assetName));
    Framework::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? dynamic_cast<GuiForm*>(group->GetUIForm(assetName)) : nullptr;
}

bool HasUIForm(Framework::UIComponent& ui, UIFormType formId, const std::string& uiGroupName)
{
    return GetUIForm(ui, formId, uiGroupName) != nullptr;
}

bool HasMutexUI()
{
    // The list is filled when an open is requested, so a mutex form that is still loading counts
    // as well. An entry whose table row is missing does not block.
    for (const SingleUIInfo& shown : UIFormRegistry::Instance().GetShowedUIInfo())
        if (const DRUIForm* row = GetUIFormRow(shown.uiType); row && row->Mutex)
            return true;
    return false;
}

void OpenQueuedUIForm(Framework::UIComponent& ui)
{
    UIFormRegistry& registry = UIFormRegistry::Instance();
    // The emptiness test comes first because the dequeued result is used below without a check.
    if (registry.GetCacheUIInfo().empty() || HasMutexUI())
        return;
    // Taken off the queue before the open: an open can run form callbacks that close forms again.
    SingleUIInfo next = *registry.DequeueUIInfo();
    // Queueing is off here: the form has had its turn and must not go back to the end of the
    // queue. The result is thus a serial id or no value, and no value runs the fallback that
    // OpenUIFormOr stored when the form was queued.
    if (!OpenUIForm(ui, static_cast<UIFormType>(next.uiType), next.userData, false))
        if (auto fallback = registry.TakeOpenFallback(next.uiType))
            fallback();
}

// Runs onNotOpened at once when the open is refused. Otherwise it is stored under the form id, for
// the failure handler or OpenQueuedUIForm to run later.
void OpenUIFormOr(Framework::UIComponent& ui, UIFormType formId, const std::any& userData,
                  std::function<void()> onNotOpened, bool isEnQueue)
{
    const int id = static_cast<int>(formId);
    const std::string assetName = GetUIFormAssetName(id, "OpenUIFormOr");
    if (!assetName.empty() && GetUIFormRow(id) && !GetUIFormRow(id)->AllowMultiInstance &&
        (ui.HasUIForm(assetName) || ui.IsLoadingUIForm(assetName)))
    {
        // The form on its way carries the flow on; a second request changes nothing.
        Engine::Log::Warning(
            fmt::format("UIExtension.OpenUIFormOr: form {0} is open or loading already.", id));
        return;
    }
    const std::optional<int> serialId = OpenUIForm(ui, formId, userData, isEnQueue);
    // A queued form returns -1, which is a value, so its fallback is kept for the time its turn
    // comes.
    if (!serialId)
    {
        if (onNotOpened)
            onNotOpened();
        return;
    }
    if (onNotOpened)
        UIFormRegistry::Instance().SetOpenFallback(id, std::move(onNotOpened));
}

void OpenDialog(const DialogParams& dialogParams)
{
    auto* procedures = FindService(GameEntry::Procedure);
    auto* current = procedures ? dynamic_cast<ProcedureBase*>(procedures->GetCurrentProcedure()) : nullptr;
    if (current && current->UseNativeDialog())
        OpenNativeDialog(dialogParams);
}

void OpenNativeDialog(const DialogParams& dialogParams)
{
    if (dialogParams.OnClickConfirm)
        dialogParams.OnClickConfirm(std::any(dialogParams.UserData));
}

// Resolves the id to a project path, then loads that path through the resource service. Each step
// that fails logs its own reason, so a caller such as InstantiateSync can return null without
// logging again.
std::shared_ptr<Engine::Asset> LoadAssetSync(int assetId, Engine::AssetType assetType)
{
    auto info = AssetTable::Instance().AssetInfoByAssetID(assetId);
    if (!info)
    {
        Engine::Log::Warning(
            fmt::format("UIExtension.LoadAssetSync: the asset table has no entry {0}.", assetId));
        return nullptr;
    }
    auto* resources = FindService(GameEntry::Resource);
    if (!resources)
    {
        Engine::Log::Warning(
            fmt::format("UIExtension.LoadAssetSync: no resource service to load asset {0}.", assetId));
        return nullptr;
    }
    auto asset = resources->LoadAssetSync(info->ProjectPath(), assetType);
    if (!asset)
        Engine::Log::Warning(fmt::format("UIExtension.LoadAssetSync: asset {0} ('{1}') did not load as {2}.",
                                         assetId, info->ProjectPath(), Engine::AssetTypeName(assetType)));
    return asset;
}

Engine::SceneObject* InstantiateSync(int assetId, Engine::SceneObject& parent)
{
    auto asset = LoadAssetSync<Engine::ObjectTemplateAsset>(assetId);
    // The new object is created in the parent's world, beneath the parent, and named after the
    // template asset.
    return asset ? parent.GetWorld().Instantiate(asset->GetJson(), &parent, asset->GetName()) : nullptr;
}

Engine::Routine FadeToAlpha(Engine::CanvasGroup& canvasGroup, float alpha, float duration)
{
    // The routine gets a Ref by value, not the reference parameter, so it ends quietly if the
    // canvas group is destroyed during the fade.
    return LerpOverTime(
        Engine::Ref<Engine::CanvasGroup>(&canvasGroup), alpha, duration,
        [](const Engine::CanvasGroup& g) { return g.GetAlpha(); },
        [](Engine::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Engine::Routine SmoothValue(Engine::Slider& slider, float value, float duration)
{
    return LerpOverTime(
        Engine::Ref<Engine::Slider>(&slider), value, duration,
        [](const Engine::Slider& s) { return s.GetValue(); },
        [](Engine::Slider& s, float v) { s.SetValue(v); });
}

// Gives the content position that brings the child to the scroll view's origin, on the axes that
// scroll. With the content at (0, 100) and the child at (0, -40) in the scroller's space, a
// vertical view gets (0, 140).
Engine::Vector2 SnapToPosition(Engine::ScrollRect& scroller, Engine::RectTransform& child)
{
    // Positions are read right after this, so the layout must be up to date first; items added
    // this frame may not have been placed.
    Engine::UILayout::Rebuild(scroller.GetSceneObject());
    Engine::RectTransform* content = scroller.GetContent();
    const Engine::Transform& space = scroller.GetTransform();
    // Without content the scroller's own position stands in, which is the origin of its own space,
    // so p becomes zero.
    const Engine::Vector3 p3 =
        space.InverseTransformPoint(content ? content->GetTransform().GetPosition() : space.GetPosition());
    const Engine::Vector3 c3 = space.InverseTransformPoint(child.GetTransform().GetPosition());
    const Engine::Vector2 p{p3.x, p3.y};
    const Engine::Vector2 c{c3.x, c3.y};
    // An axis that does not scroll keeps the content's present coordinate.
    return {scroller.GetHorizontal() ? (p - c).x : p.x, scroller.GetVertical() ? (p - c).y : p.y};
}

void SnapTo(Engine::ScrollRect& scroller, Engine::RectTransform& child)
{
    // Tested here because SnapToPosition also returns a value without content, and there would be
    // nothing to move.
    Engine::RectTransform* content = scroller.GetContent();
    if (!content)
    {
        Engine::Log::Warning("UIExtension.SnapTo: the scroll view '" + scroller.GetSceneObject().GetName() +
                             "' has no content.");
        return;
    }
    content->SetAnchoredPosition(SnapToPosition(scroller, child));
}

void SnapToFixedPosition(Engine::ScrollRect& scroller, float fixValue, bool isVertical)
{
    Engine::RectTransform* content = scroller.GetContent();
    if (!content)
    {
        Engine::Log::Warning("UIExtension.SnapToFixedPosition: the scroll view '" +
                             scroller.GetSceneObject().GetName() + "' has no content.");
        return;
    }
    Engine::UILayout::Rebuild(scroller.GetSceneObject());
    const Engine::Transform& space = scroller.GetTransform();
    const Engine::Vector3 p = space.InverseTransformPoint(content->GetTransform().GetPosition());
    // fixValue goes on the chosen axis as it is, with no clamping here; the other axis keeps the
    // content's current place in the scroller's space.
    content->SetAnchoredPosition(isVertical ? Engine::Vector2{p.x, fixValue}
                                            : Engine::Vector2{fixValue, p.y});
}

}  // namespace Mirova::UIExtension
