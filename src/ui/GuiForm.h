// GuiForm: the base of every game form. On top of the framework's form logic it owns the form's
// draw layer (root canvas and group alpha), sorts every canvas of its tree when its place in the
// group changes, tells the event bus when it opens and closes, opens the next queued mutex form
// when it closes, drives its sub-panels (InnerForm), keeps its event-bus listeners (dropped on
// close) and binds the buttons of its template by name. Depends on the framework's UI service,
// the engine's UI widgets and routines, the event bus and UIExtension.
//
// Derived forms call the base callback first, then do their own work; they register click
// handlers for their template's buttons in their constructor or OnInit (RegisterClick).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/UIEvent.h"
#include "platform/framework/Language.h"
#include "platform/framework/UIFormLogic.h"
#include "shell/Enums.h"
#include "shell/EventEntity.h"

namespace Engine
{
class Button;
class Canvas;
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class InnerForm;
class UIDepth;
class UIEffectDepth;

class GuiForm : public Framework::UIFormLogic
{
    MIROVA_COMPONENT(GuiForm)

public:
    using UserData = Framework::UserData;
    using ClickHandler = std::function<void()>;

    static constexpr int DepthFactor = 100;  // between neighbouring forms of one group
    static constexpr float FadeTime = 0.3f;  // seconds of the fade-out close

    GuiForm();
    ~GuiForm() override;

    void OnInit(const UserData& userData) override;
    void OnRecycle() override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnCover() override;
    void OnReveal() override;
    void OnRefocus(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // What the form itself does to its template's layout for a language, needing no service and
    // no open: the form check calls it on a template it builds without opening, once the texts
    // are in, so that it measures what the game shows. Nothing by default. (The texts the form's
    // code fills are measured with what the form component's "previewTexts" names in the
    // template: text path -> the dictionary key of the longest text shown there. Only the check
    // reads that field.)
    virtual void ArrangeForLanguage(Framework::Language /*language*/) {}

    // The root canvas's sorting order now (0 before OnInit).
    int Depth() const;
    int GetOriginalDepth() const { return OriginalDepth; }
    Engine::Canvas* GetCachedCanvas() const { return m_CachedCanvas.Get(); }
    Engine::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup.Get(); }
    const std::vector<Engine::Ref<InnerForm>>& GetInnerForms() const { return m_InnerForm; }

    // Close(true): at once. Close(false): fades the form out over FadeTime first. Both stop the
    // form's routines first. A form whose object is inactive (paused) closes at once.
    void Close() { Close(true); }
    void Close(bool ignoreFade);
    // Fades the group alpha to 0 over `duration`, then closes the form at once.
    Engine::Routine CloseCo(float duration);
    // Plays that row of the sound table; the serial id, or none when the row, its asset entry
    // or the sound service is missing.
    std::optional<int> PlayUISound(int uiSoundId);
    // UIExtension::OpenUIForm(formType, no user data, queued when a mutex form is shown).
    std::optional<int> OpenUIForm(UIFormType formType);

    // Keeps the font name and loads the font through one throw-away text element. Empty: ignored.
    static void SetMainFont(const std::string& mainFont);
    static const std::string& GetMainFont() { return s_MainFont; }

    // Listeners on the event bus owned by this form, under the key "{eventId}_{key}"; a second
    // add under one key replaces the first. All are removed when the form closes.
    void AddEventListener(int eventId, const EventDelegate& func, const std::string& key = "");
    void RemoveEventListener(int eventId, const std::string& key = "");
    void RemoveAllEventListeners();
    bool HasEventListener(int eventId, const std::string& key = "") const;

    // What a template button whose "onClick" names `name` calls. "Close" and "OpenUIForm:<id>"
    // are built in. A later registration under one name replaces the earlier one.
    void RegisterClick(const std::string& name, ClickHandler handler);

    // The UI service's instance hook (see UIExtension::Install): binds every Button of the new
    // instance's tree, inactive ones included, to what its "onClick" field names (and every
    // CommonButton's press and hover to its "onClick" and "onHover"). Names are
    // looked up when clicked; one that names nothing is reported once, when the form first opens.
    static void BindTemplateButtons(Framework::UIFormLogic& form);

protected:
    void OnDestroy() override;

    Engine::Ref<Engine::Canvas> m_CachedCanvas;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    // Filled and emptied within one depth change; kept to reuse its storage.
    std::vector<Engine::Canvas*> m_CachedCanvasContainer;
    std::vector<UIDepth*> m_CachedDepthContainer;
    std::vector<UIEffectDepth*> m_CachedEffectDepthContainer;
    std::vector<Engine::Ref<InnerForm>> m_InnerForm;
    int OriginalDepth = 0;

private:
    struct Listener
    {
        int eventId = 0;
        EventDelegate func;
    };
    struct ButtonBinding
    {
        std::string name;
        std::string path;
    };

    static std::string ListenerKey(int eventId, const std::string& key);
    void BindButtons();
    // `event` calls what `name` binds (nothing for an empty name); `element` names it in reports.
    void Bind(Engine::UIEvent<>& event, const std::string& name, const Engine::SceneObject& element);
    void Click(const std::string& name);
    bool CanHandle(const std::string& name) const;
    void ReportUnboundButtons();
    void CloseNow();

    std::map<std::string, Listener> eventHash;
    std::map<std::string, ClickHandler> m_ClickHandlers;
    std::vector<ButtonBinding> m_ButtonBindings;
    bool m_ButtonsBound = false;
    bool m_BindingsReported = false;

    inline static std::string s_MainFont;
};

}  // namespace Mirova
