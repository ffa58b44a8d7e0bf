// The console's view of a dressable model: `character player|enemy` answers what the model
// shows and how it moves, for testers and scenario scripts.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "shell/Enums.h"

namespace Engine
{
class World;
}

namespace Mirova::ConsoleCharacter
{

// `which` is "player" (the object with a Player component) or "enemy" (with an Enemy component).
// Answers, e.g.:
//   {"object": "Player", "pieces": {"Clothes": "top_base_1", "Pants": "pants_base_1", ...},
//    "body": "Gbody1", "y": 0, "motion": "walk", "walkType": 2, "danceMove": null,
//    "attackType": null, "animator": {"speed": 1, "state": "walk"}, "baseSpeed": 0.03}
// "pieces" lists the shown piece of each slot by its ClothesType name; "body" is the shown body
// variant (null when neither is); "danceMove" and "attackType" are the names of the animators'
// parameters (null while unset); "animator" is the first animator's, null when there is none.
// False with `error` set for another word or when no such model is in the world.
bool Describe(Engine::World& world, const std::string& which, nlohmann::json& result, std::string& error);

// The enumerator's name ("Hair", "Eyebrow", "Clothes", ...); null for a value outside the enum.
const char* ClothesTypeName(ClothesType type);

}  // namespace Mirova::ConsoleCharacter
