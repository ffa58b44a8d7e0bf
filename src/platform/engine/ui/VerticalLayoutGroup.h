// Lays its children out top to bottom in one column (rules in HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    MIROVA_COMPONENT(VerticalLayoutGroup)

protected:
    Axis GetMainAxis() const override { return Axis::Vertical; }
};

}  // namespace Engine
