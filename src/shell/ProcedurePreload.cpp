/*
 * Loads the configuration, the data tables, a dictionary and the asset table, and keeps the game
 * waiting until they are in. Each of these requests puts a false entry in m_LoadedFlag and its
 * success turns the entry true; a failure is only logged, so the entry stays false and the wait
 * does not end. OnUpdate leaves for the catwalk scene once every entry is true and LoadingFinish
 * has been called. On the way, the configuration and the tables together open InitProxys, while
 * the asset table opens the prefab pools and the warm-up of the main form.
 */
#include "shell/ProcedurePreload.h"

#include <algorithm>

#include "ads/CPAdManager.h"
#include "ads/RemoteConfigManager.h"
#include "analytics/NativeSample.h"
#include "data/AssetUtility.h"
#include "data/ConfigExtension.h"
#include "data/DataTableExtension.h"
#include "data/LocalizationExtension.h"
#include "media/HttpResponseCache.h"
#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LoadEvents.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIEvents.h"
#include "platform/framework/UIFormLogic.h"
#include "resources/AssetTableXMLProvider.h"
#include "resources/PrefabPoolManager.h"
#include "resources/ResourceExtension.h"
#include "shell/Constant.h"
#include "shell/Enums.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserLayerManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
constexpr std::string_view kGlobalConfig = "GlobalConfig";
constexpr std::string_view kAssetTable = "AssetTable";
constexpr std::string_view kLaunchPageAsset = "UILaunchPage#10003";
constexpr std::string_view kLaunchPageGroup = "Loading-0";
constexpr int kAssetTablePriority = 50;
constexpr int kPreloadUIPriority = 100;
constexpr int kMainFormAssetId = static_cast<int>(UIFormType::UIMainForm);
// One step per request sent: one configuration, 22 tables and one dictionary add about 2.4, and
// the asset table adds 0.2 when it arrives. The steps are therefore not fractions of a total of 1.
constexpr float kRequestProcess = 0.1f;
constexpr float kAssetTableProcess = 0.2f;
constexpr int kFrameRate = 45;

// "DataTable.Theme" for the main table of DRTheme, "DataTable.Theme_Alt" for its variant "Alt".
std::string TableFlagName(const Framework::LoadDataTableSuccessEventArgs& e)
{
    // The result must equal the key that LoadDataTable stored. DRTheme with an empty table name
    // gives DataTable.Theme, the entry made for Theme. If the prefix stayed, a new entry
    // DataTable.DRTheme would turn true while the old one stayed false and held up OnUpdate for
    // good.
    std::string_view type = e.DataRowType;
    if (type.starts_with("DR"))
        type.remove_prefix(2);
    std::string name(type);
    if (!e.DataTableName.empty())
        name += "_" + e.DataTableName;
    return "DataTable." + name;
}
}  // namespace

// clang-format off
const std::array<std::string_view, 22> ProcedurePreload::DataTableNames = {
    "Scene", "UIForm", "Sound", "Item", "Shop", "Theme", "BodyParts", "UnlockSequence", "RewardRnd", "Title",
    "FakeUserName", "UnlockSilently", "Body", "ThemeNames", "GameProp", "Attributes", "AIDecision", "AdModule",
    "OlympicConfig", "DressingRoomObjects", "DressRoomClothes", "VideoConfig"};
// clang-format on

ProcedurePreload::ProcedurePreload()
{
    // These callbacks go with the resource load and may be called after this object is gone,
    // unlike the notification handlers, which are subscribed only while the procedure is current.
    // The weak pointer expires with m_Alive, so success touches this only after checking it;
    // failure uses nothing of the object and does not capture this.
    std::weak_ptr<bool> alive = m_Alive;
    m_AssetTableCallbacks.success = [this, alive](const std::string& assetName,
                                                  const std::shared_ptr<Engine::Asset>& asset, float,
                                                  const Framework::UserData&)
    {
        if (!alive.expired())
            OnAssetTableLoaded(assetName, asset);
    };
    m_AssetTableCallbacks.failure = [alive](const std::string& assetName,
                                            Framework::LoadResourceStatus status, const std::string& message,
                                            const Framework::UserData&)
    {
        if (!alive.expired())
            Engine::Log::Error("Can not load asset table '" + assetName + "' (" +
                               Framework::LoadResourceStatusName(status) + "): " + message +
                               " Start-up waits in the preload.");
    };
}

