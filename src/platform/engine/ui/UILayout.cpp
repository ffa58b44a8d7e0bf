/*
 * Lays out the tree of one root canvas. Update hashes the scene objects, flattens them again into
 * an array of nodes when the hash differs, and runs a pass when the structure, the canvas size or
 * the change counter has moved on. RunPass sweeps that array three times: sizes from parents to
 * children, preferred sizes and fitters from children to parents, then placement from parents to
 * children. The counter is shared by all canvases, so one changed setting makes each of them run a
 * pass at its next Update.
 */
#include "platform/engine/ui/UILayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UITree.h"

namespace Engine
{
namespace
{
std::uint64_t g_Generation = 1;
int g_PassesRunning = 0;

// Folds one value into the hash. The running hash is part of the sum, so order counts and siblings
// that swap places alter it. From 0, the value 1 gives 0x9e3779b97f4a7c16.
void Mix(std::uint64_t& hash, std::uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

// Everything the flattened tree depends on: objects, their order and active flags, and the
// components of active objects (instance ids are never reused, so a swap is seen).
void HashStructure(const SceneObject& object, std::uint64_t& hash)
{
    Mix(hash, static_cast<std::uint64_t>(object.GetInstanceID()));
    Mix(hash, object.IsActiveSelf() ? 1 : 2);
    // Nothing below an inactive object is hashed, just as Collect does not descend into one;
    // changes down there are picked up when it becomes active.
    if (!object.IsActiveSelf())
        return;
    const auto& components = object.GetComponents();
    Mix(hash, components.size());
    for (const auto& c : components)
        Mix(hash, static_cast<std::uint64_t>(c->GetInstanceID()));
    const std::size_t count = object.GetChildCount();
    Mix(hash, count);
    for (std::size_t i = 0; i < count; ++i)
        HashStructure(*object.GetChild(i), hash);
}

// Appends the object and what lies below it in pre-order, so a subtree is the range from its index
// up to `end`. For a root with children A and B, where A has one child, the indices are 0 to 3 and
// the ends 4, 3, 3 and 4. An inactive object gets a node too, but nothing below it does.
void Collect(std::vector<detail::UINode>& nodes, SceneObject& object, int parent)
{
    const int index = static_cast<int>(nodes.size());
    detail::UINode& node = nodes.emplace_back();
    node.object = &object;
    node.parent = parent;
    if (object.IsActiveSelf())
    {
        node.rect = object.GetComponent<RectTransform>();
        node.canvas = object.GetComponent<Canvas>();
        node.group = object.GetComponent<CanvasGroup>();
        node.graphic = object.GetComponent<Graphic>();
        node.mask = object.GetComponent<Mask>();
        node.rectMask = object.GetComponent<RectMask2D>();
        node.layoutGroup = object.GetComponent<LayoutGroup>();
        node.layoutElement = object.GetComponent<LayoutElement>();
        node.fitter = object.GetComponent<ContentSizeFitter>();
        const std::size_t count = object.GetChildCount();
        for (std::size_t i = 0; i < count; ++i)
            Collect(nodes, *object.GetChild(i), index);
    }
    nodes[index].end = static_cast<int>(nodes.size());  // `node` may have moved
}

bool Live(const Component* c)
{
    return c && c->IsActiveAndEnabled();
}

// The layout children of node `index`, with sizes measured in a parent of `parentSize`.
void GatherChildren(const std::vector<detail::UINode>& nodes, int index, Vector2 parentSize,
                    std::vector<LayoutChild>& out)
{
    out.clear();
    const detail::UINode& node = nodes[index];
    // Stepping to `end` jumps over a child's own subtree, so only direct children are seen.
    for (int j = index + 1; j < node.end; j = nodes[j].end)
    {
        const detail::UINode& child = nodes[j];
        if (!child.live || !child.rect)
            continue;
        if (Live(child.layoutElement) && child.layoutElement->GetIgnoreLayout())
            continue;
        out.push_back({child.rect, child.rect->ComputeSize(parentSize), child.preferred, child.flexible});
    }
}

std::vector<LayoutChild>& ChildBuffer()
{
    // Kept between calls so its capacity is reused. Its content lasts until the next
    // GatherChildren, so a caller must be done with one node's children before it turns to the
    // next.
    static std::vector<LayoutChild> buffer;
    return buffer;
}

// Counts up for the length of a pass and down again on any way out, exceptions included. A count
// left above zero would make MarkDirty ignore changes from then on.
struct PassGuard
{
    PassGuard() { ++g_PassesRunning; }
    ~PassGuard() { --g_PassesRunning; }
};
}  // namespace

// A pass writes layout settings itself, such as a fitter's size delta. If those writes counted,
// laying out one canvas would make the others look changed too.
void UILayout::MarkDirty()
{
    if (g_PassesRunning == 0)
        ++g_Generation;
}

void UILayout::RunPass(detail::UITree& tree, bool rootIsCanvas)
{
    PassGuard guard;
    std::vector<detail::UINode>& nodes = tree.nodes;
    const int count = static_cast<int>(nodes.size());
    if (count == 0)
        return;
    std::vector<LayoutChild>& children = ChildBuffer();

    // Sizes as they stand, parents first; marks what takes part.
    RectTransform* rootRect = nodes[0].rect;
    const RectTransform* rootParent =
        rootRect && !rootIsCanvas ? rootRect->GetParentRectTransform() : nullptr;
    const Vector2 rootParentSize = rootParent ? rootParent->GetSize() : Vector2{};
    for (int i = 0; i < count; ++i)
    {
        detail::UINode& node = nodes[i];
        // Takes a whole inactive subtree out of the pass. `i` stops one short of `end` because the
        // loop adds one: with i = 1 and end = 3 it becomes 2, and node 3 comes next.
        if (i > 0 && (!nodes[node.parent].live || !node.object->IsActiveSelf()))
        {
            for (int j = i; j < node.end; ++j)
                nodes[j].live = false;
            i = node.end - 1;
            continue;
        }
        node.live = true;
        if (i == 0)
            node.size = rootIsCanvas ? tree.canvasSize
                                     : (rootRect ? rootRect->ComputeSize(rootParentSize) : Vector2{});
        else
            node.size = node.rect ? node.rect->ComputeSize(nodes[node.parent].size) : Vector2{};
    }

    // Preferred sizes and fitters, children before parents.
    for (int i = count - 1; i >= 0; --i)
    {
        // Descendants have higher indices than their ancestors, so going backwards has each
        // child's preferred size ready when its parent's group gathers it.
        detail::UINode& node = nodes[i];
        if (!node.live || !node.rect)
            continue;
        // Sprite sizes are not measured, texts only when they ask for it: without a layout
        // group, a measured text or a LayoutElement an element prefers nothing, and a fitter
        // leaves it as it is.
        Vector2 preferred, flexible;
        bool known[2] = {false, false};
        if (Live(node.layoutGroup))
        {
            GatherChildren(nodes, i, node.size, children);
            preferred = node.layoutGroup->CalculatePreferredSize(children, node.size);
            known[0] = known[1] = true;
        }
        else if (const auto* text = dynamic_cast<const Text*>(node.graphic);
                 Live(text) && text->GetMeasureInLayout())
        {
            preferred = text->GetPreferredSize();
            known[0] = known[1] = true;
        }
        if (Live(node.layoutElement))
        {
            const Vector2 p = node.layoutElement->GetPreferredSize(), m = node.layoutElement->GetMinSize(),
                          f = node.layoutElement->GetFlexibleSize();
            // A negative value means not set. Preferred replaces what the group or text measured,
            // then the minimum raises it: with 80 measured, no preferred size and a minimum of 100
            // the result is 100.
            for (int axis = 0; axis < 2; ++axis)
            {
                float& size = axis == 0 ? preferred.x : preferred.y;
                if (const float wanted = axis == 0 ? p.x : p.y; wanted >= 0)
                {
                    size = wanted;
                    known[axis] = true;
                }
                if (const float least = axis == 0 ? m.x : m.y; least >= 0)
                {
                    size = std::max(size, least);
                    known[axis] = true;
                }
            }
            flexible = {std::max(f.x, 0.0f), std::max(f.y, 0.0f)};
        }
        node.preferred = preferred;
        node.flexible = flexible;
        if (i > 0 && Live(node.fitter))
        {
            const Vector2 parentSize = nodes[node.parent].size;
            // The anchors already give span times parent size, so the size delta has to supply the
            // rest. With anchors 0 to 0.5 in a parent 400 wide and a preferred width of 250 it
            // becomes 250 - 200 = 50.
            const Vector2 span = node.rect->GetAnchorMax() - node.rect->GetAnchorMin();
            Vector2 sizeDelta = node.rect->GetSizeDelta();
            using Fit = ContentSizeFitter::FitMode;
            if (known[0] && node.fitter->GetHorizontalFit() == Fit::PreferredSize)
                sizeDelta.x = preferred.x - span.x * parentSize.x;
            if (known[1] && node.fitter->GetVerticalFit() == Fit::PreferredSize)
                sizeDelta.y = preferred.y - span.y * parentSize.y;
            node.rect->SetSizeDelta(sizeDelta);
            node.size = node.rect->ComputeSize(parentSize);
        }
    }

    // Placement, parents first: each rectangle writes its Transform, each group arranges.
    for (int i = 0; i < count; ++i)
    {
        detail::UINode& node = nodes[i];
        if (!node.live || !node.rect)
            continue;
        if (i == 0)
        {
            if (rootIsCanvas)
                node.rect->PlaceRootCanvas(tree.canvasSize);
            else
                node.rect->Place(rootParentSize, rootParent ? rootParent->GetPivot() : Vector2{});
        }
        else
        {
            const detail::UINode& parent = nodes[node.parent];
            // Computed again, since fitters and the parent's layout group may have changed sizes
            // after the first sweep.
            node.size = node.rect->ComputeSize(parent.size);
            node.rect->Place(parent.size, parent.rect ? parent.rect->GetPivot() : Vector2{});
        }
        // The children come later in the array, so what the group sets here is in place when they
        // compute their size and write their Transforms.
        if (Live(node.layoutGroup))
        {
            GatherChildren(nodes, i, node.size, children);
            node.layoutGroup->ArrangeChildren(children, node.size);
        }
    }
}

bool UILayout::Update(Canvas& root, bool force)
{
    detail::UITree& tree = root.GetTree();
    std::uint64_t structure = 0;
    HashStructure(root.GetSceneObject(), structure);
    const Vector2 canvasSize = root.GetCanvasSize();
    if (!tree.built || structure != tree.structure)
    {
        tree.nodes.clear();
        Collect(tree.nodes, root.GetSceneObject(), -1);
        tree.structure = structure;
        tree.built = true;
        // Fresh nodes hold no sizes yet, so a pass must follow even if the counter and canvas size
        // match.
        tree.laidOut = false;
    }
    if (!force && tree.laidOut && tree.generation == g_Generation && tree.canvasSize == canvasSize)
        return false;
    tree.canvasSize = canvasSize;
    RunPass(tree, true);
    tree.generation = g_Generation;
    tree.laidOut = true;
    return true;
}

bool UILayout::Rebuild(SceneObject& element)
{
    // Any element of a canvas tree refreshes the whole tree from its root canvas; a disabled root
    // gets no pass and the answer is false.
    if (Canvas* root = Canvas::FindRootCanvas(element))
        return root->IsActiveAndEnabled() && Update(*root, false);
    // Outside any canvas: lay out the element's own subtree (no cache to keep).
    detail::UITree tree;
    Collect(tree.nodes, element, -1);
    RunPass(tree, false);
    return true;
}

bool UILayout::ForceRebuild(SceneObject& element)
{
    if (Canvas* root = Canvas::FindRootCanvas(element))
        return root->IsActiveAndEnabled() && Update(*root, true);
    // Without a canvas there is no cached state to compare, so Rebuild runs a pass on each call.
    return Rebuild(element);
}

void UILayout::RebuildAll(World& world)
{
    const std::vector<Canvas*>& canvases = Canvas::GetAllCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* canvas = canvases[i];
            &canvas->GetWorld() == &world && canvas->IsActiveAndEnabled() && canvas->IsRootFast())
            Update(*canvas, false);
}

}  // namespace Engine
