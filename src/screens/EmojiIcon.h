// EmojiIcon: the pooled emoji shown when an attribute is upgraded. It has no behaviour of its own
// yet: it is hidden in its pool and shown while handed out, as every ActivatablePoolPrefabBase.
#pragma once

#include "resources/ActivatablePoolPrefabBase.h"

namespace Mirova
{

class EmojiIcon final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(EmojiIcon)
};

}  // namespace Mirova
