// Enemy: the rival's model; a CharacterBase with nothing of its own.
#pragma once

#include "gameplay/CharacterBase.h"

namespace Mirova
{

class Enemy final : public CharacterBase
{
    MIROVA_COMPONENT(Enemy)
};

}  // namespace Mirova
