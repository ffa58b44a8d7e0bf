// The callbacks of a rewarded-ad request and the reward they hand over. Each callback may be
// empty and is then skipped; the text is the placement (or the self-promotion video's UID).
// Standard library only.
#pragma once

#include <functional>
#include <string>

namespace Mirova
{

// What a rewarded ad grants as the ad service reports it; the game's own videos give an empty one.
struct AdReward
{
    std::string Label;
    int Amount = 0;
};

using AdTextCallBack = std::function<void(const std::string&)>;  // shown, click, close
using AdRewardCallBack = std::function<void(const std::string&, const AdReward&)>;
using AdFailCallBack = std::function<void(const std::string&, int)>;  // text, error code

}  // namespace Mirova
