// ScoreGuideUI: the show rules, the stars, "later" and "submit".
#include "ui/ScoreGuideUI.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "ads/DiversionData.h"
#include "ads/RemoteConfigManager.h"
#include "analytics/NativeSample.h"
#include "analytics/TLog.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/UrlOpener.h"
#include "shell/GameEntry.h"
#include "state/TimeUtils.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{

// Only the red, green and blue are used; SetSubmitStyle supplies the alpha.
constexpr Engine::Color kSubmitTextColor{0.549f, 0.227f, 0.016f, 1};

Framework::SettingComponent* Settings()
{
    return UIExtension::FindService(GameEntry::Setting);
}

std::string Localized(std::string_view key)
{
    // Without a dictionary service the key itself is shown, so the caller still gets some text.
    const Framework::LocalizationComponent* dictionary = UIExtension::FindService(GameEntry::Localization);
    return dictionary ? dictionary->GetString(key) : std::string(key);
}

// A stored time stamp that is no whole number counts as 0 (never): the prompt may open.
std::int64_t ParseTimestamp(std::string_view text)
{
    std::int64_t value = 0;
    // from_chars stops at the first character it can't use without reporting an error: "12ab"
    // yields 12 with `end` at 'a'. Comparing `end` with the end of the text rejects such input,
    // and empty text fails through `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
    {
        Engine::Log::Warning(
            fmt::format("ScoreGuideUI: the stored \"{0}\" '{1}' is not a time stamp; read as 0.",
                        ScoreGuideUI::PREFSKEY_TIMESTAMP, Services::UrlOpener::Printable(text)));
        return 0;
    }
    return value;
}

}  // namespace

std::optional<long long> ScoreGuideUI::VersionNumber(std::string_view version)
{
    std::string digits;
    for (const char c : version)
        if (c != '.')
            digits += c;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a leading minus, so "-1.2" would otherwise read as -12. The `end` test
    // rejects a suffix such as the "b" in "1.2b", and `error` covers a number too large for long
    // long.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-')
        return std::nullopt;
    return value;
}

// Combines the remote request with the stored limits. An unreadable version or record gives false
// with a warning, so bad remote text can't open the prompt.
bool ScoreGuideUI::ShouldOpen(const Inputs& inputs)
{
    const std::optional<long long> version = VersionNumber(inputs.appVersion);
    if (!version)
    {
        Engine::Log::Warning(
            fmt::format("ScoreGuideUI: the app version '{0}' is not a dotted number; not shown.",
                        Services::UrlOpener::Printable(inputs.appVersion)));
        return false;
    }
    std::string error;
    const std::optional<ScoreConfigData> record = ScoreConfigData::Parse(inputs.record, error);
    if (!record)
    {
        Engine::Log::Warning(fmt::format(
            "ScoreGuideUI: evaluationShouldShow is not a rating record ({0}); not shown.", error));
        return false;
    }
    // With app version "1.2.3" (123) a record version of 124 asks for the prompt, while 123 does
    // not unless should_show is set.
    const bool asked = *version < record->android.version || record->android.should_show;
    // The counts are tested first, so a malformed time stamp is parsed and logged only when they
    // still allow the prompt. Times are whole seconds, so "more than 86399" means at least 86400:
    // a "later" at 1000 blocks the prompt up to 87399 and allows it from 87400. The default "0"
    // passes with any present-day clock.
    return asked && inputs.submitCount < SUBMIT_SHOW_TIMES && inputs.laterCount < LATER_SHOW_TIMES &&
           inputs.now - ParseTimestamp(inputs.laterTimestamp) > LATER_SHOW_INTERVAL - 1;
}

