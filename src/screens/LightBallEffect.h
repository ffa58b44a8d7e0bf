// LightBallEffect: the pooled light-ball effect of the main form. It has no behaviour of its own
// yet: it is hidden in its pool and shown while handed out, as every ActivatablePoolPrefabBase.
#pragma once

#include "resources/ActivatablePoolPrefabBase.h"

namespace Mirova
{

class LightBallEffect final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(LightBallEffect)
};

}  // namespace Mirova
