#include "console/ConsoleAds.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <fmt/format.h>

#include "platform/services/DesktopAdNetwork.h"

namespace Mirova::ConsoleAds
{
namespace
{
using json = nlohmann::json;
using Services::DesktopAdNetwork;

DesktopAdNetwork* Network(std::string& error)
{
    DesktopAdNetwork* network = Services::DesktopAds();
    if (!network)
        error = "the ad service is not the desktop stand-in";
    return network;
}

const char* KindName(DesktopAdNetwork::Kind kind)
{
    return kind == DesktopAdNetwork::Kind::Rewarded ? "rewarded" : "interstitial";
}
}  // namespace

bool Describe(json& result, std::string& error)
{
    const DesktopAdNetwork* network = Network(error);
    if (!network)
        return false;
    result = json::object();
    result["config"] = network->GetSettings().ToText();
    result["ready"] = {{"interstitial", network->Ready(DesktopAdNetwork::Kind::Interstitial)},
                       {"rewarded", network->Ready(DesktopAdNetwork::Kind::Rewarded)}};
    result["banner"] = network->GetBannerUnit().empty() ? json(nullptr)
                                                        : json{{"unit", network->GetBannerUnit()},
                                                               {"placement", network->GetBannerPlacement()},
                                                               {"loaded", network->IsBannerLoaded()},
                                                               {"shown", network->IsBannerShown()}};
    if (const auto& showing = network->GetShowing())
        result["showing"] = {{"kind", KindName(showing->kind)},
                             {"unit", showing->unit},
                             {"placement", showing->placement},
                             // Two decimals, so an answer reads the same on every machine.
                             {"secondsLeft", std::round(showing->secondsLeft * 100) / 100}};
    else
        result["showing"] = nullptr;
    return true;
}

bool Close(json& result, std::string& error)
{
    DesktopAdNetwork* network = Network(error);
    if (!network)
        return false;
    const auto& showing = network->GetShowing();
    if (!showing)
    {
        error = "no ad is showing";
        return false;
    }
    // Taken before Close(), while an ad is known to be showing; it points to a string literal, so
    // it stays valid once the ad is gone.
    const char* kind = KindName(showing->kind);
    network->Close();
    result = {{"closed", kind}};
    return true;
}

bool Click(json& result, std::string& error)
{
    DesktopAdNetwork* network = Network(error);
    if (!network)
        return false;
    const auto& showing = network->GetShowing();
    // The full-screen ad goes before the banner. "banner" is only a presumption here: Click()
    // decides whether there was anything to hit.
    const char* what = showing ? KindName(showing->kind) : "banner";
    if (!network->Click())
    {
        error = "nothing to click: no ad and no banner is showing";
        return false;
    }
    result = {{"clicked", what}};
    return true;
}

bool Wait(long maxFrames, double frameSeconds, const std::function<bool()>& step, json& result,
          std::string& error)
{
    DesktopAdNetwork* network = Network(error);
    if (!network)
        return false;
    // Counts finished steps. The limit is tested before stepping, so with maxFrames 3 an ad that
    // stays up gets three steps and the fourth check gives up.
    long frames = 0;
    for (; network->GetShowing(); ++frames)
        if (frames >= maxFrames || !step())
        {
            error = fmt::format("the {} ad still shows after {} s", KindName(network->GetShowing()->kind),
                                static_cast<double>(frames) * frameSeconds);
            return false;
        }
    step();  // its end reaches the game
    ++frames;
    // The extra frame is part of the time: 90 frames with the ad and one after it, at 1/45 s each,
    // answer 2.022.
    result = {{"seconds", std::round(static_cast<double>(frames) * frameSeconds * 1000) / 1000}};
    return true;
}

}  // namespace Mirova::ConsoleAds
