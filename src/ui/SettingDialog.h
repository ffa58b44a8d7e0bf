// SettingDialog: the settings form (SettingUI, 10001), a BaseDialog. Its toggles mute and unmute
// the sound groups at once through SoundExtension, which stores and saves each choice; its
// buttons open the privacy page in the system browser and the feedback page in the in-app web
// view. The two developer entries (the clothes preview and the debug panel) stay hidden until the
// version text is tapped DeveloperTaps times in one showing of the dialog. Depends on BaseDialog,
// SoundExtension, the settings service, the URL opener and WebViewController.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/BaseDialog.h"

namespace Engine
{
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Mirova
{

class SettingDialog final : public BaseDialog
{
    MIROVA_COMPONENT(SettingDialog)

public:
    // The sound groups each toggle drives.
    static constexpr const char* SoundGroups[] = {"Sound", "UISound"};
    static constexpr const char* MusicGroup = "Music";
    // Dictionary key of the version label ("Ver.").
    static constexpr std::string_view VersionKey = "55";
    static constexpr int DeveloperTaps = 7;
    static constexpr std::string_view TestCameraKey = "TEST_CAMERA";
    static constexpr std::string_view BlackWhiteKey = "BLACK_WHITE";

    SettingDialog();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    // The toggles' handlers: on = heard.
    void OnSoundToggle(bool on);
    void OnMusicToggle(bool on);
    void OnClickPrivacy();
    void OnClickContactUs();
    void OnClickClothesDebug();
    void OnClickDebug();
    // One tap on the version text; the DeveloperTaps-th shows the developer entries.
    void OnClickVersion();

    // The developer switches: settings ints "TEST_CAMERA" (1: the main form's camera test view)
    // and "BLACK_WHITE", saved at once. Without a settings service: logged, nothing stored.
    static void OnClickTestCameraButton(int value);
    static void OnClickBlackWhiteButton(int value);
    // The version line: the localized "55", a space, then `version`.
    static std::string VersionLine(const std::string& version);

    Engine::Toggle* GetSoundToggle() const { return soundToggle.Get(); }
    Engine::Toggle* GetMusicToggle() const { return musicToggle.Get(); }
    Engine::Text* GetVersionText() const { return versionText.Get(); }
    Engine::Button* GetClothesDebugButton() const { return clothesDebugButton.Get(); }
    Engine::Button* GetDebugButton() const { return DebugButton.Get(); }

private:
    void ShowDeveloperEntries(bool show);
    // Closes this dialog, then opens `form`.
    void CloseAndOpen(UIFormType form);

    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> musicToggle;
    Engine::Ref<Engine::Button> ppButton;
    Engine::Ref<Engine::Button> eulaButton;
    Engine::Ref<Engine::Button> contactUsButton;
    Engine::Ref<Engine::Button> clothesDebugButton;
    Engine::Ref<Engine::Button> DebugButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> versionText;
    int m_VersionTaps = 0;
};

}  // namespace Mirova
