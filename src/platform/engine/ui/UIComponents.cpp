/*
 * Registers the UI component types with the shared ComponentRegistry, once per process, so that
 * templates can name them. A new UI component needs its own Register line here before a template
 * can use it.
 */
#include "platform/engine/ui/UIComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScratchCover.h"
#include "platform/engine/ui/UI.h"

namespace Engine
{

void RegisterUIComponents()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations rather than after, so a call made while they run also returns
    // at once and no type is registered twice.
    done = true;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    registry.Register<Image>();
    registry.Register<RawImage>();
    registry.Register<Text>();
    registry.Register<Outline>();
    registry.Register<Mask>();
    registry.Register<RectMask2D>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<ToggleGroup>();
    registry.Register<Slider>();
    registry.Register<ScrollRect>();
    registry.Register<ListView>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<LayoutElement>();
    registry.Register<ContentSizeFitter>();
    registry.Register<InputField>();
    registry.Register<ScratchCover>();
    registry.Register<EventSystem>();
}

}  // namespace Engine
