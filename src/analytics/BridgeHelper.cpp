// BridgeHelper: the host side's messages.
#include "analytics/BridgeHelper.h"

#include "analytics/TLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "state/UserPrefs.h"

namespace Mirova
{

void BridgeHelper::Awake()
{
    Instance = this;
}

void BridgeHelper::OnDestroy()
{
    // A newer component's Awake may already have taken Instance over, so an older one being
    // destroyed must leave it alone.
    if (Instance == this)
        Instance = nullptr;
}

bool BridgeHelper::isNonOrganic()
{
    // Only exactly 1 counts; a store without the key gives the default 0, so the answer is false.
    return UserPrefs::Store().GetInt(Constant::ConstValue::KEY_NON_ORGANIC_CAMPAINUSER, 0) == 1;
}

void BridgeHelper::showRedeemEntrance(std::string_view /*text*/)
{
    // The flag is stored before the event goes out, so a listener that answers it by calling
    // isNonOrganic already reads true.
    UserPrefs::Store().SetInt(Constant::ConstValue::KEY_NON_ORGANIC_CAMPAINUSER, 1);
    EventManager::Instance().NotifyEvent(Constant::Event::OnCampaignChecked);
}

void BridgeHelper::RecordMediaSource(std::string_view mediaSource)
{
    TLog::track_source(mediaSource);
}

void BridgeHelper::HandlePush(std::string_view type)
{
    if (IsStillLoading())
    {
        Engine::Log::Info("push - still loading - pushType:" + std::string(type));
        // There is one slot, so a second push during loading replaces the first.
        pushType = type;
        return;
    }
    Engine::Log::Info("push - not loading - pushType:" + std::string(type));
    // "push_spin" and "push_connectword" are the known types; neither leads anywhere in this
    // build, and other types are ignored alike.
}

bool BridgeHelper::Deliver(std::string_view method, std::string_view text)
{
    if (method == "showRedeemEntrance")
        showRedeemEntrance(text);
    else if (method == "RecordMediaSource")
        RecordMediaSource(text);
    else if (method == "HandlePush")
        HandlePush(text);
    else
    {
        Engine::Log::Warning("BridgeHelper: no message '" + std::string(method) +
                             "' (known: showRedeemEntrance, RecordMediaSource, HandlePush); ignored.");
        return false;
    }
    // True means the name was known, not that the message had an effect: HandlePush with an
    // unknown type also ends here.
    return true;
}

bool BridgeHelper::IsStillLoading() const
{
    // One other scene settles it: "Launcher" alone gives true, "Launcher" plus a second scene
    // false. An empty list also gives true.
    for (const std::string& scene : GetWorld().GetScenes().GetLoadedSceneNames())
        if (scene != LoadingSceneName)
            return false;
    return true;
}

}  // namespace Mirova
