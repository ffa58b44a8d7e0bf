/*
 * Describes the loaded dressing room as JSON: camera position, drag state, visible furniture, and
 * the clothes and shoes on display. Slot counts and shown keys use the same four group names, so a
 * reader can compare how many places a group has with what hangs there.
 */
#include "console/ConsoleRoom.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "gameplay/DressRoomManager.h"
#include "gameplay/DressShoes.h"
#include "gameplay/FlatClothes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Mirova::ConsoleRoom
{
namespace
{
// Three decimals: enough to see a pan, stable across float noise.
double Rounded(float value)
{
    // 1.23456 becomes 1234.56, then 1235, then 1.235. Working in double keeps the printed result
    // short; a tiny negative such as -0.0004 ends as -0.0.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

// Empty references are skipped, so the array may be shorter than the list and its positions are
// not slot numbers.
template <class T>
nlohmann::json Keys(const std::vector<Engine::Ref<T>>& shown)
{
    nlohmann::json keys = nlohmann::json::array();
    for (const Engine::Ref<T>& ref : shown)
        if (const T* object = ref.Get())
            keys.push_back(object->AssetId);
    return keys;
}
}  // namespace

bool Describe(nlohmann::json& result, std::string& error)
{
    const DressRoomManager* room = DressRoomManager::Instance();
    if (!room)
    {
        error = "no dressing room is loaded";
        return false;
    }
    // Stays null without a main camera; otherwise an array of x, y and z relative to the camera's
    // parent.
    nlohmann::json camera = nullptr;
    if (const Engine::Camera* cam = room->MainCamera())
    {
        const Engine::Vector3 p = cam->GetSceneObject().GetTransform().GetLocalPosition();
        camera = {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
    }
    // Lists direct children of the root that are switched on. A missing root also gives an empty
    // array.
    nlohmann::json furniture = nlohmann::json::array();
    if (const Engine::SceneObject* root = room->DressingObectsRoot.Get())
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (const Engine::SceneObject* piece = root->GetChild(i); piece && piece->IsActiveSelf())
                furniture.push_back(piece->GetName());
    result = {
        {"camera", camera},
        {"dragging", room->IsDragging()},
        {"movingCamera", room->IsMovingCamera()},
        {"furniture", furniture},
        {"slots",
         {{"longClothes", room->LongClothesPositions().size()},
          {"normalClothes", room->NormalClothesPositions().size()},
          {"longShoes", room->LongShoesPositions().size()},
          {"normalShoes", room->NormalShoesPositions().size()}}},
        {"shown",
         {{"longClothes", Keys(room->LongFlatClothes())},
          {"normalClothes", Keys(room->NormalFlatClothes())},
          {"longShoes", Keys(room->LongDressShoes())},
          {"normalShoes", Keys(room->NormalDressShoes())}}},
    };
    return true;
}

}  // namespace Mirova::ConsoleRoom
