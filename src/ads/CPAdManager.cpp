/*
 * Turns ad requests from the screens into calls on an ad-mediation service, and the service's
 * events back into callbacks, reports, retries and sound muting. A request passes its rules, is
 * booked as "should show", then shows a loaded unit or falls back. Its callbacks, placement and
 * kind wait in members until the service's events arrive, so they must be stored before the
 * service is told to show. A failed load leaves a delay behind, which the next Update turns into a
 * routine that loads again. Shown, clicked and closed events do the booking, the interval time
 * stamp and the reload.
 */
#include "ads/CPAdManager.h"

#include <fmt/format.h>

#include <climits>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/RemoteConfigManager.h"
#include "analytics/TLog.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/World.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/services/DesktopAdNetwork.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "state/AdProxy.h"
#include "state/ProxyManager.h"
#include "state/StateLookups.h"
#include "state/UserLayerManager.h"
#include "state/UserPrefs.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
using Services::AdBannerPosition;
using Kind = CPAdManager::InterstitialValType;

// SetSdk before the manager exists: the service it takes at start.
bool g_SdkChosen = false;
// Null is a valid choice here (no ad service), so g_SdkChosen tells it apart from "nothing
// chosen".
Services::IAdMediationSdk* g_ChosenSdk = nullptr;
// Kept outside the manager so that it can be set before the manager exists and survives its
// destruction.
CPAdManager::Clock g_Clock;

// Both the stored show time and the comparison against it read this clock, so a replaced clock
// moves the two together.
std::chrono::system_clock::time_point Now()
{
    return g_Clock ? g_Clock() : std::chrono::system_clock::now();
}

// Seconds from year 1 to 1970: the earliest time counts from year 1.
constexpr double kEarliestBeforeEpoch = 62135596800.0;

// Local date-time text, "2027-01-03 14:05:09": what the store keeps and reads back.
std::string LocalTimeText(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // The reentrant form fills our own buffer rather than the static one localtime shares.
    localtime_r(&t, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

// Seconds since 1970 of a local date-time text; the earliest time for anything unparsable.
double ParseLocalTime(const std::string& text)
{
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
    // The whole text must match: "2027-01-03 14:05:09x" parses up to the x and is then rejected
    // for the leftover. Answering with the earliest time makes the elapsed time more than 62
    // billion seconds under a present-day clock, above any int interval, so a damaged entry lets
    // the ad show rather than blocking its kind.
    if (in.fail() || in.peek() != std::char_traits<char>::eof())
        return -kEarliestBeforeEpoch;
    // Lets mktime work out whether daylight saving applies; the zero left by the initialiser would
    // claim standard time and shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1))
        return -kEarliestBeforeEpoch;
    return static_cast<double>(t);
}

// Each kind has an entry of its own, such as "LAST_INTERSTITIAL_SHOW_TIME/3" for
// ValTypeFinshLevel2. The enum's numbers are therefore part of the stored data: renumbering the
// kinds would attach old times to the wrong ones.
std::string TimeKey(Kind kind)
{
    return fmt::format("{0}/{1}", CPAdManager::kLastShowTimeKey, static_cast<int>(kind));
}

// Without a user the level is 0, which falls under the low-level rule of RequestInterstitial.
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 0;
}

// Tells the player that a rewarded ad could not be shown; does nothing while there is no UI
// component.
void Toast142()
{
    if (GameEntry::UI)
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::GlobalToast, StateLookups::Localized("142"));
}

Tarnel::Usage& Usage()
{
    return Tarnel::Tarnel::usage();
}
}  // namespace

void CPAdManager::Init()
{
    Instance();
}

void CPAdManager::SetSdk(Services::IAdMediationSdk* sdk)
{
    // HasInstance comes first because Instance() may create the manager, and choosing a service
    // must not start one.
    if (CPAdManager* live = HasInstance() ? Instance() : nullptr)
    {
        live->Attach(sdk);
        return;
    }
    g_SdkChosen = true;
    g_ChosenSdk = sdk;
}

