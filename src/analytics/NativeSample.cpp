/*
 * Answers host-side requests with the desktop's own means: environment variables for the country,
 * UI forms for the spinner and toasts, and the URL opener for the store page. The spinner has two
 * states, loading and open, so showing, dismissing and querying it consult both the remembered
 * serial in g_LoadingSerial and the form lookup by type. Toasts keep no state here; their texts
 * are read back from the forms that are up. Calls that need the UI service look it up each time
 * and give up when there is none.
 */
#include "analytics/NativeSample.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/UrlOpener.h"
#include "resources/AssetTable.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameEntry.h"
#include "ui/GlobalToast.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

namespace Mirova
{
namespace
{
// The indicator's open request while it loads: the form is single-instance, so one at a time.
std::optional<int> g_LoadingSerial;

// For the calls that change the screen; the two read-backs ask UIExtension directly, so polling
// them without a UI service logs nothing.
Framework::UIComponent* UIOr(const char* caller)
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    if (!ui)
        Engine::Log::Warning(std::string("NativeSample.") + caller + ": no UI service; nothing shown.");
    return ui;
}

std::string FormAssetName(UIFormType form)
{
    const auto info = AssetTable::Instance().AssetInfoByAssetID(static_cast<int>(form));
    return info ? info->ProjectPath() : std::string();
}
}  // namespace

void NativeSample::recordIfNotificationIsOn() {}

std::string NativeSample::GetCountryCode()
{
    // The first variable that is set decides, as it does for the C library's own lookup.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // A variable set to empty text is skipped like an unset one.
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string region = RegionOfLocale(value);
        // The search stops here even without a region: LC_ALL=C with LANG=de_DE.UTF-8 gives "US",
        // not "DE".
        return region.empty() ? "US" : region;
    }
    return "US";
}

std::string NativeSample::RegionOfLocale(std::string_view locale)
{
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos)
        return {};
    std::string_view region = locale.substr(underscore + 1);
    // Cuts the encoding or modifier: "DE.UTF-8" becomes "DE". With neither present the search
    // gives npos and the whole rest stays, so "zh_Hant_TW" leaves "Hant_TW", which the length
    // check rejects.
    region = region.substr(0, region.find_first_of(".@"));
    if (region.size() < 2 || region.size() > 3)
        return {};
    std::string out;
    for (const char c : region)
    {
        // The cast matters: the character functions are undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

void NativeSample::showNativeLoading()
{
    Framework::UIComponent* ui = UIOr("showNativeLoading");
    if (!ui || IsNativeLoadingShown())
        return;
    // The serial is kept because the lookup by type is paired with a loading check that needs it;
    // without it a request still loading could not be found or cancelled.
    g_LoadingSerial = UIExtension::OpenUIForm(*ui, UIFormType::LoadingUI, {}, false);
}

void NativeSample::dismissNativeLoading()
{
    Framework::UIComponent* ui = UIOr("dismissNativeLoading");
    if (!ui)
        return;
    if (g_LoadingSerial && ui->IsLoadingUIForm(*g_LoadingSerial))
    {
        // Still loading: dropping the load is the whole close; nothing was shown yet.
        ui->CloseUIForm(*g_LoadingSerial);
        // The registry entry goes along with the cancelled load, so the form's type is not left
        // listed without a form.
        UIFormRegistry::Instance().RemoveUIInfo(static_cast<int>(UIFormType::LoadingUI));
    }
    // Reset in both cases, since a serial whose load has finished is of no more use; an open
    // spinner is then closed by type.
    g_LoadingSerial.reset();
    UIExtension::CloseUIForm(*ui, UIFormType::LoadingUI);
}

void NativeSample::showNativeToast(std::string_view msg)
{
    if (msg.empty())
        return;
    if (Framework::UIComponent* ui = UIOr("showNativeToast"))
        UIExtension::OpenUIForm(*ui, UIFormType::GlobalToast, std::any(std::string(msg)), false);
}

void NativeSample::JumpToGPStore()
{
    const BuildInfo* build = GameEntry::BuiltinData ? GameEntry::BuiltinData->BuildInfo() : nullptr;
    JumpToStorePage(build ? build->AndroidAppUrl : std::string());
}

void NativeSample::JumpToStorePage(const std::string& url)
{
    if (url.empty())
    {
        Engine::Log::Warning(
            "NativeSample.JumpToGPStore: the build sets no AndroidAppUrl; no store page opened.");
        return;
    }
    Services::UrlOpener::OpenURL(url);
}

bool NativeSample::IsNativeLoadingShown()
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    if (!ui)
        return false;
    // The first test covers the time before the form exists, the second the time after it has
    // opened.
    return (g_LoadingSerial && ui->IsLoadingUIForm(*g_LoadingSerial)) ||
           UIExtension::HasUIForm(*ui, UIFormType::LoadingUI);
}

std::vector<std::string> NativeSample::GetShownNativeToasts()
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    const std::string assetName = FormAssetName(UIFormType::GlobalToast);
    if (!ui || assetName.empty())
        return {};
    std::vector<Framework::UIFormLogic*> forms = ui->GetUIForms(assetName);
    // Serial ids stand for the opening order, which the list from the UI service is not relied on
    // to have.
    std::sort(forms.begin(), forms.end(),
              [](const auto* a, const auto* b) { return a->GetSerialId() < b->GetSerialId(); });
    std::vector<std::string> texts;
    // Forms of another class or without a text label are left out, so the result may be shorter
    // than the form list.
    for (Framework::UIFormLogic* form : forms)
        if (const auto* toast = dynamic_cast<GlobalToast*>(form); toast && toast->GetTextLab())
            texts.push_back(toast->GetTextLab()->GetText());
    return texts;
}

}  // namespace Mirova