ProcedurePreload::~ProcedurePreload() = default;

// Supplies the second half of the leave condition. It may come before or after the loads finish,
// because OnUpdate tests both halves on each frame.
void ProcedurePreload::LoadingFinish()
{
    m_Agree = true;
    NativeSample::recordIfNotificationIsOn();
}

// Enter -------------------------------------------------------------------------------------

void ProcedurePreload::OnEnter(Framework::ProcedureOwner& owner)
{
    ProcedureBase::OnEnter(owner);
    // The saves of the start and of the new-day check are made in one write.
    const Engine::SettingsStore::SaveBatch batch(GameEntry::SettingStore());
    // The requests go out before the handlers are subscribed, so this order relies on the success
    // notifications arriving after SubscribeNotifications has run. One delivered during this call
    // would go unheard and its entry would stay false.
    BeginHaircutGame();

    SubscribeNotifications();
    if (!GameEntry::Event)
    {
        Engine::Log::Error("ProcedurePreload: no notification pool; no load can be seen to finish.");
    }

    OpenLaunchPage();
    // BeginHaircutGame has already announced its request steps. The total restarts here, so an
    // asset table that arrives later is announced as 0.2.
    m_process = 0;
    CPAdManager::Init();
    Engine::Application::SetTargetFrameRate(kFrameRate);
}

void ProcedurePreload::BeginHaircutGame()
{
    m_LoadedFlag.clear();
    if (GameEntry::Setting)
        GameEntry::Setting->Save();
    PreloadResources();
}

void ProcedurePreload::PreloadResources()
{
    LoadConfig(std::string(kGlobalConfig));
    for (std::string_view name : DataTableNames)
        LoadDataTable(name);
    const Framework::Language language =
        GameEntry::Localization ? GameEntry::Localization->GetLanguage() : Framework::Language::English;
    LoadDictionary("uiText_" + std::string(Framework::LanguageName(language)));
    LoadAssetTable(std::string(kAssetTable));
    CheckNewDay();
}

void ProcedurePreload::LoadConfig(const std::string& configName)
{
    // OnLoadConfigSuccess builds the same key, Config.GlobalConfig, from the name in the
    // notification, so the two spellings must stay in step. The tables and the dictionary follow
    // the same pattern with their own prefixes.
    m_LoadedFlag["Config." + configName] = false;
    ConfigExtension::LoadConfig(configName, false, this);
    AddProcess(kRequestProcess);
}

void ProcedurePreload::LoadDataTable(std::string_view dataTableName)
{
    const std::string name(dataTableName);
    m_LoadedFlag["DataTable." + name] = false;
    DataTableExtension::LoadDataTable(name, true, this);
    AddProcess(kRequestProcess);
}

void ProcedurePreload::LoadDictionary(const std::string& dictionaryName)
{
    m_LoadedFlag["Dictionary." + dictionaryName] = false;
    LocalizationExtension::LoadDictionary(dictionaryName, false, this);
    AddProcess(kRequestProcess);
}

void ProcedurePreload::LoadAssetTable(const std::string& assetTableName)
{
    // The entry is made before the service is checked, so a missing resource service leaves it
    // false and blocks the leave instead of letting the game start without its asset table. No
    // progress is added here: that step waits for OnAssetTableLoaded.
    m_LoadedFlag["AssetTable." + assetTableName] = false;
    if (!GameEntry::Resource)
    {
        Engine::Log::Error("Can not load asset table '" + assetTableName + "': no resource service.");
        return;
    }
    GameEntry::Resource->LoadAsset(AssetUtility::GetAssetTable(assetTableName), Engine::AssetType::Text,
                                   kAssetTablePriority, m_AssetTableCallbacks, this);
}

void ProcedurePreload::AddProcess(float amount)
{
    m_process += amount;
    EventManager::Instance().NotifyEvent(Constant::Event::LoadingProcess, {m_process});
}

