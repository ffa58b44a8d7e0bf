// The engine's UI: widgets, layout and pointer input. Read this first.
//
// Space. Every UI element is a scene object with a RectTransform under a Canvas. A root
// canvas (no Canvas above it) covers the screen; its size in canvas units is the screen size
// divided by the CanvasScaler's scale factor (reference 720 x 1280; without a scaler the whole
// reference stays on screen: the width binds on screens taller than 9:16, the height on wider
// ones). Canvas space has its origin at the screen's bottom-left, and the Transforms of
// everything under a root canvas are in canvas units: Transform::GetPosition of an element is
// its pivot in canvas space, so tweens and SetPosition work on UI like on anything else.
// Screen points (pointer input) are pixels from the bottom-left; Canvas::ScreenToCanvasPoint
// and RectTransform::ScreenPointToLocalPoint convert.
//
// Rectangles. RectTransform: anchors (fractions of the parent's rectangle), pivot, anchored
// position, size delta. It writes its placement into the Transform's local x/y; moves made
// through the Transform are folded back into the anchored position. Transform scale and
// rotation apply about the pivot and are honoured by hit tests.
//
// Draw order. Canvases draw by their effective sorting order (their own with overrideSorting,
// else their parent canvas's); inside one order, tree order: later siblings above earlier
// ones, children above parents. CanvasGroup multiplies alpha down the tree and can switch off
// interaction or raycast blocking for a subtree. Mask and RectMask2D clip to a rectangle.
//
// Widgets. Graphic (base) -> Image (atlas + sprite names, fills, grey and rounded-rectangle
// materials), Text (rich text runs), with Outline as a separate effect and BaseMeshEffect the
// base of effects that change an image's mesh or add to a text (MeshEffect.h). Selectable (base) -> Button,
// Toggle (with ToggleGroup), Slider, InputField. ScrollRect scrolls a content rectangle in a viewport. Widget
// events are UIEvent lists of Engine::Delegates (button->onClick.AddListener(...)); string fields of the same
// names ("onClick", "onValueChanged") carry what a form template binds, for the form service to resolve.
//
// Layout. HorizontalLayoutGroup, VerticalLayoutGroup and GridLayoutGroup place their children;
// LayoutElement tunes one child; ContentSizeFitter sizes an element to its content.
// UILayout::Rebuild runs the pass; root canvases call it every LateUpdate and the raycast
// before hit-testing, and it does nothing while nothing changed. After changing sizes in code,
// call UILayout::Rebuild before reading positions in the same frame.
//
// Input. An EventSystem component (one per world) takes PointerEvents, text and keys from the
// input layer and sends them to handler interfaces (EventHandlers.h) found from the top-most
// hit upwards; see EventSystem.h for the press, drag and click rules. UIRaycaster answers
// what is under a point (RaycastAll, for touch pass-through) and lists what to draw
// (CollectDrawList, for renderers).
//
// Templates name every type here and its fields as a game UI kit does ("anchorMin",
// "sizeDelta", "sortingOrder", "alpha", "atlas", "sprite", "color", "fillAmount", "text", ...);
// enum fields take the enum's number; object references are paths resolved after the build.
#pragma once

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutComponent.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/MeshEffect.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RaycastResult.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UIComponents.h"
#include "platform/engine/ui/UIEvent.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/engine/ui/UIRaycaster.h"
#include "platform/engine/ui/UITypes.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
