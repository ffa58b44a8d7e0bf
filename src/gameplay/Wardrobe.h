// Wardrobe: a dressing-room furniture piece with clothes places. Its slots are empty objects whose
// transforms the shown outfits take (long slots for gowns, normal ones for the rest); the room
// adds them to its shelves when the piece is unlocked.
//
// Template fields: longClothesPositions, normalClothesPositions (lists of slot objects).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class Wardrobe final : public Engine::Component
{
    MIROVA_COMPONENT(Wardrobe)

public:
    void VisitFields(Engine::FieldVisitor& v) override
    {
        v.Field("longClothesPositions", longClothesPositions);
        v.Field("normalClothesPositions", normalClothesPositions);
    }

    std::vector<Engine::Ref<Engine::SceneObject>> longClothesPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> normalClothesPositions;
};

}  // namespace Mirova
