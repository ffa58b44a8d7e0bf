// The console's view of the dressing room: `room` answers what the dressing-room manager holds
// (the camera's local position, whether a finger drags or the unlock show runs, the furniture
// shown, the slot counts and the display rows on each shelf). Reads DressRoomManager::Instance().
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Mirova::ConsoleRoom
{

// Answers, e.g.:
//   {"camera": [0, 1.7, -6], "dragging": false, "movingCamera": false,
//    "furniture": ["wardrobe_1"], "slots": {"longClothes": 2, "normalClothes": 3, "longShoes": 0,
//    "normalShoes": 0}, "shown": {"longClothes": [], "normalClothes": [16001], "longShoes": [],
//    "normalShoes": []}}
// False with `error` set when no dressing room is loaded.
bool Describe(nlohmann::json& result, std::string& error);

}  // namespace Mirova::ConsoleRoom
