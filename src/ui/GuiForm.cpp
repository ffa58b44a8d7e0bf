// GuiForm: form callbacks, depth sorting, closing (at once or faded), sounds, the form's
// event-bus listeners and template button binding.
#include "ui/GuiForm.h"

#include <charconv>

#include <fmt/format.h>

#include "data/rows/DRSound.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetTable.h"
#include "resources/SoundExtension.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "ui/CommonButton.h"
#include "ui/GuiGroupHelper.h"
#include "ui/InnerForm.h"
#include "ui/InnerFormLoader.h"
#include "ui/UIDepth.h"
#include "ui/UIEffectDepth.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

namespace Mirova
{

namespace
{
// Both built-in names are tested before the registered handlers, so a handler registered under
// "Close" is not reached.
constexpr std::string_view kCloseBinding = "Close";
constexpr std::string_view kOpenUIFormBinding = "OpenUIForm:";

// "OpenUIForm:<id>" -> the id; none for any other text.
std::optional<UIFormType> ParseOpenUIForm(std::string_view binding)
{
    // "OpenUIForm:12" leaves the digits "12" and gives 12. "OpenUIForm:12a" stops at the 'a',
    // short of the end, and "OpenUIForm:" has nothing to parse: both give none. The number is not
    // checked against the values of UIFormType.
    if (!binding.starts_with(kOpenUIFormBinding))
        return std::nullopt;
    std::string_view digits = binding.substr(kOpenUIFormBinding.size());
    int id = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return static_cast<UIFormType>(id);
}

// The list holds Refs, so a sub-panel destroyed while its form lives on is skipped here instead of
// being called through a dangling pointer.
template <class Call>
void ForEachInnerForm(const std::vector<Engine::Ref<InnerForm>>& innerForms, Call&& call)
{
    for (const auto& inner : innerForms)
        if (InnerForm* form = inner.Get())
            call(*form);
}
}  // namespace

GuiForm::GuiForm() = default;
GuiForm::~GuiForm() = default;

void GuiForm::OnInit(const UserData& userData)
{
    UIFormLogic::OnInit(userData);
    Engine::SceneObject& root = GetSceneObject();
    auto* canvas = root.GetComponent<Engine::Canvas>();
    if (!canvas)
        canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The order the template gave the root, read before any depth change has touched it.
    // OnDepthChanged adds it to each computed depth, so the template can lift a form within its
    // slot.
    OriginalDepth = canvas->GetSortingOrder();
    m_CachedCanvas.Reset(canvas);
    auto* group = root.GetComponent<Engine::CanvasGroup>();
    if (!group)
        group = root.AddComponent<Engine::CanvasGroup>();
    m_CanvasGroup.Reset(group);
    // Canvases are hit-tested by the world's raycaster; a form needs no hit-test component.
    Engine::RectTransform::Require(root).StretchToParent();

    // Starting from an empty list keeps a repeated init from driving the same sub-panel twice. The
    // search below leaves out inactive objects, so a loader on an inactive child adds nothing to
    // the list.
    m_InnerForm.clear();
    std::vector<InnerFormLoader*> loaders;
    root.GetComponentsInChildren(loaders);
    for (InnerFormLoader* loader : loaders)
        if (InnerForm* inner = loader->GetInnerForm())
        {
            inner->OnInit(userData);
            m_InnerForm.emplace_back(inner);
        }
    // Forms opened by a service without the game's instance hook still get their buttons.
    BindButtons();
}

void GuiForm::OnRecycle()
{
    UIFormLogic::OnRecycle();
    ForEachInnerForm(m_InnerForm, [](InnerForm& inner) { inner.OnRecycle(); });
}

void GuiForm::OnOpen(const UserData& userData)
{
    UIFormLogic::OnOpen(userData);
    // A faded close leaves the alpha at 0, and an instance reused from the pool still has it, so
    // each open has to restore it.
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get())
        group->SetAlpha(1);
    // Ends a fade-out left over from before, which would otherwise close the newly opened form. It
    // also stops any other routine of the form, so a derived OnOpen has to start its routines
    // after calling this one.
    GetWorld().GetRoutines().StopAll(*this);
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormOpen, {std::any(GetFormType())});
    ForEachInnerForm(m_InnerForm, [&](InnerForm& inner) { inner.OnOpen(userData); });
    // Waits for the open rather than running with the binding, because derived forms may register
    // handlers in OnInit after the base callback has already bound the buttons.
    ReportUnboundButtons();
}

