// LaunchPage: consent panel, loading bar, launch texts and the two-line consent sentence.
#include "ui/LaunchPage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/UrlOpener.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "shell/ProcedurePreload.h"
#include "state/TimeUtils.h"
#include "state/UserPrefs.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
// Each name serves twice: as the template field that refers to the piece's text element and as the
// key of its words in locationMapping. Index 0 is piece 1.
constexpr std::array<const char*, LaunchPage::PieceCount> kPieceKeys = {
    "policyText_1", "policyText_2", "policyText_3", "policyText_4", "policyText_5"};
constexpr std::string_view kLoadingTextKey = "loadingText";
constexpr std::string_view kPlayTextKey = "playText";
constexpr std::string_view kStatementKey = "statementGoogleText";
// A TextAnchor row by its left anchor: plus 1 is its centre, plus 2 its right.
constexpr int kLowerLeft = static_cast<int>(Engine::TextAnchor::LowerLeft);
constexpr int kUpperLeft = static_cast<int>(Engine::TextAnchor::UpperLeft);

// Falls back to English while there is no localization service, so the page can still show its
// texts.
Framework::Language CurrentLanguage()
{
    const auto* localization = UIExtension::FindService(GameEntry::Localization);
    return localization ? localization->GetLanguage() : Framework::Language::English;
}

// The pieces (1 … 5) the language puts on the second line of the consent sentence.
std::vector<int> SecondLinePieces(Framework::Language language)
{
    // French keeps just piece 1 on the first line; Indonesian and Spanish keep pieces 1 to 3. For
    // other languages all five start there, and KeepFirstLineOnScreen may still move the last one
    // down.
    switch (language)
    {
        case Framework::Language::French:
            return {2, 3, 4, 5};
        case Framework::Language::Indonesian:
        case Framework::Language::Spanish:
            return {4, 5};
        default:
            return {};
    }
}

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}
}  // namespace

// The JSON starts as an empty object, not null: a template without the field then yields an empty
// mapping, where null would be reported as an error by ParseLocationMapping. The click handlers
// are registered here so that they exist before the first open checks the buttons.
LaunchPage::LaunchPage() : m_LocationMappingJson(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{
    RegisterClick("OnPlayButton", [this] { OnPlayButton(); });
    RegisterClick("OnEULA", [this] { OnEULA(); });
    RegisterClick("OnPP", [this] { OnPP(); });
}

LaunchPage::~LaunchPage() = default;

void LaunchPage::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_Process", m_Process);
    v.Field("playButton", playButton);
    v.Field("firstLaunch", firstLaunch);
    v.Field("m_textShenming", m_textShenming);
    v.Field("policyTextContainer", policyTextContainer);
    v.Field("policyTextContainer_2", policyTextContainer_2);
    for (int i = 0; i < PieceCount; ++i)
        v.Field(kPieceKeys[i], policyText[i]);
    v.Field("loadingText", loadingText);
    v.Field("playText", playText);
    v.Field("launchTime", launchTime);
    // Read as raw JSON because its keys are text and language names; ParseLocationMapping turns it
    // into the typed map afterwards.
    v.Field("locationMapping", *m_LocationMappingJson);
}

void LaunchPage::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    ParseLocationMapping();
    // Written as a negation so that NaN is caught too, which a test for <= 0 would let through.
    // OnUpdate divides by this value.
    if (!(launchTime > 0))
    {
        Engine::Log::Warning(fmt::format(
            "LaunchPage: launchTime {0} is not a positive number of seconds; 4 is used.", launchTime));
        launchTime = 4;
    }
    Engine::SceneObject* line = policyTextContainer.Get();
    // Stays null when the line or its rect is missing, and KeepFirstLineOnScreen then leaves the
    // layout as it is.
    policyTextContainerRect.Reset(line ? line->GetComponent<Engine::RectTransform>() : nullptr);
}

void LaunchPage::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    SetActive(firstLaunch.Get(), false);
    m_Progress = 0;
    if (Engine::Slider* slider = m_Process.Get())
    {
        slider->SetValue(0);
        slider->GetSceneObject().SetActive(false);
    }
    // The pointer form of any_cast gives null for empty or differently typed user data instead of
    // throwing. A stored null procedure ends up the same way.
    const auto* procedure = std::any_cast<ProcedurePreload*>(&userData);
    m_PreLoadState = procedure ? *procedure : nullptr;
    if (!m_PreLoadState)
        Engine::Log::Warning(
            "LaunchPage: opened without the preload procedure; a full bar is reported to no one.");
    m_IsLaunching = false;
    // Must come last: for a returning player it calls OnPlayButton, which shows the slider and
    // sets m_IsLaunching, and the resets above would undo both.
    InitUI();
}