void ProcedurePreload::OnAssetTableLoaded(const std::string& assetName,
                                          const std::shared_ptr<Engine::Asset>& asset)
{
    // The cast also gives null for a null asset; either way the entry stays false, as after a
    // failed load.
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    if (!text)
    {
        Engine::Log::Error("Can not load asset table '" + assetName + "': it is not a text asset.");
        return;
    }
    // The key is built from the constant because assetName is the name that GetAssetTable made for
    // the load, not the bare table name used in LoadAssetTable.
    m_LoadedFlag["AssetTable." + std::string(kAssetTable)] = true;
    AssetTableXMLProvider::Init(text->GetText());
    if (AssetTableXMLProvider* provider = AssetTableXMLProvider::Instance())
        Engine::Log::Info("Asset table loaded: " + std::to_string(provider->CountOfAssetInfo()) + " assets.");
    // The pools load their templates by asset id, so they are made once the table is in.
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance())
        pools->Init();
    AddProcess(kAssetTableProcess);
    // The main form is requested by asset id too, so it also waits for the table. It has no entry
    // in m_LoadedFlag and so cannot delay the leave.
    PreLoadUI();
}

void ProcedurePreload::PreLoadUI()
{
    // Warms the resource cache with the main form's template; the answer is not needed.
    if (GameEntry::Resource)
        ResourceExtension::LoadAsset(*GameEntry::Resource, kMainFormAssetId, kPreloadUIPriority,
                                     m_PreloadUICallbacks);
}

void ProcedurePreload::CheckNewDay()
{
    // The two log texts mean "a new day" and "the same day". AppIsJumped is reset only on a new
    // day, while SetNewDay runs in both cases, and only after IsNewDay has been asked.
    if (TimeUtils::IsNewDay())
    {
        Engine::Log::Info("新一天");
        if (GameEntry::Setting)
        {
            GameEntry::Setting->SetBool(Constant::Setting::AppIsJumped, false);
            GameEntry::Setting->Save();
        }
    }
    else
    {
        Engine::Log::Info("同一天");
    }
    TimeUtils::SetNewDay();
}

void ProcedurePreload::OpenLaunchPage()
{
    if (!GameEntry::UI)
    {
        Engine::Log::Error("ProcedurePreload: no UI service; the launch page is not shown.");
        return;
    }
    GameEntry::UI->OpenUIForm(AssetUtility::GetUIFormAsset(kLaunchPageAsset), std::string(kLaunchPageGroup),
                              Constant::AssetPriority::UIFormAsset, false, this,
                              static_cast<int>(UIFormType::LaunchUI));
}

// Every frame -------------------------------------------------------------------------------

void ProcedurePreload::OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds,
                                float realElapseSeconds)
{
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // std::all_of is true for an empty range, so without the empty test a map with no entries
    // would count as fully loaded.
    if (m_LoadedFlag.empty() || !m_Agree)
        return;
    if (!std::all_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [](const auto& flag) { return flag.second; }))
        return;
    SwitchScene(Constant::Config::SceneCatwalk, false);
    // The entries stay true, so clearing m_Agree is what keeps later frames from asking for the
    // scene again.
    m_Agree = false;
}

// Notifications -----------------------------------------------------------------------------

void ProcedurePreload::SubscribeNotifications()
{
    using Self = ProcedurePreload;
    using Handler = Framework::EventHandler;
    SubscribeWhileCurrent(Framework::LoadConfigSuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadConfigSuccess));
    SubscribeWhileCurrent(Framework::LoadConfigFailureEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadConfigFailure));
    SubscribeWhileCurrent(Framework::LoadDataTableSuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadDataTableSuccess));
    SubscribeWhileCurrent(Framework::LoadDataTableFailureEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadDataTableFailure));
    SubscribeWhileCurrent(Framework::LoadDictionarySuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadDictionarySuccess));
    SubscribeWhileCurrent(Framework::LoadDictionaryFailureEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnLoadDictionaryFailure));
    SubscribeWhileCurrent(Framework::OpenUIFormSuccessEventArgs::kEventId,
                          Handler::Bind(this, &Self::OnOpenUIFormSuccess));
}

void ProcedurePreload::OnLoadConfigSuccess(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadConfigSuccessEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    m_LoadedFlag["Config." + ne.ConfigName] = true;
    // The configuration and the tables can finish in any order, so both success handlers check the
    // other side. If all 22 tables are in first, the proxies are set up here; if the configuration
    // comes first, the 22nd table does it in OnLoadDataTableSuccess.
    if (AllDataTablesLoaded())
        InitProxys();
}