void GuiForm::OnClose(bool isShutdown, const UserData& userData)
{
    UIFormLogic::OnClose(isShutdown, userData);
    // Done before the close event goes out, so the form's own listeners do not hear about its own
    // closing.
    RemoveAllEventListeners();
    EventManager::Instance().NotifyEvent(Constant::Event::GuiFormClose, {std::any(GetFormType())});
    // UIExtension took the type off the shown list already; a form closed through the service
    // directly leaves it here, so the mutex queue does not wait on it for ever.
    UIFormRegistry::Instance().RemoveUIInfo(GetFormType());
    // At shutdown every form is closed at once: nothing queued is opened any more.
    if (!isShutdown)
        if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
            UIExtension::OpenQueuedUIForm(*ui);
    // The sub-panels are told last: by now the next queued form may already have been opened.
    ForEachInnerForm(m_InnerForm, [&](InnerForm& inner) { inner.OnClose(userData); });
}

void GuiForm::OnPause()
{
    UIFormLogic::OnPause();
}

void GuiForm::OnResume()
{
    UIFormLogic::OnResume();
    // A fade interrupted by the pause would leave the form partly transparent.
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get())
        group->SetAlpha(1);
}

void GuiForm::OnCover()
{
    UIFormLogic::OnCover();
}
void GuiForm::OnReveal()
{
    UIFormLogic::OnReveal();
}
void GuiForm::OnRefocus(const UserData& userData)
{
    UIFormLogic::OnRefocus(userData);
}
void GuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

// Moves the whole tree to a new base order. With group depth 2, form depth 3 and OriginalDepth 5
// the root goes to 20000 + 300 + 5 = 20305. A child canvas at 8 stood 3 above the root and goes to
// 20308. If the form then moves to depth 4, old is 20305 and the child lands on 20405 + 20308 -
// 20305 = 20408.
void GuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    const Engine::Canvas* root = m_CachedCanvas.Get();
    // Has to be read before the loop, which changes the root canvas along with its children.
    // Reading it inside would shift every canvas after the root by the wrong amount.
    const int old = root ? root->GetSortingOrder() : OriginalDepth;
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Every canvas keeps its offset from the root, inactive ones included.
    const int start =
        uiGroupDepth * GuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + OriginalDepth;
    GetSceneObject().GetComponentsInChildren(m_CachedCanvasContainer, true);
    for (Engine::Canvas* canvas : m_CachedCanvasContainer)
        canvas->SetSortingOrder(start + canvas->GetSortingOrder() - old);
    m_CachedCanvasContainer.clear();

    // Comes after the canvas loop, so a Refresh that reads canvas orders sees the new ones.
    // Disabled components and those on inactive objects are left alone.
    GetSceneObject().GetComponentsInChildren(m_CachedDepthContainer);
    for (UIDepth* depth : m_CachedDepthContainer)
        if (depth->IsEnabled())
            depth->Refresh();
    m_CachedDepthContainer.clear();
    GetSceneObject().GetComponentsInChildren(m_CachedEffectDepthContainer);
    for (UIEffectDepth* depth : m_CachedEffectDepthContainer)
        if (depth->IsEnabled())
            depth->Refresh();
    m_CachedEffectDepthContainer.clear();
}

int GuiForm::Depth() const
{
    const Engine::Canvas* canvas = m_CachedCanvas.Get();
    return canvas ? canvas->GetSortingOrder() : 0;
}

void GuiForm::Close(bool ignoreFade)
{
    Engine::RoutineScheduler& routines = GetWorld().GetRoutines();
    // A second faded Close therefore restarts the fade from the current alpha instead of running
    // two closes side by side. A routine of the form that calls Close is stopped by it as well.
    routines.StopAll(*this);
    // A routine cannot run on an inactive form: such a form would never close.
    if (ignoreFade || !IsActiveAndEnabled())
        CloseNow();
    else
        routines.StartRoutine(*this, CloseCo(FadeTime));
}