void LaunchPage::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // A page closed before its bar is full stores nothing; the procedure is not ours to keep.
    m_IsLaunching = false;
    m_PreLoadState = nullptr;
}

void LaunchPage::InitUI()
{
    const Framework::Language language = CurrentLanguage();
    // The statement falls back to English on its own, independently of the language chosen for the
    // consent sentence further down.
    if (Engine::Text* text = m_textShenming.Get())
        if (auto statement = GetLocationText(kStatementKey, language))
            text->SetText(*statement);

    auto* settings = UIExtension::FindService(GameEntry::Setting);
    if (!settings)
        Engine::Log::Warning("LaunchPage: no settings service; this counts as the first run.");
    Engine::PreferenceStore& prefs = UserPrefs::Store();
    // The named object lives to the end of the function and so spans all the preference writes
    // below; an unnamed temporary would end the batch on this line.
    const Engine::SettingsStore::SaveBatch prefsBatch = prefs.BatchWrites();
    // FinishLoading sets this flag when the bar is full. A player who leaves before that gets the
    // consent panel again, and so does everyone while there is no settings service.
    if (settings && settings->GetBool(Constant::Setting::EULA))
    {
        SetActive(firstLaunch.Get(), false);
        OnPlayButton();
        // Filled in just when empty, so the version recorded on the first run is not overwritten
        // by later launches.
        if (prefs.GetString(Constant::Setting::ActivateVersion).empty())
            prefs.SetString(Constant::Setting::ActivateVersion, DefaultActivateVersion);
    }
    else
    {
        SetActive(firstLaunch.Get(), true);
        prefs.SetInt(Constant::Setting::ABTestLaunchInterstitialVersion, 1);
        prefs.SetString(Constant::Setting::ActivateVersion, MIROVA_VERSION);
        prefs.SetString(Constant::Setting::ActivateDate, TimeUtils::FormatDateTimeText(TimeUtils::Now()));
    }

    // One language is chosen for the whole sentence, so its pieces do not mix two languages.
    const Framework::Language textLanguage = TextLanguage(language);
    // The texts go in before the layout, because AlignLines checks whether a piece's words end in
    // a space.
    FillTexts(textLanguage);
    ApplyLineLayout(textLanguage);
}

void LaunchPage::ArrangeForLanguage(Framework::Language language)
{
    // This can be called on a page that never had OnInit, so whatever OnInit would have prepared
    // is made up for here. After a normal init both steps are skipped.
    if (locationMapping.empty())
        ParseLocationMapping();
    if (!policyTextContainerRect.Get())
        if (Engine::SceneObject* line = policyTextContainer.Get())
            policyTextContainerRect.Reset(line->GetComponent<Engine::RectTransform>());
    ApplyLineLayout(TextLanguage(language));
    KeepFirstLineOnScreen();
}

Framework::Language LaunchPage::TextLanguage(Framework::Language language) const
{
    // The first piece decides for all: if it has no text in the language, the whole sentence, the
    // loading text and the play text use English.
    return HasLocationText(kPieceKeys[0], language) ? language : Framework::Language::English;
}

void LaunchPage::FillTexts(Framework::Language language)
{
    auto fill = [&](Engine::Text* text, std::string_view key)
    {
        if (!text)
            return;
        if (auto value = GetLocationText(key, language))
            text->SetText(*value);
        else
            Engine::Log::Warning(
                fmt::format("LaunchPage: no text for '{0}' in {1} or English; the template's stays.", key,
                            Framework::LanguageName(language)));
    };
    for (int i = 0; i < PieceCount; ++i)
        fill(policyText[i].Get(), kPieceKeys[i]);
    fill(loadingText.Get(), kLoadingTextKey);
    fill(playText.Get(), kPlayTextKey);
}

void LaunchPage::ApplyLineLayout(Framework::Language language)
{
    Engine::SceneObject* first = policyTextContainer.Get();
    Engine::SceneObject* second = policyTextContainer_2.Get();
    if (!first || !second)
        return;
    // Gathers all the pieces on the first line before splitting them, which also undoes a move
    // made for an earlier language or by KeepFirstLineOnScreen.
    for (int i = 0; i < PieceCount; ++i)
        if (Engine::Text* piece = policyText[i].Get())
            piece->GetSceneObject().SetParent(first, false);
    for (int number : SecondLinePieces(language))
        if (Engine::Text* piece = Piece(number))
            piece->GetSceneObject().SetParent(second, false);
    // Needed after every change of parent, since a piece's alignment depends on whether it is
    // first, last or in the middle of its line.
    AlignLines();
}

