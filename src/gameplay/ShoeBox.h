// ShoeBox: a dressing-room furniture piece with shoe places. Its slots are empty objects whose
// transforms the shown pairs take (long slots for tall boots, normal ones for the rest); the room
// adds them to its shelves when the piece is unlocked.
//
// Template fields: longShoesPositions, normalShoesPositions (lists of slot objects).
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

class ShoeBox final : public Engine::Component
{
    MIROVA_COMPONENT(ShoeBox)

public:
    void VisitFields(Engine::FieldVisitor& v) override
    {
        v.Field("longShoesPositions", longShoesPositions);
        v.Field("normalShoesPositions", normalShoesPositions);
    }

    std::vector<Engine::Ref<Engine::SceneObject>> longShoesPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> normalShoesPositions;
};

}  // namespace Mirova
