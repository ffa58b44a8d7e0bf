// The console's view of the running catwalk level: `level` answers what the level controller
// holds (theme, stations, scores, the pieces on offer, the rival's plan), `pick ID` is the
// player's tap on one offered piece. Both read PlayerManager::Instance().
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Mirova::ConsoleLevel
{

// Answers, e.g.:
//   {"themeId": 2, "theme": "Beach", "level": 1, "stations": ["Hair", "Clothes", "Shoes"],
//    "currentStep": 1, "score": 1, "rivalScore": 0, "perfect": 0, "rivalPerfect": 0,
//    "offered": [{"id": 512, "theme": 2, "type": "Hair", "object": "hair_beach"}, ...],
//    "correct": 512, "playerPick": null, "rivalPick": null, "correctSteps": [0, 2],
//    "isGameStart": true, "gamePause": false, "isWin": false, "failTimes": 0, "olympicId": -1,
//    "playerReferees": [], "rivalReferees": []}
// "correct" is the offered piece of the level's theme (null at an eyebrow station or before the
// first station); the referees' points are empty before the first level end. False with `error`
// set when no catwalk level is loaded.
bool Describe(nlohmann::json& result, std::string& error);

// The player taps the offered piece with body-part id `pieceId`, as its choice button does
// (PlayerChangeClothes with the camera offset of its type). Answers {"piece": id, "correct": bool}.
// False with `error` set when no level runs or no such piece is on offer.
bool Pick(int pieceId, nlohmann::json& result, std::string& error);

}  // namespace Mirova::ConsoleLevel