void CPAdManager::SetClock(Clock clock)
{
    g_Clock = std::move(clock);
}

// Takes the service chosen beforehand, or the default network. The choice is used up here, so a
// manager created later starts with the default again unless SetSdk is called anew.
void CPAdManager::Awake()
{
    Services::IAdMediationSdk* sdk = g_SdkChosen ? g_ChosenSdk : &Services::AdNetwork();
    g_SdkChosen = false;
    g_ChosenSdk = nullptr;
    Attach(sdk);
}

// Unhooks the listener first; the service would otherwise keep a pointer to a destroyed object.
void CPAdManager::OnDestroy()
{
    if (m_Sdk)
        m_Sdk->SetListener(nullptr);
    m_Sdk = nullptr;
}

void CPAdManager::Attach(Services::IAdMediationSdk* sdk)
{
    // Attaching the same service again must not initialise it twice.
    if (sdk == m_Sdk)
        return;
    // The old service loses its listener before the new one starts, so events of two services
    // never mix.
    if (m_Sdk)
        m_Sdk->SetListener(nullptr);
    m_Sdk = sdk;
    StartSdk();
}

void CPAdManager::StartSdk()
{
    if (!m_Sdk)
        return;
    // The listener and the key go in before Initialise, so an initialised event raised inside that
    // call still reaches us.
    m_Sdk->SetListener(this);
    m_Sdk->SetSdkKey(AdSettings::SDK_KEY);
    m_Sdk->Initialise();
    // Means that Initialise was called, not that the service has reported ready.
    isInitAdManager = true;
}

// The first loads wait for this event instead of following Initialise directly.
void CPAdManager::OnSdkInitialised()
{
    PreloadAds();
}

void CPAdManager::PreloadAds()
{
    loadRewardedAD(AdsTuKey::TU_REWARD_1);
    loadInterstitialAD(AdsTuKey::TU_INTERSTITIAL);
    loadInterstitialAD(AdsTuKey::TU_INTERSTITIAL_2);
    loadBannerAD(AdBannerPosition::BottomCentre);
}

// Builds the id from two 64-bit draws, of which 122 bits are used. The literal 4 is the version
// digit, and the fourth group is forced into 8000 to bfff, the variant range: top bits ffff become
// 3fff after the mask and bfff after the OR.
std::string CPAdManager::NewSearchId()
{
    const std::uint64_t high = m_SearchIds();
    const std::uint64_t low = m_SearchIds();
    // A version-4 GUID: 8-4-4-4-12 lower-case hex digits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, ((low >> 48) & 0x3fff) | 0x8000, low & 0xffffffffffffULL);
}

// Has to pick the same member as loadRewardedAD, so that fill, shown and click reports carry the
// id their request was booked with.
const std::string& CPAdManager::RewardedSearchId(std::string_view unit) const
{
    return unit == AdsTuKey::TU_REWARD_1 ? searchId_reward_1 : searchId_reward_2;
}

void CPAdManager::loadRewardedAD(std::string_view unit)
{
    // A ready unit is left alone: loading again would book a second request and replace the id
    // that the waiting ad's later reports need.
    if (!m_Sdk || m_Sdk->IsRewardedReady(unit))
        return;
    std::string& searchId = unit == AdsTuKey::TU_REWARD_1 ? searchId_reward_1 : searchId_reward_2;
    searchId = NewSearchId();
    // Id and booking come before the load, so a service that answers inside the call finds the id
    // in place.
    BookRequest(unit, searchId);
    m_Sdk->LoadRewarded(unit);
}

void CPAdManager::loadInterstitialAD(std::string_view unit)
{
    if (!m_Sdk || m_Sdk->IsInterstitialReady(unit))
        return;
    searchId_Int = NewSearchId();
    BookRequest(unit, searchId_Int);
    m_Sdk->LoadInterstitial(unit);
}

