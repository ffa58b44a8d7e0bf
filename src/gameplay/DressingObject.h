// DressingObject: the camera's view of a dressing-room furniture piece, used by the short show
// that plays when the piece is unlocked: the camera's local position and angles (degrees) while
// it looks at the piece.
//
// Template fields: cameraPosition [x, y, z], cameraEular [x, y, z].
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Math.h"

namespace Mirova
{

class DressingObject final : public Engine::Component
{
    MIROVA_COMPONENT(DressingObject)

public:
    void VisitFields(Engine::FieldVisitor& v) override
    {
        v.Field("cameraPosition", cameraPosition);
        v.Field("cameraEular", cameraEular);
    }

    Engine::Vector3 cameraPosition;
    Engine::Vector3 cameraEular;
};

}  // namespace Mirova