Engine::Routine GuiForm::CloseCo(float duration)
{
    // Without a canvas group there is nothing to fade, and the form closes straight away.
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get())
        co_await UIExtension::FadeToAlpha(*group, 0, duration);
    // Calls CloseNow rather than Close, since Close would begin by stopping the very routine that
    // is running here.
    CloseNow();
}

void GuiForm::CloseNow()
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    // Catches a form that is already closed, for example when Close is called twice in a row; the
    // service is then left alone.
    if (!ui || !ui->IsValidUIForm(this))
    {
        Engine::Log::Warning("GuiForm '" + GetSceneObject().GetName() +
                             "': Close on a form that is not open.");
        return;
    }
    // Goes through UIExtension, which takes the form's type off the shown list before OnClose runs
    // and looks at the queue.
    UIExtension::CloseUIForm(*ui, *this);
}

std::optional<int> GuiForm::PlayUISound(int uiSoundId)
{
    auto* sound = UIExtension::FindService(GameEntry::Sound);
    if (!sound)
    {
        Engine::Log::Warning(fmt::format("GuiForm.PlayUISound: sound {0} cannot play (no sound service).", uiSoundId));
        return std::nullopt;
    }
    // The sound row's parameters; a missing row or asset is logged there.
    return SoundExtension::PlaySound(*sound, uiSoundId);
}

std::optional<int> GuiForm::OpenUIForm(UIFormType formType)
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    if (!ui)
    {
        Engine::Log::Warning("GuiForm.OpenUIForm: no UI service.");
        return std::nullopt;
    }
    return UIExtension::OpenUIForm(*ui, formType, {}, true);
}

void GuiForm::SetMainFont(const std::string& mainFont)
{
    if (mainFont.empty())
        return;
    // Stored before the world is looked up: without a current world the name is still kept and
    // just the preloading is skipped.
    s_MainFont = mainFont;
    Engine::World* world = Engine::World::Current();
    if (!world)
        return;
    Engine::SceneObject* probe = world->CreateObject("MainFontProbe");
    auto* text = probe->AddComponent<Engine::Text>();
    text->SetFont(mainFont);
    text->SetText(" ");
    world->Destroy(probe);
}

// Event 7 with key "a" gives "7_a", and with the default empty key "7_". The id is all digits or a
// minus sign, so the first underscore ends it and two different pairs cannot share a key.
std::string GuiForm::ListenerKey(int eventId, const std::string& key)
{
    return fmt::format("{0}_{1}", eventId, key);
}

void GuiForm::AddEventListener(int eventId, const EventDelegate& func, const std::string& key)
{
    if (!func)
    {
        Engine::Log::Warning(fmt::format("GuiForm '{0}': an empty listener for event {1} was not added.",
                                         GetSceneObject().GetName(), eventId));
        return;
    }
    const std::string listenerKey = ListenerKey(eventId, key);
    // The old listener must leave the bus while its entry still holds the delegate. Overwriting
    // the entry first would lose what is needed to unsubscribe it, and it would go on being
    // called.
    if (eventHash.contains(listenerKey))
        RemoveEventListener(eventId, key);
    eventHash[listenerKey] = Listener{eventId, func};
    EventManager::Instance().AddUIEventListener(this, eventId, func);
}

void GuiForm::RemoveEventListener(int eventId, const std::string& key)
{
    auto it = eventHash.find(ListenerKey(eventId, key));
    if (it == eventHash.end())
        return;
    EventManager::Instance().RemoveUIEventListener(this, it->second.eventId, it->second.func);
    eventHash.erase(it);
}

void GuiForm::RemoveAllEventListeners()
{
    // Each entry keeps the id it was added under, so no key has to be parsed back.
    for (const auto& [key, listener] : eventHash)
        EventManager::Instance().RemoveUIEventListener(this, listener.eventId, listener.func);
    // OnClose and OnDestroy both come through here; the second call finds an empty map and does
    // nothing.
    eventHash.clear();
}