void CPAdManager::loadBannerAD(AdBannerPosition position)
{
    if (!m_Sdk)
        return;
    const std::string_view unit = AdsTuKey::TU_HOMEPAGE_BANNER;
    const int adSpace = AdsTuKey::mapingTuWithAdUnitId(unit);
    // A banner books its request here directly, with the event and the usage count but without the
    // supply-side request that BookRequest sends.
    SendAdEvent("mrv_ad_request", unit, {}, std::to_string(adSpace), false);
    Usage().recordAdRequest(adSpace);
    m_Sdk->CreateBanner(unit, position);
    m_Sdk->SetBannerBackgroundColour(unit, 0);
    searchId_banner = NewSearchId();
}

// ---- reports

void CPAdManager::SendAdEvent(std::string_view name, std::string_view unit, std::string_view placement,
                              std::string_view tu, bool withTag)
{
    // Request events go out untagged: a load happens ahead of any show, so it has no placement
    // yet.
    if (!withTag)
    {
        TLog::mrv_ad(name, {{"ad_space", unit}, {"tu", tu}});
        return;
    }
    const std::string level = std::to_string(PlayerLevel());
    const std::string layer = UserLayerManager::Instance().UserLayerName();
    TLog::mrv_ad(
        name,
        {{"ad_space", unit}, {"ad_tag", placement}, {"tu", tu}, {"level", level}, {"user_level", layer}});
}

void CPAdManager::BookRequest(std::string_view unit, std::string_view searchId)
{
    const int adSpace = AdsTuKey::mapingTuWithAdUnitId(unit);
    Usage().recordAdRequest(adSpace);
    Usage().sendSSPRequest(adSpace, AdsTuKey::kSspId, searchId, unit);
    SendAdEvent("mrv_ad_request", unit, {}, std::to_string(adSpace), false);
}

// Booked before it is known whether a unit is ready, so it counts the wish to show, including
// requests that end with no ad.
void CPAdManager::BookShouldShow(std::string_view unit, std::string_view placement)
{
    const int adSpace = AdsTuKey::mapingTuWithAdUnitId(unit);
    Usage().recordADShouldShow(adSpace, "eventId");
    SendAdEvent("mrv_ad_should_show", unit, placement, std::to_string(adSpace), true);
}

// An empty tu stands for the unit's own ad space number. BookInterstitial passes another one when
// the ad shown is not of the unit it is booked under.
void CPAdManager::BookShown(std::string_view unit, std::string_view searchId, std::string_view placement,
                            std::string_view tu)
{
    const int adSpace = AdsTuKey::mapingTuWithAdUnitId(unit);
    Usage().recordADShown(adSpace, "eventId", "placementId");
    Usage().sendSSPEd(adSpace, AdsTuKey::kSspId, searchId, unit);
    SendAdEvent("mrv_ad_shown", unit, placement, tu.empty() ? std::to_string(adSpace) : std::string(tu),
                true);
}

void CPAdManager::BookClick(std::string_view unit, std::string_view searchId, std::string_view placement,
                            std::string_view tu)
{
    const int adSpace = AdsTuKey::mapingTuWithAdUnitId(unit);
    Usage().recordADClick(adSpace, "eventId", "placementId");
    Usage().sendSSPClick(adSpace, AdsTuKey::kSspId, searchId, unit);
    SendAdEvent("mrv_ad_click", unit, placement, tu.empty() ? std::to_string(adSpace) : std::string(tu),
                true);
}

void CPAdManager::BookInterstitial(bool click, const std::string& unit)
{
    std::string_view booked = unit;
    std::string tu;
    // While an interstitial replaces a rewarded ad, the report names TU_REWARD_1 as the ad space,
    // and tu carries the number of the interstitial unit that really ran. For a plain request tu
    // stays empty and the unit is booked as itself.
    if (isShowReward)
    {
        booked = AdsTuKey::TU_REWARD_1;
        tu = std::to_string(AdsTuKey::mapingTuWithAdUnitId(unit));
    }
    if (click)
        BookClick(booked, searchId_Int, currentShowingPlacementId, tu);
    else
        BookShown(booked, searchId_Int, currentShowingPlacementId, tu);
}

