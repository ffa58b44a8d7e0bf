// Fixture of the form layer: a world with the real notification pool, resource service and
// resource manager over a fresh resource root, the data-table service holding a small UIForm
// table, the asset table read from a small XML document, and the UI service with the game's
// form layer installed. Probe forms and sub-panels write their callbacks into a journal.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/rows/DRUIForm.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/ResourceFixture.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "shell/MessageManager.h"
#include "ui/GuiForm.h"
#include "ui/InnerForm.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

namespace UIFormTest
{

// Set by the live UIFormFixture to its own journal and null outside a fixture's life, when Note
// drops its lines. It is inline, so the test files that include this header share one pointer.
inline std::vector<std::string>* g_Journal = nullptr;

inline void Note(const std::string& line)
{
    if (g_Journal)
        g_Journal->push_back(line);
}

// The pointer form of any_cast gives null instead of throwing, so an empty value and a value of
// another type both come out as "-". That includes a bare string literal, which std::any keeps as
// const char*: pass a std::string to see its text in the journal.
inline std::string UserText(const std::any& userData)
{
    const auto* text = std::any_cast<std::string>(&userData);
    return text ? *text : "-";
}

// A form that notes its callbacks as "<object>.<callback>" and counts its skip clicks.
class ProbeForm : public Mirova::GuiForm
{
    MIROVA_COMPONENT(ProbeForm)

public:
    ProbeForm()
    {
        // The name must match the Skip button's onClick in ProbeTemplate. OnClickNowhere, the
        // fourth button's name, is not registered here.
        RegisterClick("OnClickSkip", [this] { ++skips; });
    }

    void OnInit(const UserData& u) override
    {
        // The base runs first in each of these overrides, so a line is written only after GuiForm
        // has done its own part of the callback.
        GuiForm::OnInit(u);
        Note(Name() + ".Init");
    }
    void OnOpen(const UserData& u) override
    {
        GuiForm::OnOpen(u);
        Note(Name() + ".Open:" + UserText(u));
    }
    void OnClose(bool s, const UserData& u) override
    {
        GuiForm::OnClose(s, u);
        // The alpha is read after the base call, so the line shows what GuiForm::OnClose left on
        // the canvas group. -1 marks a form without a canvas group, since a real alpha lies
        // between 0 and 1.
        Note(fmt::format("{0}.Close@{1}", Name(), GetCanvasGroup() ? GetCanvasGroup()->GetAlpha() : -1.0f));
    }
    void OnRecycle() override
    {
        GuiForm::OnRecycle();
        Note(Name() + ".Recycle");
    }
    void OnDepthChanged(int g, int d) override
    {
        GuiForm::OnDepthChanged(g, d);
        Note(fmt::format("{0}.Depth:{1}/{2}", Name(), g, d));
    }

