// SettingDialog: the toggles, the page buttons, the version line and the developer entries.
#include "ui/SettingDialog.h"

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/SoundExtension.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "ui/LaunchPage.h"
#include "ui/UIExtension.h"
#include "web/WebViewController.h"

namespace Mirova
{

namespace
{

// Saves right after the write, so the switch doesn't depend on the dialog being closed properly.
// Without a settings service it logs an error and returns.
void StoreSwitch(std::string_view key, int value)
{
    Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    if (!settings)
    {
        Engine::Log::Error(fmt::format("SettingDialog: no settings service; \"{0}\" is not stored.", key));
        return;
    }
    settings->SetInt(key, value);
    settings->Save();
}

// Passes one group's state to SoundExtension. A missing sound service leaves the group unchanged
// but lets the caller go on with its next group.
void MuteGroup(const char* group, bool mute)
{
    Framework::SoundComponent* sound = UIExtension::FindService(GameEntry::Sound);
    if (!sound)
    {
        Engine::Log::Error(fmt::format("SettingDialog: no sound service; group {0} is not changed.", group));
        return;
    }
    SoundExtension::Mute(*sound, group, mute);
}

}  // namespace

SettingDialog::SettingDialog()
{
    RegisterClick("OnClickPrivacy", [this] { OnClickPrivacy(); });
    RegisterClick("OnClickContactUs", [this] { OnClickContactUs(); });
    RegisterClick("OnClickClothesDebug", [this] { OnClickClothesDebug(); });
    RegisterClick("OnClickDebug", [this] { OnClickDebug(); });
    RegisterClick("OnClickVersion", [this] { OnClickVersion(); });
}

void SettingDialog::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("soundToggle", soundToggle);
    v.Field("musicToggle", musicToggle);
    v.Field("ppButton", ppButton);
    v.Field("eulaButton", eulaButton);
    v.Field("contactUsButton", contactUsButton);
    v.Field("clothesDebugButton", clothesDebugButton);
    v.Field("DebugButton", DebugButton);
    v.Field("closeButton", closeButton);
    v.Field("versionText", versionText);
}

// Does the work needed once per dialog object. The toggle listeners belong here and not in OnOpen,
// where each reopening would add another copy and one tap would run the handler several times.
void SettingDialog::OnInit(const UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (Engine::Toggle* toggle = soundToggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) { OnSoundToggle(on); });
    if (Engine::Toggle* toggle = musicToggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) { OnMusicToggle(on); });
    if (Engine::Text* text = versionText.Get())
        text->SetText(VersionLine(MIROVA_VERSION));
}

void SettingDialog::OnOpen(const UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // A pooled dialog opens again: the toggles follow what is stored now, and the developer
    // entries hide again.
    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // The settings store "muted" while the toggles show "heard", hence the negation: a stored true
    // gives an off toggle. A key never stored, or no settings service, gives on.
    auto heard = [settings](std::string_view key) { return !(settings && settings->GetBool(key, false)); };
    // Setting the toggle without notifying keeps OnSoundToggle from running, so merely opening the
    // dialog doesn't mute, unmute or store anything.
    if (Engine::Toggle* toggle = soundToggle.Get())
        toggle->SetIsOnWithoutNotify(heard(Constant::Setting::SoundMuted));
    if (Engine::Toggle* toggle = musicToggle.Get())
        toggle->SetIsOnWithoutNotify(heard(Constant::Setting::MusicMuted));
    // Taps don't carry over between showings: four taps, a reopening and three more leave the
    // count at 3, and the entries stay hidden.
    m_VersionTaps = 0;
    ShowDeveloperEntries(false);
}

// The toggle says "heard" and the groups take "mute", so the value is inverted: switching it off
// passes true for both "Sound" and "UISound".
void SettingDialog::OnSoundToggle(bool on)
{
    for (const char* group : SoundGroups)
        MuteGroup(group, !on);
}

void SettingDialog::OnMusicToggle(bool on)
{
    MuteGroup(MusicGroup, !on);
}

void SettingDialog::OnClickPrivacy()
{
    LaunchPage::OpenPrivacyPolicy("SettingDialog");
}

void SettingDialog::OnClickContactUs()
{
    // An empty address means the page isn't configured; the tap is then logged and no web view is
    // opened.
    const std::string& url = Constant::ConstValue::URL_Feedback();
    if (url.empty())
    {
        Engine::Log::Warning("SettingDialog: no feedback-page address is configured (FeedbackUrl).");
        return;
    }
    WebViewController::Instance()->openWebView(url, "");
}

void SettingDialog::OnClickClothesDebug()
{
    CloseAndOpen(UIFormType::ClothesDebugUI);
}

void SettingDialog::OnClickDebug()
{
    CloseAndOpen(UIFormType::DebugUI);
}

void SettingDialog::OnClickVersion()
{
    // Tested for equality, so the entries are shown once, on the seventh tap. Later taps only
    // raise the counter until OnOpen resets it.
    if (++m_VersionTaps == DeveloperTaps)
        ShowDeveloperEntries(true);
}

// Static, like the handler below, so both can be called without an open dialog; they touch only
// the settings.
void SettingDialog::OnClickTestCameraButton(int value)
{
    StoreSwitch(TestCameraKey, value);
}

void SettingDialog::OnClickBlackWhiteButton(int value)
{
    StoreSwitch(BlackWhiteKey, value);
}

std::string SettingDialog::VersionLine(const std::string& version)
{
    const Framework::LocalizationComponent* dictionary = UIExtension::FindService(GameEntry::Localization);
    // No dictionary service and an empty translation are treated alike: the version stands alone,
    // without a leading space. With the label "Ver." and version "1.2.3" the line reads "Ver.
    // 1.2.3".
    const std::string label = dictionary ? dictionary->GetString(VersionKey) : std::string();
    return label.empty() ? version : label + " " + version;
}

// Shows or hides the buttons' whole scene objects. A button not set in the form is skipped, so a
// layout may leave out either entry.
void SettingDialog::ShowDeveloperEntries(bool show)
{
    for (const Engine::Ref<Engine::Button>& entry : {clothesDebugButton, DebugButton})
        if (Engine::Button* button = entry.Get())
            button->GetSceneObject().SetActive(show);
}

// `form` is passed by value and the UI service is looked up afresh, so the second half needs no
// member of the dialog.
void SettingDialog::CloseAndOpen(UIFormType form)
{
    // The dialog may go back to its pool as it closes: nothing of it is used after Close.
    Close();
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIForm(*ui, form);
}

}  // namespace Mirova