// ---- retries

void CPAdManager::Update()
{
    // The load-failed handlers set this delay. It is copied and zeroed before the routine starts,
    // so one failure leads to one retry and not to a new one every frame.
    if (loadInterstitialAdDelaySeconds > 0)
    {
        const float delay = static_cast<float>(loadInterstitialAdDelaySeconds);
        loadInterstitialAdDelaySeconds = 0;
        // The coroutine takes the manager and the delay as parameters, which are kept in its
        // frame. Captures would live in the temporary lambda, which is gone once this statement
        // ends, long before the wait is over.
        GetWorld().GetRoutines().StartRoutine(*this,
                                              [](CPAdManager& self, float seconds) -> Engine::Routine
                                              {
                                                  co_await Engine::WaitForSeconds(seconds);
                                                  Engine::Log::Info("重试插屏广告");
                                                  // Both units are tried, because the failure handler
                                                  // does not keep which one failed; loadInterstitialAD
                                                  // skips a unit that is ready.
                                                  self.loadInterstitialAD(AdsTuKey::TU_INTERSTITIAL);
                                                  self.loadInterstitialAD(AdsTuKey::TU_INTERSTITIAL_2);
                                              }(*this, delay));
    }
    if (loadRewardAdDelaySeconds > 0)
    {
        const float delay = static_cast<float>(loadRewardAdDelaySeconds);
        loadRewardAdDelaySeconds = 0;
        GetWorld().GetRoutines().StartRoutine(*this,
                                              [](CPAdManager& self, float seconds) -> Engine::Routine
                                              {
                                                  co_await Engine::WaitForSeconds(seconds);
                                                  Engine::Log::Info("重试激励广告");
                                                  self.loadRewardedAD(AdsTuKey::TU_REWARD_1);
                                              }(*this, delay));
    }
}

// ---- interstitials

int CPAdManager::GetInterAdInterval(InterstitialValType valType)
{
    std::string_view key;
    switch (valType)
    {
        // A fixed 30 seconds, independent of the remote configuration.
        case Kind::ValTypeDressuproom:
            return 30;
        case Kind::ValTypeDefault:
            key = "val_default";
            break;
        case Kind::ValTypeFinshLevel1:
            key = "val_finish1";
            break;
        case Kind::ValTypeFinshLevel2:
            key = "val_finish2";
            break;
        case Kind::ValTypeFinshLevel3:
            key = "val_finish3";
            break;
        case Kind::ValTypeFailRetry:
            key = "val_retry";
            break;
        // ValTypeUnlimit ends here too, but checkInterShowLimit lets it through before asking for
        // an interval.
        default:
            return INT_MAX;
    }
    // Without remote configuration the interval is INT_MAX seconds, about 68 years: a kind with no
    // stored time may still show once, then is held back.
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    return remote ? remote->GetInterval(key) : INT_MAX;
}

// Decides whether enough time has passed since the last stored show of this kind. A kind without a
// stored time passes.
bool CPAdManager::checkInterShowLimit(InterstitialValType valType)
{
    if (valType == Kind::ValTypeUnlimit)
        return true;
    const std::string stored = UserPrefs::Store().GetString(TimeKey(valType));
    if (stored.empty())
        return true;
    const double now = std::chrono::duration<double>(Now().time_since_epoch()).count();
    const double elapsed = now - ParseLocalTime(stored);
    const int interval = GetInterAdInterval(valType);
    Engine::Log::Info(
        fmt::format("checkInterShowLimit, interval={}    intervalConfig={}", elapsed, interval));
    // Strictly greater: with an interval of 30, exactly 30 seconds is still refused. A stored time
    // later than now gives a negative elapsed time, which is refused as well until the clock
    // catches up.
    return elapsed > static_cast<double>(interval);
}

