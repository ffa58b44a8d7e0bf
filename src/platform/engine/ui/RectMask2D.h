// Clips its subtree to the element's rectangle (its bounding box in canvas space) without a
// graphic of its own: the usual clip of a scroll view's viewport. Depends on Component.
#pragma once

#include "platform/engine/Component.h"

namespace Engine
{

class RectMask2D final : public Component
{
    MIROVA_COMPONENT(RectMask2D)
};

}  // namespace Engine
