// VideoPlayerData: filling from the reference pool and clearing on release.
#include "ads/VideoPlayerData.h"

#include <utility>

namespace Mirova
{

std::unique_ptr<VideoPlayerData> VideoPlayerData::Create(const DRVideoConfig& config, AdTextCallBack shown,
                                                         AdTextCallBack click, AdTextCallBack close,
                                                         AdRewardCallBack reward, AdFailCallBack fail)
{
    // Owned at once, so an exception while the row is copied cannot leak the record. Every field
    // is assigned below, so nothing of an earlier use can show through.
    std::unique_ptr<VideoPlayerData> data(Framework::ReferencePool::Acquire<VideoPlayerData>());
    data->VideoConfig = config;
    data->ShownCallBack = std::move(shown);
    data->ClickCallBack = std::move(click);
    data->CloseCallBack = std::move(close);
    data->RewardCallBack = std::move(reward);
    data->FailCallBack = std::move(fail);
    return data;
}

void VideoPlayerData::Clear()
{
    // Emptying the callbacks also lets go of whatever they captured, which an idle record would
    // otherwise keep alive.
    VideoConfig = DRVideoConfig{};
    ShownCallBack = nullptr;
    ClickCallBack = nullptr;
    CloseCallBack = nullptr;
    RewardCallBack = nullptr;
    FailCallBack = nullptr;
}

}  // namespace Mirova