    int skips = 0;

private:
    std::string Name() const { return GetSceneObject().GetName(); }
};

// Notes its callbacks under the fixed prefix "Inner." and not under an object name, so the lines
// of two panels open at once can't be told apart.
class ProbeInnerForm : public Mirova::InnerForm
{
    MIROVA_COMPONENT(ProbeInnerForm)

public:
    void OnInit(const UserData& u) override { Note("Inner.Init:" + UserText(u)); }
    void OnOpen(const UserData& u) override { Note("Inner.Open:" + UserText(u)); }
    void OnClose(const UserData&) override { Note("Inner.Close"); }
    void OnRecycle() override { Note("Inner.Recycle"); }
};

// Frees listeners it registers on the process-wide event bus when the test ends.
class BusRecorder
{
public:
    explicit BusRecorder(std::vector<int> eventIds) : m_Ids(std::move(eventIds))
    {
        // One delegate object serves all ids. The destructor hands the same object back for each
        // id, so m_Ids and m_Listener must not change in between.
        for (int id : m_Ids)
            Mirova::EventManager::Instance().AddEventListener(id, m_Listener);
    }
    ~BusRecorder()
    {
        for (int id : m_Ids)
            Mirova::EventManager::Instance().RemoveEventListener(id, m_Listener);
    }
    // A copy's destructor would unregister ids that the copy never registered, so copying is ruled
    // out.
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    // "<event>:<first int argument>" per notification, in order.
    const std::vector<std::string>& Lines() const { return *m_Lines; }

private:
    std::vector<int> m_Ids;
    // Must stay declared before m_Listener, whose initializer copies this pointer. The shared
    // ownership keeps the lines alive for as long as a copy of the listener does.
    std::shared_ptr<std::vector<std::string>> m_Lines = std::make_shared<std::vector<std::string>>();
    Mirova::EventDelegate m_Listener{[lines = m_Lines](const Mirova::EventArgs& args)
                                     {
                                         // Both an empty argument list and a first argument that
                                         // is not an int end up as null here and are noted as "?".
                                         const int* value =
                                             args.empty() ? nullptr : std::any_cast<int>(&args[0]);
                                         lines->push_back(value ? std::to_string(*value) : "?");
                                     }};
};

// One entry feeds three places that have to agree: the data row, the asset table entry and the
// name of the prefab file.
struct FormSpec
{
    int id;
    const char* name;
    const char* group;
    bool allowMultiInstance;
    bool pauseCoveredUIForm;
    bool mutex;
};

// The rows of the UIForm table the fixture holds (as the game's own table has them).
inline constexpr FormSpec kForms[] = {
    {10006, "UISuccessDialog", "Dialog", false, false, true},
    {10007, "UIFailDialog", "Dialog", false, false, true},
    {10009, "UIUnlockClothes", "Dialog", false, false, true},
    {10008, "UIShop", "Default", false, false, false},
    {10103, "UIGeneralReward", "Dialog", false, false, false},
    {10200, "UIVideoPlayer", "Dialog", false, true, false},
    {10004, "UIGlobalToast", "Tips", true, false, false},
};
// A row whose asset table entry is missing.
inline constexpr int kFormWithoutAsset = 10999;

// Sub-panel and effect templates (asset id, resource path without "Assets/GameMain/Resources/").
inline constexpr int kPanelAsset = 20901;
// The fixture writes a file for the panel only. This asset, the missing one and the sound have
// just an asset table entry, so a test that needs such a file has to write it first.
inline constexpr int kEffectAsset = 20902;
inline constexpr int kMissingAsset = 20903;
inline constexpr int kSoundAsset = 33006;

// A plain cast without a lookup, so ids outside kForms, such as kFormWithoutAsset, can be passed
// as well.
inline Mirova::UIFormType Form(int id)
{
    return static_cast<Mirova::UIFormType>(id);
}

// The world, the services and WriteFile come from the base class. Everything is set up in the
// constructor, so a test body starts with the groups added and the form layer installed.
class UIFormFixture : public TestSupport::ResourceFixture
{
protected:
    UIFormFixture()
    {
        g_Journal = &journal;
        // The templates name their components as text, so the types are registered before a prefab
        // is instantiated.
        Mirova::RegisterGameComponents();
        Engine::ComponentRegistry::Instance().Register<ProbeForm>();
        Engine::ComponentRegistry::Instance().Register<ProbeInnerForm>();
        // Clears what an earlier test in this process may have left. It has to come before
        // AssetTableXMLProvider::Init below, whose state it would otherwise wipe.
        ResetSingletons();

        tables = services->AddComponent<Framework::DataTableComponent>();
        auto* rows = tables->CreateDataTable<Mirova::DRUIForm>();
        std::string xml = "<AssetTable><AssetInfos>";
        for (const FormSpec& form : kForms)
        {
            Mirova::DRUIForm row;
            row.SetId(form.id);
            row.AssetName = form.name;
            row.UIGroupName = form.group;
            row.UIResolution = 0;
            row.AllowMultiInstance = form.allowMultiInstance;
            row.PauseCoveredUIForm = form.pauseCoveredUIForm;
            row.Mutex = form.mutex;
            rows->AddDataRow(row);
            // The name and id are joined as in WriteForm: 10008 gives NWE "UIShop#10008", which
            // with RPA and EXT leads to UI/UIForms/UIShop#10008.prefab under the resource folder.
            // Change both places together.
            xml += fmt::format(
                R"(<AssetInfo AID="{0}" NWE="{1}#{0}" RPA="Assets/GameMain/Resources/UI/UIForms" EXT="prefab"/>)",
                form.id, form.name);
            WriteForm(form.id, ProbeTemplate(form.name));
        }
        // This row gets a group but neither an asset table entry nor a prefab, which is the case
        // kFormWithoutAsset stands for.
        Mirova::DRUIForm orphan;
        orphan.SetId(kFormWithoutAsset);
        orphan.UIGroupName = "Dialog";
        rows->AddDataRow(orphan);
        // Appends to xml by reference, so its calls must come before the closing tags are added.
        auto entry = [&xml](int id, const char* name, const char* folder, const char* ext)
        {
            xml += fmt::format(
                R"(<AssetInfo AID="{0}" NWE="{1}" RPA="Assets/GameMain/Resources/{2}" EXT="{3}"/>)", id, name,
                folder, ext);
        };
        entry(kPanelAsset, "ProbePanel", "Panels", "prefab");
        entry(kEffectAsset, "ProbeEffect", "Effects", "prefab");
        entry(kMissingAsset, "Missing", "Panels", "prefab");
        entry(kSoundAsset, "UIClick", "Sounds", "wav");
        xml += "</AssetInfos></AssetTable>";
        Mirova::AssetTableXMLProvider::Init(xml);
        WriteFile("Panels/ProbePanel.prefab",
                  R"({"name": "ProbePanel", "components": [{"type": "ProbeInnerForm"}]})");

        Engine::SceneObject* uiObject = world.CreateObject("UI");
        ui = uiObject->AddComponent<Framework::UIComponent>();
        // These are the rows' group names with "-0" added, while every row above has UIResolution
        // 0. A new group name in kForms needs a group here too.
        ui->AddUIGroup("Default-0", 0);
        ui->AddUIGroup("Dialog-0", 1);
        ui->AddUIGroup("Tips-0", 3);
        Mirova::UIExtension::Install(*ui);
        input = world.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    ~UIFormFixture() override
    {
        ResetSingletons();
        // The journal member dies right after this body and the base class only after that. With
        // the pointer cleared, callbacks that run while the base is torn down are dropped and
        // don't write into a dead vector.
        g_Journal = nullptr;
    }

    // Runs at both ends of a test, so that no test depends on which one ran before it.
    static void ResetSingletons()
    {
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Mirova::UIFormRegistry::DestroyInstance();
        Mirova::MessageManager::DestroyInstance();
    }

    // A full-screen probe form with four buttons, one per screen quarter: Close (bottom left),
    // OnClickSkip (bottom right), OpenUIForm:10008 (top left), OnClickNowhere (top right).
    // `extraChildren` are appended to the root's children (JSON objects, comma-led).
    static std::string ProbeTemplate(const std::string& name, const std::string& extraChildren = "",
                                     const std::string& logic = "ProbeForm")
    {
        auto button = [](const char* buttonName, const char* min, const char* max, const char* onClick)
        {
            // With sizeDelta zero the rectangle is exactly the area between the anchors, so a
            // button keeps its quarter at any screen size. The doubled braces are fmt's escape for
            // single ones in the JSON.
            return fmt::format(
                R"({{"name": "{0}", "components": [{{"type": "RectTransform", "anchorMin": {1}, "anchorMax": {2},
                "sizeDelta": [0, 0]}}, {{"type": "Image"}}, {{"type": "Button", "onClick": "{3}"}}]}})",
                buttonName, min, max, onClick);
        };
        return fmt::format(
            R"({{"name": "{0}", "components": [{{"type": "{1}"}}, {{"type": "RectTransform"}}],
            "children": [{{"name": "Buttons", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": [{2}, {3}, {4}, {5}]}}{6}]}})",
            name, logic, button("Close", "[0, 0]", "[0.5, 0.5]", "Close"),
            button("Skip", "[0.5, 0]", "[1, 0.5]", "OnClickSkip"),
            button("Shop", "[0, 0.5]", "[0.5, 1]", "OpenUIForm:10008"),
            button("Nowhere", "[0.5, 0.5]", "[1, 1]", "OnClickNowhere"), extraChildren);
    }

    // Replaces the prefab the constructor wrote, so call it before the form is first loaded. An id
    // that is not in kForms writes nothing and reports nothing.
    void WriteForm(int id, const std::string& json)
    {
        for (const FormSpec& form : kForms)
            if (form.id == id)
                WriteFile(fmt::format("UI/UIForms/{0}#{1}.prefab", form.name, id), json);
    }

    // Taps a screen point (pixels, bottom-left origin) through the event system.
    void Tap(Engine::Vector2 screen)
    {
        // Press and release are both queued before the single ProcessInput call, so the whole tap
        // is handled in one go, without a frame between.
        input->InjectPointer(
            {Engine::EventSystem::kMousePointerId, screen, Engine::PointerEventType::Pressed});
        input->InjectPointer(
            {Engine::EventSystem::kMousePointerId, screen, Engine::PointerEventType::Released});
        input->ProcessInput();
    }
    // The points are the centres of the quarters on a 720 x 1280 screen. Skip spans x 360 to 720
    // and y 0 to 640, which gives (540, 320).
    static constexpr Engine::Vector2 kCloseButton{180, 320};
    static constexpr Engine::Vector2 kSkipButton{540, 320};
    static constexpr Engine::Vector2 kShopButton{180, 960};
    static constexpr Engine::Vector2 kNowhereButton{540, 960};

    std::optional<int> Open(int id, const std::any& userData = {}, bool isEnQueue = true)
    {
        return Mirova::UIExtension::OpenUIForm(*ui, Form(id), userData, isEnQueue);
    }
    template <class T = ProbeForm>
    T* Get(int id)
    {
        return Mirova::UIExtension::GetUIForm<T>(*ui, Form(id));
    }
    Mirova::UIFormRegistry& Registry() { return Mirova::UIFormRegistry::Instance(); }
    // Lines of the journal that start with `prefix`.
    std::vector<std::string> JournalOf(const std::string& prefix) const
    {
        // Matching is by prefix alone: "UIShop." picks one form's lines, "UIShop.Close" only its
        // closings. The order of the journal is kept.
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (line.starts_with(prefix))
                out.push_back(line);
        return out;
    }

    std::vector<std::string> journal;
    // These three are borrowed: the fixture never deletes them, and they are set once in the
    // constructor.
    Framework::DataTableComponent* tables = nullptr;
    Framework::UIComponent* ui = nullptr;
    Engine::EventSystem* input = nullptr;
};

}  // namespace UIFormTest
