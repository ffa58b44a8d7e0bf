/*
 * Builds a JSON snapshot of one dressed character found by searching the world's root objects. The
 * word given picks the component type to search for, and the model found is then read through its
 * base class, so both kinds share one report. Small helpers turn animator integers and slot types
 * into names, and floats into short decimals. Nothing is kept between calls, and the result is
 * written only on success. The slot naming is also used by the level view.
 */
#include "console/ConsoleCharacter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "gameplay/Enemy.h"
#include "gameplay/Player.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Mirova::ConsoleCharacter
{
namespace
{
using nlohmann::json;

// The parameter counts from 1 and the table from 0, so 4 answers "dance_house" from index 3. A
// value outside 1 to 6, such as 0, answers null.
json DanceMoveName(int move)
{
    static constexpr const char* kNames[] = {"dance",       "dance_hiphop1", "dance_hiphop2",
                                             "dance_house", "dance_samba",   "dance_wavehip"};
    return move >= 1 && move <= 6 ? json(kNames[move - 1]) : json(nullptr);
}

// Same 1-based lookup as for dance moves: 3 gives "MmaKick" and 11 gives "Punch". The upper bound
// is written by hand, so a longer table needs it raised too.
json AttackTypeName(int type)
{
    static constexpr const char* kNames[] = {"kick",       "slap",       "MmaKick", "flykick",
                                             "magic",      "BackKick",   "Fist",    "JumpSpinKick",
                                             "MagicSpell", "SerialKick", "Punch"};
    return type >= 1 && type <= 11 ? json(kNames[type - 1]) : json(nullptr);
}

// A float as the decimal it prints as (0.03, not 0.029999999329447746).
json Number(float value)
{
    // fmt writes the shortest decimal that reads back as the same float, and parsing that as a
    // double keeps the JSON output equally short.
    return std::stod(fmt::format("{}", value));
}

// T must derive from CharacterBase. Roots are tried in order and the search ends at the first one
// holding a T, so a second model under a later root is never reported.
template <class T>
CharacterBase* FindModel(Engine::World& world)
{
    for (const auto& root : world.GetRoots())
    {
        std::vector<T*> found;
        root->GetComponentsInChildren(found, true);
        if (!found.empty())
            return found.front();
    }
    return nullptr;
}
}  // namespace

const char* ClothesTypeName(ClothesType type)
{
    switch (type)
    {
        case ClothesType::None:
            return "None";
        case ClothesType::Hair:
            return "Hair";
        case ClothesType::Eyebrow:
            return "Eyebrow";
        case ClothesType::Clothes:
            return "Clothes";
        case ClothesType::Pants:
            return "Pants";
        case ClothesType::Shoes:
            return "Shoes";
        case ClothesType::Hat:
            return "Hat";
        case ClothesType::Decorations:
            return "Decorations";
        case ClothesType::Skin:
            return "Skin";
        case ClothesType::Body:
            return "Body";
    }
    // Reached only by a value cast from a number that matches no enumerator; callers must handle
    // the null.
    return nullptr;
}

bool Describe(Engine::World& world, const std::string& which, json& result, std::string& error)
{
    CharacterBase* model = which == "player"  ? FindModel<Player>(world)
                           : which == "enemy" ? FindModel<Enemy>(world)
                                              : nullptr;
    // An unknown word also leaves `model` null, so this test has to come before the missing-model
    // one to give the usage text.
    if (which != "player" && which != "enemy")
    {
        error = "character takes: character player|enemy";
        return false;
    }
    if (!model)
    {
        error = "no " + which + " model in the world";
        return false;
    }
    // Slots with no shown piece are left out rather than listed as null. A type without a name is
    // keyed by its number.
    json pieces = json::object();
    for (const auto& [type, piece] : model->activeClothes)
        if (Engine::SceneObject* shown = model->GetShownPiece(type))
        {
            const char* name = ClothesTypeName(type);
            pieces[name ? name : std::to_string(static_cast<int>(type))] = shown->GetName();
        }
    Engine::SceneObject* body = model->GetShownBodyVariant();
    const Engine::Animator* animator = nullptr;
    // Each pass overwrites `animator`, so it ends as the first live reference, or null when every
    // one is empty.
    for (const auto& a : model->animators)
        if ((animator = a.Get()))
            break;
    const char* motion = CharacterBase::MotionName(model->currentMotion);
    result = {
        {"object", model->GetSceneObject().GetName()},
        {"pieces", std::move(pieces)},
        {"body", body ? json(body->GetName()) : json(nullptr)},
        {"y", Number(model->GetTransform().GetPosition().y)},
        {"motion", motion ? json(motion) : json(static_cast<int>(model->currentMotion))},
        {"walkType", model->currentWalkType},
        {"danceMove", animator ? DanceMoveName(animator->GetInteger("DanceMove")) : json(nullptr)},
        {"attackType", animator ? AttackTypeName(animator->GetInteger("AttackType")) : json(nullptr)},
        {"animator",
         animator ? json{{"speed", Number(animator->GetSpeed())}, {"state", std::string(animator->GetCurrentStateName())}}
                  : json(nullptr)},
        {"baseSpeed", Number(model->baseSpeed)},
    };
    return true;
}

}  // namespace Mirova::ConsoleCharacter