void ScoreGuideUI::Show(CloseAction closeAction)
{
    const Framework::SettingComponent* settings = Settings();
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    // Inputs holds only views, so this string and `timestamp` must stay alive as locals until
    // ShouldOpen returns. Without a RemoteConfigManager the built-in default record decides.
    const std::string record = RemoteConfigManager::HasInstance()
                                   ? RemoteConfigManager::Instance()->evaluationShouldShow
                                   : std::string(ScoreConfigData::kDefaultText);
    const std::string timestamp = settings ? settings->GetString(PREFSKEY_TIMESTAMP, "0") : "0";
    const Inputs inputs{MIROVA_VERSION,
                        record,
                        settings ? settings->GetInt(PREFSKEY_SUBMIT_COUNT, 0) : 0,
                        settings ? settings->GetInt(PREFSKEY_LATER_COUNT, 0) : 0,
                        timestamp,
                        TimeUtils::GetTimeStamp(true)};
    // A missing settings or UI service ends the test before ShouldOpen runs. The action goes to
    // the form as std::any holding exactly CloseAction, the type OnOpen casts back to. If opening
    // doesn't succeed, control falls through and the action runs here, so the caller isn't left
    // waiting for a prompt that never appeared.
    if (settings && ui && ShouldOpen(inputs) &&
        UIExtension::OpenUIForm(*ui, UIFormType::ScoreGuideUI, std::any(closeAction)))
        return;
    if (closeAction)
        closeAction();
}

ScoreGuideUI::ScoreGuideUI()
{
    // Registers OnLightStar1 to OnLightStar5. `count` is captured by value because each handler
    // needs its own star number after the loop has ended.
    for (int count = 1; count <= StarCount; ++count)
        RegisterClick(fmt::format("OnLightStar{0}", count), [this, count] { OnLightStar(count); });
    RegisterClick("OnLaterButton", [this] { OnLaterButton(); });
    RegisterClick("OnSubmitButton", [this] { OnSubmitButton(); });
}

void ScoreGuideUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("usText", usText);
    v.Field("tipText", tipText);
    v.Field("stars", stars);
    v.Field("selectSprite", selectSprite);
    v.Field("unSelectSprite", unSelectSprite);
    v.Field("laterButton", laterButton);
    v.Field("submitButton", submitButton);
    v.Field("toast", toast);
    v.Field("Panle", Panle);
    v.Field("submitImage", submitImage);
    v.Field("submitText", submitText);
}

// Resets everything an earlier showing may have changed, since the same form object can be opened
// again: no stars lit, submit disabled, panel visible, thanks hidden. Then it takes the new close
// action and picks the wording from the stored counts.
void ScoreGuideUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // A timer left from an earlier showing must not close this one.
    m_ThanksTimer.Cancel(*this);
    starCount = 0;
    for (const Engine::Ref<Engine::Image>& star : stars)
        if (Engine::Image* image = star.Get())
            image->SetSprite(image->GetAtlas(), unSelectSprite);
    if (Engine::SceneObject* panel = Panle.Get())
        panel->SetActive(true);
    if (Engine::Button* submit = submitButton.Get())
        submit->SetInteractable(false);
    SetSubmitStyle(DisabledSubmitAlpha);
    if (Engine::SceneObject* thanks = toast.Get())
        thanks->SetActive(false);
    // The pointer form of any_cast gives null for other or absent user data instead of throwing.
    // The empty action assigned then also drops the one from the previous showing.
    const auto* action = std::any_cast<CloseAction>(&userData);
    actionOnClose = action ? *action : CloseAction();

    const Framework::SettingComponent* settings = Settings();
    // "First" means that neither button was ever counted, not that the prompt was never seen: a
    // showing closed without "later" or "submit" leaves both counts at 0. Without settings it also
    // counts as first.
    const bool first = !settings || (settings->GetInt(PREFSKEY_SUBMIT_COUNT, 0) == 0 &&
                                     settings->GetInt(PREFSKEY_LATER_COUNT, 0) == 0);
    if (Engine::Text* tip = tipText.Get())
        tip->SetText(Localized(first ? FirstTipKey : AgainTipKey));
    if (Engine::Text* us = usText.Get())
        us->GetSceneObject().SetActive(first);
    TLog::rate_show(first ? 1 : 2);
}

void ScoreGuideUI::OnClose(bool isShutdown, const UserData& userData)
{
    // The form may be closed before the thanks timer fires; cancelling keeps that timer from
    // acting on a form already closed.
    m_ThanksTimer.Cancel(*this);
    GuiForm::OnClose(isShutdown, userData);
    // The button handlers change the settings only in memory as far as this class goes; this is
    // where it saves them.
    if (Framework::SettingComponent* settings = Settings())
        settings->Save();
}