bool CPAdManager::showInterstitialAD(std::string_view placement,
                                     const InterstitialCloseCallBack& closeCallBack,
                                     InterstitialValType valType, bool fromReward)
{
    if (CPAdManager* manager = Instance())
        return manager->RequestInterstitial(placement, closeCallBack, valType, fromReward);
    Engine::Log::Warning("CPAdManager: no world to hold the ad manager; interstitial not shown");
    if (closeCallBack)
        closeCallBack(std::string(AdsTuKey::TU_INTERSTITIAL), false);
    return false;
}

bool CPAdManager::RequestInterstitial(std::string_view placement,
                                      const InterstitialCloseCallBack& closeCallBack,
                                      InterstitialValType valType, bool fromReward)
{
    const std::string primary(AdsTuKey::TU_INTERSTITIAL);
    // Clears the flag a former rewarded request left behind, so this ad is booked under its own
    // unit. RequestRewarded sets the flag itself and passes fromReward to keep it.
    if (!fromReward)
        isShowReward = false;
    // Levels 0 to 2 get no interstitial, and the caller hears true so that its flow goes on.
    // Rewarded fallbacks are exempt: their callback takes true as "watched" and would hand out the
    // reward with no ad.
    if (PlayerLevel() <= 2 && !fromReward)
    {
        if (closeCallBack)
            closeCallBack(primary, true);
        return true;
    }
    // saveInterShowTime needs the kind when the ad closes, long after this call has returned.
    currencyValType = valType;
    if (!checkInterShowLimit(valType))
    {
        if (closeCallBack)
            closeCallBack(primary, true);
        return true;
    }
    // Comes after the level and interval rules, so requests they skip do not count as "should
    // show".
    BookShouldShow(primary, placement);
    if (m_Sdk && m_Sdk->IsInterstitialReady(primary))
    {
        ShowInterstitialUnit(primary, placement, closeCallBack, 1);
        return true;
    }
    // The second unit is tried only with the ad-optimise test on; otherwise a missing primary unit
    // ends the request with false.
    if (m_Sdk && ABTestManager::HasAdOptimize())
    {
        loadInterstitialAD(primary);
        const std::string secondary(AdsTuKey::TU_INTERSTITIAL_2);
        // The second unit books a "should show" of its own, so one request can be booked twice,
        // once per unit.
        BookShouldShow(secondary, placement);
        if (m_Sdk->IsInterstitialReady(secondary))
        {
            ShowInterstitialUnit(secondary, placement, closeCallBack, 2);
            return true;
        }
        loadInterstitialAD(secondary);
        Engine::Log::Info(fmt::format("展示插屏= {0}, adUnit= {1}", 3, "自营广告"));
    }
    if (closeCallBack)
        closeCallBack(primary, false);
    return false;
}

// The caller must have checked that a service exists and the unit is ready. The placement and the
// callback are stored before the show call, since the displayed and hidden handlers read them;
// which appears in the log line alone.
void CPAdManager::ShowInterstitialUnit(std::string_view unit, std::string_view placement,
                                       const InterstitialCloseCallBack& closeCallBack, int which)
{
    currentShowingPlacementId = std::string(placement);
    interstitialCloseAction = closeCallBack;
    m_Sdk->ShowInterstitial(unit, placement);
    Engine::Log::Info(fmt::format("展示插屏 位置= {0}, adUnit= {1}", which, unit));
}

// Runs when an ad closes, so the interval counts from the end of the ad and not from its start.
void CPAdManager::saveInterShowTime()
{
    const std::string now = LocalTimeText(Now());
    UserPrefs::Store().SetString(TimeKey(currencyValType), now);
    Engine::Log::Info("saveInterShowTime, now=" + now);
}