void LaunchPage::AlignLines()
{
    // Each line is a full touch target tall and the two touch: their words hug the edge they
    // share, so the sentence reads as one while a link takes taps well above or below its words.
    // A piece's box is its estimated width, a little more than its words: the first piece of a
    // line keeps that room on its left and the last on its right, so it goes to the line's ends
    // rather than between the words. A first piece that ends in a space is centred instead (the
    // painter does not draw the spaces a line ends with, and that one is the gap to the next).
    const std::pair<Engine::SceneObject*, int> lines[] = {{policyTextContainer.Get(), kLowerLeft},
                                                          {policyTextContainer_2.Get(), kUpperLeft}};
    for (const auto& [line, left] : lines)
    {
        if (!line)
            continue;
        std::vector<Engine::Text*> pieces;
        // Follows the order of the line's children, as that decides which piece stands first and
        // last. Children that are not pieces are passed over.
        for (std::size_t i = 0; i < line->GetChildCount(); ++i)
            for (const auto& piece : policyText)
                if (piece.Get() && &piece->GetSceneObject() == line->GetChild(i))
                    pieces.push_back(piece.Get());
        for (std::size_t i = 0; i < pieces.size(); ++i)
        {
            // Column 0 is left, 1 centre, 2 right. With pieces 2 to 5 on the second line, piece 2
            // gets 2 (or 1 if it ends in a space), pieces 3 and 4 get 1 and piece 5 gets 0. A
            // piece alone on its line stays centred.
            int column = 1;
            if (pieces.size() > 1 && i == 0 && !pieces[i]->GetPlainText().ends_with(' '))
                column = 2;
            else if (pieces.size() > 1 && i + 1 == pieces.size())
                column = 0;
            pieces[i]->SetAlignment(static_cast<Engine::TextAnchor>(left + column));
        }
    }
}

// Reached by a tap on the consent panel and, for a player who has been through it before, directly
// from InitUI. It just starts the bar; consent is stored when the bar is full.
void LaunchPage::OnPlayButton()
{
    SetActive(firstLaunch.Get(), false);
    if (Engine::Slider* slider = m_Process.Get())
        slider->GetSceneObject().SetActive(true);
    m_IsLaunching = true;
}

void LaunchPage::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_IsLaunching)
    {
        // The bar shows time, not loading work: at 4 seconds a frame of 0.1 s adds 0.025. The cap
        // keeps a long frame from pushing it past 1.
        m_Progress = std::min(1.0f, m_Progress + elapseSeconds / launchTime);
        if (Engine::Slider* slider = m_Process.Get())
            slider->SetValue(m_Progress);
        if (m_Progress >= FinishValue)
            FinishLoading();
    }
    // Runs on every update, launching or not, so a line that becomes too wide after opening is
    // caught as well. Once the last piece has moved, the parent check ends the call early.
    KeepFirstLineOnScreen();
}

void LaunchPage::FinishLoading()
{
    // Cleared first, so the next update does not finish a second time.
    m_IsLaunching = false;
    if (m_PreLoadState)
        m_PreLoadState->LoadingFinish();
    if (auto* settings = UIExtension::FindService(GameEntry::Setting))
    {
        settings->SetBool(Constant::Setting::EULA, true);
        settings->Save();
    }
    else
    {
        Engine::Log::Error("LaunchPage: no settings service; \"EULA\" is not stored.");
    }
    // Sent even when the flag could not be stored; the start of the game does not depend on it.
    EventManager::Instance().NotifyEvent(Constant::Event::ApplicationStart);
}

void LaunchPage::KeepFirstLineOnScreen()
{
    Engine::SceneObject* first = policyTextContainer.Get();
    Engine::SceneObject* second = policyTextContainer_2.Get();
    Engine::RectTransform* rect = policyTextContainerRect.Get();
    Engine::Text* last = Piece(PieceCount);
    // There is nothing to do while the consent panel is hidden or when the last piece is already
    // on the second line, as it is for French, Indonesian and Spanish.
    if (!first || !second || !rect || !last || !first->IsActiveInHierarchy() ||
        last->GetSceneObject().GetParent() != first)
        return;
    // The size read next is up to date only after a rebuild, as new texts or parents may have
    // changed the line since its last layout.
    Engine::UILayout::Rebuild(*first);
    // With a root 1080 wide, a line of 1200 sends piece 5 down. One piece at most is moved, and it
    // stays there until ApplyLineLayout gathers the pieces again.
    if (rect->GetSize().x > UIRootWidth())
    {
        last->GetSceneObject().SetParent(second, false);
        AlignLines();
    }
}

