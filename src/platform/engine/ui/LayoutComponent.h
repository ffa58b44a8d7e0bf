// Base of the components that steer the layout pass (layout groups, LayoutElement,
// ContentSizeFitter): enabling, disabling or changing one marks the layout out of date.
// Depends on Component and UILayout.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/UILayout.h"

namespace Engine
{

class LayoutComponent : public Component
{
protected:
    void OnEnable() override { UILayout::MarkDirty(); }
    void OnDisable() override { UILayout::MarkDirty(); }

    template <class T>
    void SetProperty(T& field, T value)
    {
        field = value;
        UILayout::MarkDirty();
    }
};

}  // namespace Engine