// Reports the running total and stores it: a stored 4 is reported and saved as 5. Without a
// settings store the report is 1 each time.
void CPAdManager::CountShownAd()
{
    Engine::SettingsStore* settings = GameEntry::SettingStore();
    const int count = (settings ? settings->GetInt(kShownCountKey, 0) : 0) + 1;
    TLog::ad_shown(count);
    if (settings)
    {
        settings->SetInt(kShownCountKey, count);
        settings->Save();
    }
}

void CPAdManager::SetSceneAudio(bool on)
{
    // A repeated call changes nothing. A second "off" would otherwise record the groups as muted
    // and lose the player's own settings.
    if (on == !m_AudioOff)
        return;
    m_AudioOff = !on;
    if (!GameEntry::Sound)
    {
        m_MutedBefore.clear();
        return;
    }
    // Muting notes each group's flag by name and unmuting puts it back, so a group the player had
    // muted stays muted after the ad. A group that first appears during the ad has no entry and is
    // left as it is.
    for (Framework::SoundGroup* group : GameEntry::Sound->GetAllSoundGroups())
    {
        if (!on)
        {
            m_MutedBefore[group->GetName()] = group->GetMute();
            group->SetMute(true);
        }
        else if (auto it = m_MutedBefore.find(group->GetName()); it != m_MutedBefore.end())
            group->SetMute(it->second);
    }
    if (on)
        m_MutedBefore.clear();
}

void CPAdManager::OnInterstitialLoaded(const std::string& unit)
{
    Engine::Log::Info("Interstitial loaded");
    Usage().sendSSPFill(AdsTuKey::mapingTuWithAdUnitId(unit), AdsTuKey::kSspId, searchId_Int, unit);
    // Success of either unit resets the counter, which the two units share.
    interstitialRetryAttempt = 0;
}

void CPAdManager::OnInterstitialLoadFailed(const std::string& /*unit*/, int errorCode)
{
    Engine::Log::Info("Interstitial failed to load with error code: " + std::to_string(errorCode));
    // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the second,
    // up to 512 after the ninth; the tenth sets no delay. If both units fail before the next
    // Update, the second failure overwrites the first's 2 with 4, and one routine retries both.
    ++interstitialRetryAttempt;
    if (interstitialRetryAttempt < maxInterstitialRetryAttempt)
        loadInterstitialAdDelaySeconds = static_cast<double>(1 << interstitialRetryAttempt);
}

void CPAdManager::OnInterstitialDisplayFailed(const std::string& unit, int errorCode)
{
    Engine::Log::Info("Interstitial failed to display with error code: " + std::to_string(errorCode));
    if (m_Sdk)
        m_Sdk->LoadInterstitial(unit);
    // False tells the caller that no ad was seen, so the callback of a rewarded fallback grants
    // nothing.
    if (interstitialCloseAction)
        interstitialCloseAction(unit, false);
}

void CPAdManager::OnInterstitialDisplayed(const std::string& unit)
{
    Engine::Log::Info("Interstitial displayed");
    BookInterstitial(false, unit);
    // The game stays silent until OnInterstitialHidden restores the sound.
    SetSceneAudio(false);
}

void CPAdManager::OnInterstitialClicked(const std::string& unit)
{
    Engine::Log::Info("Interstitial clicked");
    BookInterstitial(true, unit);
}

void CPAdManager::OnInterstitialHidden(const std::string& unit)
{
    Engine::Log::Info("Interstitial dismissed");
    if (m_Sdk)
        m_Sdk->LoadInterstitial(unit);
    // A copy: the callback may start the next request, which replaces the stored one.
    if (const InterstitialCloseCallBack close = interstitialCloseAction)
        close(unit, true);
    saveInterShowTime();
    // Counted on close, so an ad that failed to display does not raise the total.
    CountShownAd();
    SetSceneAudio(true);
}

// ---- rewarded

