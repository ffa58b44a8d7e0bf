// VideoPlayerData: the user data of the self-promotion video form — the video row and the five
// callbacks of the rewarded request it stands in for. A record of the framework's reference pool:
// it goes to the form as a std::shared_ptr<VideoPlayerData> made by UIExtension::SharePooled and
// returns to the pool when the last copy lets go.
#pragma once

#include <memory>

#include "ads/AdCallbacks.h"
#include "data/rows/DRVideoConfig.h"
#include "platform/framework/ReferencePool.h"

namespace Mirova
{

struct VideoPlayerData final : Framework::IReference
{
    DRVideoConfig VideoConfig;
    AdTextCallBack ShownCallBack;
    AdTextCallBack ClickCallBack;
    AdTextCallBack CloseCallBack;
    AdRewardCallBack RewardCallBack;
    AdFailCallBack FailCallBack;

    // A record taken from the pool and filled.
    static std::unique_ptr<VideoPlayerData> Create(const DRVideoConfig& config, AdTextCallBack shown,
                                                   AdTextCallBack click, AdTextCallBack close,
                                                   AdRewardCallBack reward, AdFailCallBack fail);

    // Back to an empty record: a blank row, no callbacks.
    void Clear() override;
};

}  // namespace Mirova
