// UIExtension: how game code opens, finds and closes forms by form id (a UIFormType: the
// DRUIForm row id and the asset id of the form's template), holds mutex forms back while
// another mutex form is shown, and the small UI helpers (fades, scroll snapping, tree walks).
// Depends on the framework's UI, table and resource services, the asset table and UIFormRegistry.
//
// User data handed to OpenUIForm is kept (copied) until the form closes; pooled records go in as
// a std::shared_ptr made by SharePooled, so they return to their pool whoever lets go last.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ReferencePool.h"
#include "shell/Enums.h"

namespace Engine
{
class CanvasGroup;
class ScrollRect;
class Slider;
}  // namespace Engine

namespace Framework
{
class UIComponent;
class UIFormLogic;
}  // namespace Framework

namespace Mirova
{

class GuiForm;
struct DialogParams;

namespace UIExtension
{

// Asset load priority of form templates.
inline constexpr int UIFormPriority = 50;

// A service as game code reaches it: GameEntry's once it has started, else the one registered
// in the running world (tests and tools build worlds without GameEntry).
template <class T>
T* FindService(T* fromGameEntry)
{
    return fromGameEntry ? fromGameEntry : Framework::FrameworkComponent::Get<T>();
}
Framework::UIComponent* GetUIComponent();

// Wires the game's form layer into the UI service, once at start-up after the UI groups exist:
// template buttons are bound on every new instance (GuiForm::BindTemplateButtons), every group
// root gets a GuiGroupHelper, failed opens leave the shown-form list again, and
// MessageManager's reward dialog opens form 10103 through OpenUIForm (its user data is a
// std::shared_ptr<GeneralRewardData>). Groups added later get no helper.
void Install(Framework::UIComponent& ui);

// Answers the serial id of the opening form, -1 when the request was queued behind the shown
// mutex form, or none when nothing was opened (no row, no asset entry, or a single-instance
// form of that template is open or loading already: the request and its user data are dropped).
std::optional<int> OpenUIForm(Framework::UIComponent& ui, UIFormType formId, const std::any& userData = {},
                              bool isEnQueue = true);
// OpenUIForm for a form that a flow must get past (the after-level chain): when the form cannot
// open, `onNotOpened` runs once in its place — at once when nothing was opened, or when its
// template fails to load, also after it waited in the mutex queue. A request for a form that is
// open or loading already is dropped (logged) and runs nothing: that form carries the flow on.
void OpenUIFormOr(Framework::UIComponent& ui, UIFormType formId, const std::any& userData,
                  std::function<void()> onNotOpened, bool isEnQueue = true);
void CloseUIForm(Framework::UIComponent& ui, UIFormType formId);
// Takes the form's type off the shown-form list, then closes it through the service.
void CloseUIForm(Framework::UIComponent& ui, Framework::UIFormLogic& form);
// The open form of that id (in every group, or only in the named one); null when the table,
// row, asset entry, group or form is missing.
GuiForm* GetUIForm(Framework::UIComponent& ui, UIFormType formId, const std::string& uiGroupName = "");
template <class T>
T* GetUIForm(Framework::UIComponent& ui, UIFormType formId, const std::string& uiGroupName = "")
{
    return dynamic_cast<T*>(GetUIForm(ui, formId, uiGroupName));
}
bool HasUIForm(Framework::UIComponent& ui, UIFormType formId, const std::string& uiGroupName = "");
// Some shown form type has a DRUIForm row with Mutex set.
bool HasMutexUI();
// When no mutex form is shown any more, opens the head of the mutex queue (with its own user
// data, bypassing the queue) and drops it from the queue, whatever the open answered.
void OpenQueuedUIForm(Framework::UIComponent& ui);

// Answered natively (OpenNativeDialog) while the current procedure reports UseNativeDialog;
// otherwise nothing is shown.
void OpenDialog(const DialogParams& dialogParams);
// Confirms at once: OnClickConfirm(UserData) when set.
void OpenNativeDialog(const DialogParams& dialogParams);

// The asset of that id, loaded now through the resource service; null when the asset table has
// no entry, the load fails or the asset is of another type (logged).
std::shared_ptr<Engine::Asset> LoadAssetSync(int assetId, Engine::AssetType assetType);
template <class T>
std::shared_ptr<T> LoadAssetSync(int assetId)
{
    return std::static_pointer_cast<T>(LoadAssetSync(assetId, T::kType));
}

// The object template of that id instantiated under `parent` now; null (logged) when it does not load.
Engine::SceneObject* InstantiateSync(int assetId, Engine::SceneObject& parent);

// Routines (start them on the component that owns them). Each step adds the frame's game delta
// time and sets the value to the clamped interpolation, then waits for the end of the frame;
// once the duration is reached the value is set exactly and the routine ends. A target
// destroyed meanwhile ends it.
Engine::Routine FadeToAlpha(Engine::CanvasGroup& canvasGroup, float alpha, float duration);
Engine::Routine SmoothValue(Engine::Slider& slider, float value, float duration);

// The content position that brings `child` to the scroller's origin along the scrolled axes.
Engine::Vector2 SnapToPosition(Engine::ScrollRect& scroller, Engine::RectTransform& child);
void SnapTo(Engine::ScrollRect& scroller, Engine::RectTransform& child);
void SnapToFixedPosition(Engine::ScrollRect& scroller, float fixValue, bool isVertical);

// Depth first: `action(T&)` on the element's T when it has one, then on each child that is a
// UI rectangle, recursively.
template <class T, class Action>
void DoWithChildren(Engine::RectTransform& rectTransform, Action&& action)
{
    Engine::SceneObject& object = rectTransform.GetSceneObject();
    if (T* component = object.GetComponent<T>())
        action(*component);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (auto* childRect = object.GetChild(i)->GetComponent<Engine::RectTransform>())
            DoWithChildren<T>(*childRect, action);
}

// A reference-pool record shared as user data: released to its pool by the last copy.
template <class T>
std::shared_ptr<T> SharePooled(T* record)
{
    return std::shared_ptr<T>(record, [](T* r) { Framework::ReferencePool::Release(r); });
}

}  // namespace UIExtension
}  // namespace Mirova