float LaunchPage::UIRootWidth() const
{
    // The canvas is preferred because it spans the visible area. The page's own rect is the
    // substitute, and without either the width is 0, so any line with a width counts as too wide.
    if (const Engine::Canvas* root = Engine::Canvas::FindRootCanvas(GetSceneObject()))
        return root->GetCanvasSize().x;
    const auto* rect = GetSceneObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->GetSize().x : 0;
}

Engine::Text* LaunchPage::Piece(int number) const
{
    // Pieces are numbered from 1 as in their keys, so piece 5 is policyText[4]. A number outside
    // the range gives null.
    return number >= 1 && number <= PieceCount ? policyText[number - 1].Get() : nullptr;
}

void LaunchPage::OnEULA()
{
    OpenPrivacyPolicy("LaunchPage");
}

void LaunchPage::OnPP()
{
    OpenPrivacyPolicy("LaunchPage");
}

void LaunchPage::OnClickLink(const std::string& link)
{
    Services::UrlOpener::OpenURL(link);
}

void LaunchPage::OpenPrivacyPolicy(std::string_view who)
{
    const std::string url = GetPrivacyPolicyUrl();
    // Happens just when both the config entry and the built-in address are empty. `who` serves the
    // log message alone.
    if (url.empty())
    {
        Engine::Log::Warning(
            fmt::format("{0}: no privacy-policy address is configured ({1}).", who, PrivacyPolicyConfigName));
        return;
    }
    Services::UrlOpener::OpenURL(url);
}

std::string LaunchPage::GetPrivacyPolicyUrl()
{
    std::string url;
    if (const auto* config = UIExtension::FindService(GameEntry::Config))
        url = config->GetString(PrivacyPolicyConfigName, "");
    // A missing config service and a missing or empty entry all end here, with the built-in
    // address.
    return url.empty() ? Constant::ConstValue::URL_Privacy_Policy() : url;
}

std::optional<std::string> LaunchPage::GetLocationText(std::string_view key,
                                                       Framework::Language language) const
{
    auto texts = locationMapping.find(key);
    if (texts == locationMapping.end())
        return std::nullopt;
    // Tries the wanted language, then English. A key with neither gives none, and callers then
    // leave the template's text in place.
    for (Framework::Language candidate : {language, Framework::Language::English})
        if (auto it = texts->second.find(candidate); it != texts->second.end())
            return it->second;
    return std::nullopt;
}

bool LaunchPage::HasLocationText(std::string_view key, Framework::Language language) const
{
    // Unlike GetLocationText this has no English fallback: TextLanguage has to know whether the
    // language itself is there.
    auto texts = locationMapping.find(key);
    return texts != locationMapping.end() && texts->second.contains(language);
}

void LaunchPage::ParseLocationMapping()
{
    // Parsing again replaces the old map entirely, so no entry of an earlier parse survives.
    locationMapping.clear();
    const nlohmann::json& mapping = *m_LocationMappingJson;
    if (!mapping.is_object())
    {
        Engine::Log::Error(
            "LaunchPage: locationMapping should be an object of text keys; the template's texts stay.");
        return;
    }
    for (const auto& [key, languages] : mapping.items())
    {
        if (!languages.is_object())
        {
            Engine::Log::Warning(
                fmt::format("LaunchPage: locationMapping '{0}' should map language names to texts; "
                            "it is skipped.",
                            key));
            // A bad entry costs just itself; the remaining keys are still read.
            continue;
        }
        LanguageTexts& texts = locationMapping[key];
        for (const auto& [name, text] : languages.items())
        {
            const std::optional<Framework::Language> language = Framework::ParseLanguage(name);
            if (!language || !text.is_string())
            {
                Engine::Log::Warning(
                    fmt::format("LaunchPage: locationMapping '{0}' has an entry '{1}' that is not a "
                                "language with a text; it is skipped.",
                                key, name));
                continue;
            }
            // If two names parse to the same language, the later one in the object's order wins.
            texts[*language] = text.get<std::string>();
        }
    }
}

}  // namespace Mirova