void CPAdManager::ShowRewardedAD(std::string_view placement, const AdTextCallBack& shownCallBack,
                                 const AdTextCallBack& clickCallBack, const AdTextCallBack& closeCallBack,
                                 const AdRewardCallBack& rewardCallBack, const AdFailCallBack& failCallBack)
{
    if (CPAdManager* manager = Instance())
    {
        manager->RequestRewarded(placement, shownCallBack, clickCallBack, closeCallBack, rewardCallBack,
                                 failCallBack);
        return;
    }
    Engine::Log::Warning("CPAdManager: no world to hold the ad manager; rewarded ad not shown");
    if (failCallBack)
        failCallBack(std::string(AdsTuKey::TU_REWARD_1), NoAdServiceError);
}

void CPAdManager::RequestRewarded(std::string_view placement, const AdTextCallBack& shown,
                                  const AdTextCallBack& click, const AdTextCallBack& close,
                                  const AdRewardCallBack& reward, const AdFailCallBack& fail)
{
    const std::string unit(AdsTuKey::TU_REWARD_1);
    // Set before any fallback, because BookInterstitial reads it when the interstitial is
    // displayed or clicked.
    isShowReward = true;
    BookShouldShow(unit, placement);
    if (m_Sdk && m_Sdk->IsRewardedReady(unit))
    {
        rewardShowAction = shown;
        rewardClickAction = click;
        rewardCloseAction = close;
        rewardRewardedAction = reward;
        rewardShowFailAction = fail;
        currentShowingPlacementId = std::string(placement);
        m_Sdk->ShowRewarded(unit, placement);
        return;
    }
    // Too late for this request, but the unit may be ready for the next one.
    loadRewardedAD(unit);
    if (ABTestManager::HasAdOptimize())
    {
        // The bridge holds a copy of reward, because it runs when the interstitial closes and the
        // reference may be dead by then. A normal close grants an empty reward; the shown, click
        // and close callbacks are not called on this path.
        InterstitialCloseCallBack bridge = [reward](const std::string&, bool dismissed)
        {
            if (dismissed && reward)
                reward(std::string(AdsTuKey::TU_INTERSTITIAL), AdReward{});
        };
        // ValTypeUnlimit skips the interval rule and fromReward the level rule, so true here means
        // that an interstitial was really put up. On false the bridge has already been called with
        // false and did nothing, so the next fallback may still use the callbacks.
        if (RequestInterstitial(placement, bridge, Kind::ValTypeUnlimit, true))
            return;
        // The interstitial path stores the placement only when it shows a unit, so it is set here
        // for the game's own ad.
        currentShowingPlacementId = std::string(placement);
        Mirova::AdProxy* selfAds = ProxyManager::AdProxy();
        if (selfAds && selfAds->ShowSelfAd(shown, click, close, reward, fail))
            return;
    }
    // Reached when each fallback has declined, or at once with the ad-optimise test off.
    Toast142();
    if (fail)
        fail(unit, NoAdServiceError);
}

void CPAdManager::OnRewardedLoaded(const std::string& unit)
{
    Engine::Log::Info("Rewarded ad loaded");
    Usage().sendSSPFill(AdsTuKey::mapingTuWithAdUnitId(unit), AdsTuKey::kSspId, RewardedSearchId(unit), unit);
    rewardedRetryAttempt = 0;
}

void CPAdManager::OnRewardedLoadFailed(const std::string& /*unit*/, int errorCode)
{
    Engine::Log::Info("Rewarded ad failed to load with error code: " + std::to_string(errorCode));
    // Same doubling as for interstitials, 2 to 512 seconds, but with a counter of its own.
    ++rewardedRetryAttempt;
    if (rewardedRetryAttempt < maxRewardedRetryAttempt)
        loadRewardAdDelaySeconds = static_cast<double>(1 << rewardedRetryAttempt);
}

