// AdProxy: the rotation of the game's own promotional videos that stand in for a missing
// rewarded ad. Stored under "AdProxy" (AdModel). Reads the video table, can take the video list
// from remote configuration, asks the media cache for the videos and opens the video form.
#pragma once

#include <string_view>
#include <vector>

#include "ads/AdCallbacks.h"
#include "data/rows/DRVideoConfig.h"
#include "state/AdModel.h"
#include "state/ModelProxy.h"

namespace Mirova
{

class AdProxy final : public ModelProxy<AdModel>
{
public:
    static constexpr std::string_view kProxyName = "AdProxy";
    // The only platform whose videos are shown.
    static constexpr int kShownPlatform = 1;
    // Fail codes of ShowSelfAd: the chosen video is not cached yet, or there is none to choose
    // (text ""); the video form could not be opened (text = the video's UID).
    static constexpr int kFailNotCached = 1;
    static constexpr int kFailNoVideo = 1;
    static constexpr int kFailNoForm = 0;

    // Reads the stored model (a new one is saved at once).
    explicit AdProxy(Engine::SettingsStore* settings = nullptr);

    // Takes every video row of the table, then refreshes (see VideoConfigs).
    void OnRegister() override;

    int AdIndex() const { return Data().AdIndex; }

    // `config`: a JSON array of video objects with members named like the DRVideoConfig columns
    // (and "Id"); a missing member keeps the column's default, unknown members are ignored. On
    // success the known videos are replaced and refreshed; anything else (not JSON, not an
    // array, an element that is not an object, a member of the wrong type) changes nothing and
    // is logged. Answers whether the list was taken.
    bool OnRemoteConfig(std::string_view config);

    // Shows the next video, number AdIndex modulo the shown videos, in the video form:
    // - no shown video at all: fail("", kFailNoVideo), false;
    // - that video not in the media cache: fail(UID, kFailNotCached), false, AdIndex unchanged;
    // - otherwise AdIndex += 1 (saved) and the form opens with a VideoPlayerData, true; the form
    //   then reports to the callbacks. If the form cannot be opened at all:
    //   fail(UID, kFailNoForm), false (logged).
    // The texts are the video's UID in decimal.
    bool ShowSelfAd(AdTextCallBack shownCallBack, AdTextCallBack clickCallBack, AdTextCallBack closeCallBack,
                    AdRewardCallBack rewardCallBack, AdFailCallBack failCallBack);

    // Every known video row (table or remote), and those of platform 1 in that order.
    const std::vector<DRVideoConfig>& AllVideoConfigs() const { return m_allVideoConfigs; }
    const std::vector<DRVideoConfig>& VideoConfigs() const { return m_VideoConfigs; }

private:
    // VideoConfigs = the platform-1 rows; any whose video is not cached is asked for.
    void Refresh();

    std::vector<DRVideoConfig> m_allVideoConfigs;
    std::vector<DRVideoConfig> m_VideoConfigs;
};

}  // namespace Mirova
