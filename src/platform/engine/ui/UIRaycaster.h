// Finds the UI under a screen point, and lists what the UI draws. Both walk the live root
// canvases of a world (after bringing their layout up to date) in one order: by effective
// sorting order, then by tree order (later siblings above earlier ones, children above their
// parents, later root canvases above earlier ones). A graphic is hit when it is a raycast
// target, no CanvasGroup above it turns blocksRaycasts off, the point lies inside its
// rectangle as placed on screen (scale and rotation included) and inside every Mask or
// RectMask2D above it. A disabled Canvas hides its subtree. Alpha does not affect hits.
// Keep one instance and reuse it: the walks allocate nothing once their buffers have grown.
// Depends on Canvas, UILayout, UITree and the graphics.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/RaycastResult.h"

namespace Engine
{

class Canvas;
class Graphic;
class World;

// One graphic as a renderer draws it. Screen pixels, origin bottom-left.
struct UIDrawItem
{
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    Rect localRect;  // the graphic's rectangle in its own space
    // screen = origin + axisX * local.x + axisY * local.y
    Vector2 origin, axisX, axisY;
    Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
    float alpha = 1;     // graphic alpha times group alpha
    bool clipped = false;
    Rect clip;              // valid when clipped
    float scaleFactor = 1;  // pixels per canvas unit (font sizes, outline distances)
};

class UIRaycaster
{
public:
    // Every hit under `screen`, top-most first (`out` is replaced).
    void RaycastAll(World& world, Vector2 screen, std::vector<RaycastResult>& out);
    // Every drawn graphic, first drawn first (`out` is replaced). A Mask hiding its own
    // graphic leaves it out.
    void CollectDrawList(World& world, std::vector<UIDrawItem>& out);

private:
    template <class Visit>
    void Walk(World& world, Visit&& visit);

    std::vector<Canvas*> m_Roots;
};

}  // namespace Engine
