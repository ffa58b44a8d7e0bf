// Internal: the flattened UI tree of one root canvas, rebuilt only when the tree's structure
// changes, so the layout pass and the raycasts walk an array instead of casting components.
// Nodes are in depth-first order (a parent before its children; `end` is one past the last node
// of a subtree). Inactive nodes are kept, their children are not. Used by UILayout and
// UIRaycaster only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine
{

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;
class SceneObject;

namespace detail
{

struct UINode
{
    SceneObject* object = nullptr;
    int parent = -1;
    int end = 0;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;  // the first graphic of the object
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ContentSizeFitter* fitter = nullptr;
    // Written by the layout pass.
    bool live = false;  // active, under active nodes
    Vector2 size;
    Vector2 preferred;
    Vector2 flexible;
};

// Per-node values of one walk (placement in canvas space and inherited state).
struct UIWalkState
{
    Vector3 origin;  // canvas-space image of the node's local origin (its pivot)
    Vector3 axisX;   // canvas-space image of the local unit x vector
    Vector3 axisY;
    Vector3 axisZ;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    int sortingOrder = 0;
    bool clipped = false;
    Rect clip;  // canvas units, valid when clipped
};

struct UITree
{
    std::vector<UINode> nodes;
    std::vector<UIWalkState> walk;
    std::uint64_t structure = 0;
    std::uint64_t generation = 0;
    Vector2 canvasSize;
    bool built = false;
    bool laidOut = false;
};

}  // namespace detail
}  // namespace Engine