void CPAdManager::OnRewardedDisplayFailed(const std::string& unit, int errorCode)
{
    Engine::Log::Info("Rewarded ad failed to display with error code: " + std::to_string(errorCode));
    Toast142();
    // Called through a copy, as in the other rewarded handlers: the callback may start a new
    // rewarded request, which replaces the stored function while it runs.
    if (const AdFailCallBack fail = rewardShowFailAction)
        fail(unit, errorCode);
    loadRewardedAD(unit);
}

void CPAdManager::OnRewardedDisplayed(const std::string& unit)
{
    Engine::Log::Info("Rewarded ad displayed");
    // Booked before the callback, which could start another request and change the placement.
    BookShown(unit, RewardedSearchId(unit), currentShowingPlacementId);
    if (const AdTextCallBack shown = rewardShowAction)
        shown(unit);
    SetSceneAudio(false);
}

void CPAdManager::OnRewardedClicked(const std::string& unit)
{
    Engine::Log::Info("Rewarded ad clicked");
    BookClick(unit, RewardedSearchId(unit), currentShowingPlacementId);
    if (const AdTextCallBack click = rewardClickAction)
        click(unit);
}

// The reward is granted by this event alone; OnRewardedHidden grants none, so an ad closed without
// it gives nothing.
void CPAdManager::OnRewardedReceived(const std::string& unit, const Services::AdSdkReward& reward)
{
    Engine::Log::Info("Rewarded ad received reward");
    if (const AdRewardCallBack rewarded = rewardRewardedAction)
        rewarded(unit, AdReward{reward.label, reward.amount});
}

void CPAdManager::OnRewardedHidden(const std::string& unit)
{
    Engine::Log::Info("Rewarded ad dismissed");
    if (const AdTextCallBack close = rewardCloseAction)
        close(unit);
    loadRewardedAD(unit);
    // A rewarded ad restarts the interstitial interval too, for the kind last stored in
    // currencyValType.
    saveInterShowTime();
    CountShownAd();
    SetSceneAudio(true);
}

// ---- banner

void CPAdManager::showBannerAD(std::string_view placement)
{
    // There is no callback to answer, so without a manager the request is simply dropped.
    if (CPAdManager* manager = Instance())
        manager->RequestBanner(placement);
}

void CPAdManager::RequestBanner(std::string_view placement)
{
    const std::string_view unit = AdsTuKey::TU_HOMEPAGE_BANNER;
    // Kept apart from the full-screen placement, so an ad opened over the banner does not change
    // what the banner's reports name.
    currentShowingBannerPlacement = std::string(placement);
    if (m_Sdk)
        m_Sdk->SetBannerPlacement(unit, placement);
    BookShouldShow(unit, placement);
    if (m_Sdk)
        m_Sdk->ShowBanner(unit);
}

void CPAdManager::hideBannerAD()
{
    // Checked first so that hiding a banner does not create the manager and start the service.
    if (HasInstance())
        if (CPAdManager* manager = Instance(); manager && manager->m_Sdk)
            manager->m_Sdk->HideBanner(AdsTuKey::TU_HOMEPAGE_BANNER);
}

// Fill and impression are both booked on load, under the placement of the latest banner request,
// which is empty before the first one.
void CPAdManager::OnBannerLoaded(const std::string& unit)
{
    Usage().sendSSPFill(AdsTuKey::mapingTuWithAdUnitId(unit), AdsTuKey::kSspId, searchId_banner, unit);
    BookShown(unit, searchId_banner, currentShowingBannerPlacement);
}

// No delay is set here, unlike for the full-screen units: a failed banner load is logged and not
// retried by Update.
void CPAdManager::OnBannerLoadFailed(const std::string& /*unit*/, int errorCode)
{
    Engine::Log::Info("banner ad load failed, errorCode: " + std::to_string(errorCode));
}

void CPAdManager::OnBannerClicked(const std::string& unit)
{
    Engine::Log::Info("Banner ad click");
    BookClick(unit, searchId_banner, currentShowingBannerPlacement);
}

}  // namespace Mirova
