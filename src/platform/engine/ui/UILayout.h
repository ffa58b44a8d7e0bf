// The layout pass of the UI. For the tree of one root canvas it sizes elements with a
// ContentSizeFitter (children first), then walks parents before children: each rectangle
// writes its placement into its Transform and each layout group sizes and places its
// children. A pass runs only when something changed since the last one (a layout setting, the
// tree's structure or the canvas size), so a steady tree costs one cheap check and no
// allocation. Root canvases run it in LateUpdate; the raycast runs it before hit-testing.
// Depends on the UI components and UITree.
#pragma once

#include <cstdint>

namespace Engine
{

class Canvas;
class SceneObject;
class World;

namespace detail
{
struct UITree;
}

class UILayout
{
public:
    // Brings the layout of the canvas tree holding `element` up to date; an element under no
    // canvas has its own subtree laid out. Answers whether a pass ran.
    static bool Rebuild(SceneObject& element);
    // The same, even when nothing seems to have changed.
    static bool ForceRebuild(SceneObject& element);
    // Every live root canvas of `world`.
    static void RebuildAll(World& world);
    // Layout settings call it when they change; ignored while a pass runs.
    static void MarkDirty();

private:
    friend class UIRaycaster;

    // Refreshes the flattened tree when the structure changed, then lays out when needed.
    // Answers whether a pass ran.
    static bool Update(Canvas& root, bool force);
    static void RunPass(detail::UITree& tree, bool rootIsCanvas);
};

}  // namespace Engine
