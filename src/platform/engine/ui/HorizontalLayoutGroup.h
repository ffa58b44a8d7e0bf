// Lays its children out left to right in one row (rules in HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    MIROVA_COMPONENT(HorizontalLayoutGroup)

protected:
    Axis GetMainAxis() const override { return Axis::Horizontal; }
};

}  // namespace Engine
