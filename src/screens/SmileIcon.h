// SmileIcon: the pooled score icon that flies to a score bar when a station is scored. It has no
// behaviour of its own yet: it is hidden in its pool and shown while handed out, as every
// ActivatablePoolPrefabBase.
#pragma once

#include "resources/ActivatablePoolPrefabBase.h"

namespace Mirova
{

class SmileIcon final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(SmileIcon)
};

}  // namespace Mirova