void ProcedurePreload::OnLoadConfigFailure(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadConfigFailureEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    Engine::Log::Error("Can not load config '" + ne.ConfigName + "' from '" + ne.AssetName +
                       "': " + ne.ErrorMessage + " Start-up waits in the preload.");
}

void ProcedurePreload::OnLoadDataTableSuccess(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadDataTableSuccessEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    m_LoadedFlag[TableFlagName(ne)] = true;
    ++excelLoadedIndex;
    // Successes are counted: at 21 the test fails, at 22 it reaches DataTableNames.size() and the
    // configuration's entry decides. Calls made for further tables end at the m_IsInitProxy check.
    if (excelLoadedIndex >= static_cast<int>(DataTableNames.size()) &&
        m_LoadedFlag["Config." + std::string(kGlobalConfig)])
        InitProxys();
}

void ProcedurePreload::OnLoadDataTableFailure(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadDataTableFailureEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    Engine::Log::Error("Can not load data table '" + ne.DataRowType +
                       (ne.DataTableName.empty() ? std::string() : "_" + ne.DataTableName) + "' from '" +
                       ne.AssetName + "': " + ne.ErrorMessage + " Start-up waits in the preload.");
}

void ProcedurePreload::OnLoadDictionarySuccess(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadDictionarySuccessEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    m_LoadedFlag["Dictionary." + ne.DictionaryName] = true;
}

void ProcedurePreload::OnLoadDictionaryFailure(const void*, const Framework::GameEventArgs& e)
{
    const auto& ne = static_cast<const Framework::LoadDictionaryFailureEventArgs&>(e);
    if (!Framework::IsUserData(ne.UserData, this))
        return;
    Engine::Log::Error("Can not load dictionary '" + ne.DictionaryName + "' from '" + ne.AssetName +
                       "': " + ne.ErrorMessage + " Start-up waits in the preload.");
}

void ProcedurePreload::OnOpenUIFormSuccess(const void*, const Framework::GameEventArgs& e)
{
    // Takes any form that opens while this procedure is current, with no check of its type or user
    // data; the latest one is what OnLeave closes.
    m_loadingForm = static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e).UIForm;
}

bool ProcedurePreload::AllDataTablesLoaded() const
{
    // A missing entry counts as not loaded. The lookup uses find because operator[] may insert and
    // cannot be called on a const map.
    return std::all_of(DataTableNames.begin(), DataTableNames.end(),
                       [&](std::string_view name)
                       {
                           auto it = m_LoadedFlag.find("DataTable." + std::string(name));
                           return it != m_LoadedFlag.end() && it->second;
                       });
}

void ProcedurePreload::InitProxys()
{
    // The proxies read tables while they register, so this waits for the configuration and
    // every table; it runs once per run.
    if (m_IsInitProxy)
        return;
    // Set before the work, so a call made from inside one of the steps below would return at once.
    m_IsInitProxy = true;
    // Every proxy saves as it is made and registered (the default items one by one); what they
    // store reaches the disk in one write, the file before it kept as the previous copy.
    const Engine::SettingsStore::SaveBatch batch(GameEntry::SettingStore());
    RemoteConfigManager::Init();
    ProxyManager::InitProxy();
    HttpResponseCache::Instance().PreRequest();
    UserLayerManager::Init();
    Engine::Log::Info("ProcedurePreload: the player's state is registered.");
}

// Leave -------------------------------------------------------------------------------------

void ProcedurePreload::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown)
{
    // An agreement that was given but not used before leaving does not count for a later enter.
    m_Agree = false;
    // At shutdown the UI service closes every form itself.
    Framework::UIComponent* ui = isShutdown ? nullptr : LiveService<Framework::UIComponent>();
    // The form may have gone in the meantime or no longer be known to the UI service, and at
    // shutdown ui is null; it is closed only when all three tests pass.
    if (Framework::UIFormLogic* form = m_loadingForm.Get(); form && ui && ui->IsValidUIForm(form))
        UIExtension::CloseUIForm(*ui, *form);
    m_loadingForm.Reset();
    ProcedureBase::OnLeave(owner, isShutdown);
}

}  // namespace Mirova
