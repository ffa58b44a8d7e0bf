// FlatClothes: a pooled flat clothing piece on a dressing-room shelf. It has no behaviour of its
// own yet: it is hidden in its pool and shown while handed out, as every
// ActivatablePoolPrefabBase.
#pragma once

#include "resources/ActivatablePoolPrefabBase.h"

namespace Mirova
{

class FlatClothes final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(FlatClothes)
};

}  // namespace Mirova
