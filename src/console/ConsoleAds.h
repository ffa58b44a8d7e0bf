// The console's view of the desktop ad network stand-in (Services::DesktopAds()): `ads` answers
// its settings, the ready units, the banner and the ad on screen; `ads close` and `ads click`
// are the overlay's close button and a tap on the ad (or on the banner). What they cause reaches
// the game at the network's next frame update, as the overlay's buttons do.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace Mirova::ConsoleAds
{

// Answers, e.g.:
//   {"config": "fill=1,fail=0,load=0.5s,rewarded=5s,interstitial=2s,banner=30s",
//    "ready": {"interstitial": ["a1"], "rewarded": []},
//    "banner": {"unit": "b1", "placement": "walk_level_banner_M", "loaded": true, "shown": false},
//    "showing": {"kind": "rewarded", "unit": "r1", "placement": "walk_level_box_R",
//                "secondsLeft": 3.27}}
// ("showing" null when none; "banner" null before one is created). False with `error` set when
// the installed service is not the desktop stand-in.
bool Describe(nlohmann::json& result, std::string& error);
// Ends the shown ad early: {"closed": "interstitial"|"rewarded"}; false when none shows.
bool Close(nlohmann::json& result, std::string& error);
// {"clicked": "interstitial"|"rewarded"|"banner"}; false when neither an ad nor the banner shows.
bool Click(nlohmann::json& result, std::string& error);
// Runs frames (step answers false when the run stops) while a full-screen ad shows, then one
// more, so that its end has reached the game: {"seconds": the time run}. False when it still
// shows after maxFrames.
bool Wait(long maxFrames, double frameSeconds, const std::function<bool()>& step, nlohmann::json& result,
          std::string& error);

}  // namespace Mirova::ConsoleAds
