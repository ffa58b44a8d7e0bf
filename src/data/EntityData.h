// Data handed to a shown entity: its id, its template's asset id and where it appears.
#pragma once

#include "platform/engine/Math.h"

namespace Mirova
{

struct EntityData
{
    int Id = 0;
    int TypeId = 0;  // asset id of the entity's template
    Engine::Vector3 Position{0, 0, 0};
    Engine::Quaternion Rotation = Engine::Quaternion::Identity();
    Engine::Vector3 Size{1, 1, 1};
};

}  // namespace Mirova
