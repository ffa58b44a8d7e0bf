// LaunchPage (form LaunchUI): the first-run consent panel and the start-up loading bar. The
// preload procedure opens it with a std::any holding its ProcedurePreload*; on the first run the
// panel asks the player to press PLAY (pressing it is the consent), later runs start the bar at
// once. When the bar is full the page tells the procedure (LoadingFinish), stores the settings
// bool "EULA" and fires ApplicationStart on the event bus. Its texts come from the template's
// `locationMapping` (text key -> language name -> text; English when a language is missing).
// Depends on GuiForm, the engine's UI widgets, the settings, configuration and localization
// services, the preference store and the platform's browser opener.
//
// Template fields: m_Process (Slider), playButton (Button), firstLaunch (the panel),
// m_textShenming (store disclaimer), policyTextContainer and policyTextContainer_2 (the two
// lines of the consent sentence), policyText_1 … policyText_5 (its pieces), loadingText,
// playText (Texts), launchTime (seconds), locationMapping (JSON object). Buttons: "OnPlayButton",
// "OnPP" and "OnEULA".
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/framework/Language.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Button;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace Engine

namespace Mirova
{

class ProcedurePreload;

class LaunchPage final : public GuiForm
{
    MIROVA_COMPONENT(LaunchPage)

public:
    // The bar counts as full from this value on.
    static constexpr float FinishValue = 0.99f;
    // Stored as "ActivateVersion" by a later run that finds none.
    static constexpr std::string_view DefaultActivateVersion = "1.0.0";
    // The configuration entry of the privacy-policy page.
    static constexpr std::string_view PrivacyPolicyConfigName = "Url.PrivacyPolicy";
    static constexpr int PieceCount = 5;

    LaunchPage();
    ~LaunchPage() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // OnInit reads locationMapping and keeps the first line's rectangle. OnOpen resets the page
    // (panel and bar hidden, bar at 0, not launching), keeps the procedure from the user data
    // and runs InitUI, so a pooled instance opened again starts afresh.
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    // While launching the bar grows by elapseSeconds / launchTime and finishes at FinishValue;
    // every frame the fifth piece moves to the second line when the first is wider than the UI.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // First run ("EULA" false): shows the panel and stores "ABTestLaunchInterstitialVersion103" =
    // 1, "ActivateVersion" = the app version and "ActivateDate" = now (local). Later runs: hides
    // the panel, starts the bar and stores "ActivateVersion" = "1.0.0" when it is empty. Then
    // fills the texts and lays the consent sentence out for the language.
    void InitUI();
    // Hides the panel, shows the bar and starts it.
    void OnPlayButton();
    // The consent sentence's lines for the language (English's when it has no launch texts) and
    // the width rule, as InitUI and OnUpdate apply them.
    void ArrangeForLanguage(Framework::Language language) override;
    // Both open the privacy-policy page in the system browser.
    void OnEULA();
    void OnPP();
    // Opens `link` in the system browser (only http and https addresses are opened).
    void OnClickLink(const std::string& link);

    // The text of `key` in `language`, else its English text; none when neither exists.
    std::optional<std::string> GetLocationText(std::string_view key, Framework::Language language) const;
    bool HasLocationText(std::string_view key, Framework::Language language) const;

    bool IsLaunching() const { return m_IsLaunching; }
    // The bar's value (0 … 1).
    float GetProgress() const { return m_Progress; }
    float GetLaunchTime() const { return launchTime; }
    ProcedurePreload* GetPreLoadState() const { return m_PreLoadState; }

    // Url.PrivacyPolicy from the configuration, else the build's privacy-policy address; empty
    // when neither is set.
    static std::string GetPrivacyPolicyUrl();
    // Opens that address in the system browser; without one, logs a line naming `who` and opens
    // nothing. The launch page and the settings dialog share it.
    static void OpenPrivacyPolicy(std::string_view who);

private:
    using LanguageTexts = std::map<Framework::Language, std::string>;

    void ParseLocationMapping();
    // The language whose launch texts show: `language`, or English when it has none.
    Framework::Language TextLanguage(Framework::Language language) const;
    void FillTexts(Framework::Language language);
    // All pieces back on the first line in order, then the language's pieces onto the second.
    void ApplyLineLayout(Framework::Language language);
    void KeepFirstLineOnScreen();
    // Each piece's alignment by its place on its line.
    void AlignLines();
    void FinishLoading();
    Engine::Text* Piece(int number) const;  // 1 … 5
    float UIRootWidth() const;

    Engine::Ref<Engine::Slider> m_Process;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::SceneObject> firstLaunch;
    Engine::Ref<Engine::Text> m_textShenming;
    Engine::Ref<Engine::SceneObject> policyTextContainer;
    Engine::Ref<Engine::SceneObject> policyTextContainer_2;
    std::array<Engine::Ref<Engine::Text>, PieceCount> policyText;  // policyText_1 … policyText_5
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Text> playText;
    float launchTime = 4;
    // The template's JSON as read; parsed into locationMapping by OnInit.
    std::unique_ptr<nlohmann::json> m_LocationMappingJson;
    std::map<std::string, LanguageTexts, std::less<>> locationMapping;
    ProcedurePreload* m_PreLoadState = nullptr;
    bool m_IsLaunching = false;
    float m_Progress = 0;
    Engine::Ref<Engine::RectTransform> policyTextContainerRect;
};

}  // namespace Mirova