bool GuiForm::HasEventListener(int eventId, const std::string& key) const
{
    return eventHash.contains(ListenerKey(eventId, key));
}

void GuiForm::RegisterClick(const std::string& name, ClickHandler handler)
{
    // Works before or after the buttons are bound, because a button keeps just the name and Click
    // looks it up each time.
    m_ClickHandlers[name] = std::move(handler);
}

void GuiForm::BindTemplateButtons(Framework::UIFormLogic& form)
{
    // Forms that do not derive from GuiForm pass through unbound.
    if (auto* gui = dynamic_cast<GuiForm*>(&form))
        gui->BindButtons();
}

void GuiForm::BindButtons()
{
    // The instance hook and OnInit both call this. Without the flag each event would get two
    // listeners and one click would run its handler twice.
    if (m_ButtonsBound)
        return;
    m_ButtonsBound = true;
    std::vector<Engine::Button*> buttons;
    GetSceneObject().GetComponentsInChildren(buttons, true);
    for (Engine::Button* button : buttons)
        Bind(button->onClick, button->GetOnClickBinding(), button->GetSceneObject());
    // Press-feedback buttons fire their events on the press and on hovering.
    std::vector<CommonButton*> commonButtons;
    GetSceneObject().GetComponentsInChildren(commonButtons, true);
    for (CommonButton* button : commonButtons)
    {
        Bind(button->m_OnClick, button->GetOnClickBinding(), button->GetSceneObject());
        Bind(button->m_OnHover, button->GetOnHoverBinding(), button->GetSceneObject());
    }
}

void GuiForm::Bind(Engine::UIEvent<>& event, const std::string& name, const Engine::SceneObject& element)
{
    if (name.empty())
        return;
    // The listener holds a Ref and its own copy of the name, so an event that fires after the form
    // is gone finds null and does nothing.
    Engine::Ref<GuiForm> self(this);
    event.AddListener(
        [self, name]
        {
            if (GuiForm* form = self.Get())
                form->Click(name);
        });
    // Kept for the report alone. A form "Shop" with a button at "Panel/Buy" gives
    // "Shop/Panel/Buy"; an empty relative path leaves just "Shop".
    std::string path = GetSceneObject().GetName();
    if (std::string below = element.GetPath(&GetSceneObject()); !below.empty())
        path += "/" + below;
    m_ButtonBindings.push_back({name, std::move(path)});
}

// Has to accept the same names as Click: a new built-in name added there but not here would be
// reported as unhandled although it works.
bool GuiForm::CanHandle(const std::string& name) const
{
    return name == kCloseBinding || ParseOpenUIForm(name) || m_ClickHandlers.contains(name);
}

void GuiForm::Click(const std::string& name)
{
    // The order decides which meaning wins: the close name, then a form id, then a registered
    // handler. Any other name is ignored silently, as the first open has already reported it.
    if (name == kCloseBinding)
        Close();
    else if (auto formType = ParseOpenUIForm(name))
        OpenUIForm(*formType);
    else if (auto it = m_ClickHandlers.find(name); it != m_ClickHandlers.end() && it->second)
        it->second();
}

void GuiForm::ReportUnboundButtons()
{
    // The flag belongs to the instance, so a form reopened from the pool does not repeat its
    // warnings.
    if (m_BindingsReported)
        return;
    m_BindingsReported = true;
    for (const ButtonBinding& binding : m_ButtonBindings)
        if (!CanHandle(binding.name))
            Engine::Log::Warning(
                fmt::format("GuiForm '{0}': the button '{1}' has onClick '{2}', which this form does not "
                            "handle; the button "
                            "does nothing.",
                            GetSceneObject().GetName(), binding.path, binding.name));
}

void GuiForm::OnDestroy()
{
    // A form destroyed while open never got OnClose: its bus listeners point at it.
    RemoveAllEventListeners();
    // The base goes last, so the listeners are removed while the form is still whole.
    UIFormLogic::OnDestroy();
}

}  // namespace Mirova