// Records the rating and unlocks submit. The rating can be changed freely until submit, as each
// call redraws the whole row.
void ScoreGuideUI::OnLightStar(int count)
{
    if (count < 1 || count > StarCount)
        return;
    starCount = count;
    if (Engine::Button* submit = submitButton.Get())
        submit->SetInteractable(true);
    SetSubmitStyle(1);
    // Star indexes start at 0 while `count` starts at 1, so a count of 3 lights indexes 0, 1 and 2
    // and clears 3 and 4. Unset star references are skipped.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Engine::Image* image = stars[i].Get())
            image->SetSprite(image->GetAtlas(), static_cast<int>(i) < count ? selectSprite : unSelectSprite);
}

// Stores the time as decimal text, the form ParseTimestamp reads back. The order matters: the
// count is raised before LogAction reads it, and Close comes last because it triggers the save in
// OnClose.
void ScoreGuideUI::OnLaterButton()
{
    if (Framework::SettingComponent* settings = Settings())
    {
        settings->SetString(PREFSKEY_TIMESTAMP, std::to_string(TimeUtils::GetTimeStamp(true)));
        settings->SetInt(PREFSKEY_LATER_COUNT, settings->GetInt(PREFSKEY_LATER_COUNT, 0) + 1);
    }
    LogAction("later");
    Close();
}

// Counts the submit, logs it, then splits on the rating: StarCount closes the form and goes to the
// store, while a lower rating keeps it open for ThanksSeconds to show the thanks.
void ScoreGuideUI::OnSubmitButton()
{
    // No star has been chosen yet, so there is no rating to count or log.
    if (starCount <= 0)
        return;
    // One submit is enough to stop the prompt for good: the count becomes 1, which is no longer
    // below SUBMIT_SHOW_TIMES.
    if (Framework::SettingComponent* settings = Settings())
        settings->SetInt(PREFSKEY_SUBMIT_COUNT, settings->GetInt(PREFSKEY_SUBMIT_COUNT, 0) + 1);
    LogAction("submit");
    if (starCount >= StarCount)
    {
        Close();
        NativeSample::JumpToGPStore();
        return;
    }
    // A second submit while the thanks shows would count twice.
    if (Engine::Button* submit = submitButton.Get())
        submit->SetInteractable(false);
    if (Engine::SceneObject* panel = Panle.Get())
        panel->SetActive(false);
    if (Engine::SceneObject* thanks = toast.Get())
        thanks->SetActive(true);
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIForm(*ui, UIFormType::GlobalToast, std::any(Localized(ThanksKey)));
    // The close action is copied: closing returns the form to its pool.
    m_ThanksTimer.Start(*this, ThanksSeconds,
                        [action = actionOnClose]
                        {
                            if (action)
                                action();
                        });
}

// Sets the look only; whether the button reacts is set separately through SetInteractable, so
// callers must change both together. An alpha of 1 goes with an enabled button and
// DisabledSubmitAlpha with a disabled one.
void ScoreGuideUI::SetSubmitStyle(float alpha)
{
    if (Engine::Image* image = submitImage.Get())
        image->SetColor({1, 1, 1, alpha});
    if (Engine::Text* text = submitText.Get())
        text->SetColor({kSubmitTextColor.r, kSubmitTextColor.g, kSubmitTextColor.b, alpha});
}

// Must run after the pressed button's count was raised, so that the total includes this press: a
// "later" in one showing and a "submit" in the next report 1 and then 2. Without settings the
// total is 0.
void ScoreGuideUI::LogAction(std::string_view action)
{
    const Framework::SettingComponent* settings = Settings();
    const int presses =
        settings ? settings->GetInt(PREFSKEY_SUBMIT_COUNT, 0) + settings->GetInt(PREFSKEY_LATER_COUNT, 0) : 0;
    // For "later" the star count may be 0, as that button needs no rating.
    TLog::rate_show(presses, action, starCount);
}

}  // namespace Mirova
