/*
 * Walks the flattened canvas trees and hands each live graphic to a visitor, which either tests it
 * against a point or turns it into a draw item. Walk orders the root canvases, brings each layout
 * up to date, then calls Enter node by node; Enter derives placement, alpha, sorting order and
 * clip from the parent's state, kept in an array parallel to the nodes. These states are in canvas
 * units: the hit test divides the screen point by the scale factor, the draw list multiplies its
 * results by it.
 */
#include "platform/engine/ui/UIRaycaster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/engine/ui/UITree.h"

namespace Engine
{
namespace
{
constexpr int kMaxDepth = 64;

// Sibling indices from the top of the world down to `object` (deepest levels beyond
// kMaxDepth are left out).
int HierarchyPath(const SceneObject& object, std::array<int, kMaxDepth>& path)
{
    std::array<const SceneObject*, kMaxDepth> chain{};
    int n = 0;
    for (const SceneObject* o = &object; o && n < kMaxDepth; o = o->GetParent())
        chain[n++] = o;
    for (int i = 0; i < n; ++i)
        path[i] = chain[n - 1 - i]->GetSiblingIndex();
    return n;
}

// Comparing the sibling paths level by level puts a canvas in an earlier branch first, whatever
// its depth: {0, 5} comes before {1}.
bool HierarchyLess(const Canvas* a, const Canvas* b)
{
    std::array<int, kMaxDepth> pa{}, pb{};
    const int na = HierarchyPath(a->GetSceneObject(), pa);
    const int nb = HierarchyPath(b->GetSceneObject(), pb);
    return std::lexicographical_compare(pa.begin(), pa.begin() + na, pb.begin(), pb.begin() + nb);
}

bool Live(const Component* c)
{
    return c && c->IsActiveAndEnabled();
}

// The pivot is the local origin, so a 100 x 40 element with pivot (0.5, 0.5) gives {-50, -20, 100,
// 40}. The node must have a RectTransform.
Rect LocalRect(const detail::UINode& node)
{
    const Vector2 size = node.size;
    const Vector2 min = -Vector2::Scale(node.rect->GetPivot(), size);
    return {min.x, min.y, size.x, size.y};
}

Vector2 ToCanvas(const detail::UIWalkState& s, Vector2 local)
{
    return (s.origin + s.axisX * local.x + s.axisY * local.y).XY();
}

// The axis-aligned box around the four placed corners; a 100 x 100 square turned by 45 degrees
// gives about 141 x 141.
Rect Bounds(const detail::UIWalkState& s, const Rect& r)
{
    const std::array<Vector2, 4> c{ToCanvas(s, {r.x, r.y}), ToCanvas(s, {r.x, r.YMax()}),
                                   ToCanvas(s, {r.XMax(), r.YMax()}), ToCanvas(s, {r.XMax(), r.y})};
    Vector2 min = c[0], max = c[0];
    for (Vector2 p : c)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The scaled unit axes turned by `q` (the columns of its rotation matrix).
void RotateAxes(const Quaternion& q, Vector3& x, Vector3& y, Vector3& z)
{
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // On entry each vector holds the scale on its own axis, the one component read here. A quarter
    // turn about z has q.z = q.w = 0.7071 and turns x to (0, 1, 0) and y to (-1, 0, 0), each times
    // its scale.
    x = Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * x.x;
    y = Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * y.y;
    z = Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * z.z;
}

// Fills walk state `i` from its parent's and the node's own Transform and components;
// false when the node's subtree is hidden.
bool Enter(const detail::UITree& tree, std::vector<detail::UIWalkState>& walk, int i, const Canvas& root)
{
    const detail::UINode& node = tree.nodes[i];
    detail::UIWalkState& s = walk[i];
    if (i == 0)
    {
        // Canvas space starts at the root, so its own Transform is not read; the origin is its
        // pivot, (360, 640) for a centred pivot on 720 x 1280.
        const Vector2 at = Vector2::Scale(node.rect ? node.rect->GetPivot() : Vector2{}, tree.canvasSize);
        s.origin = {at.x, at.y, 0};
        s.axisX = {1, 0, 0};
        s.axisY = {0, 1, 0};
        s.axisZ = {0, 0, 1};
        s.alpha = 1;
        s.interactable = true;
        s.blocksRaycasts = true;
        s.sortingOrder = root.GetSortingOrder();
        s.clipped = false;
    }
    else
    {
        if (!node.object->IsActiveSelf())
            return false;
        const detail::UIWalkState& p = walk[node.parent];
        // Read from the Transform on each walk, so a tween or a scale change shows without a
        // layout pass.
        const Transform& t = node.object->GetTransform();
        const Vector3 lp = t.GetLocalPosition();
        const Quaternion q = t.GetLocalRotation();
        const Vector3 sc = t.GetLocalScale();
        Vector3 lx{sc.x, 0, 0}, ly{0, sc.y, 0}, lz{0, 0, sc.z};
        if (q != Quaternion::Identity())
            RotateAxes(q, lx, ly, lz);
        // Expresses a local vector in the parent's axes. z is carried along because a tilt about x
        // or y brings depth into the x and y of deeper elements.
        auto apply = [&](Vector3 v) { return p.axisX * v.x + p.axisY * v.y + p.axisZ * v.z; };
        s.origin = p.origin + apply(lp);
        s.axisX = apply(lx);
        s.axisY = apply(ly);
        s.axisZ = apply(lz);
        s.alpha = p.alpha;
        s.interactable = p.interactable;
        s.blocksRaycasts = p.blocksRaycasts;
        s.sortingOrder = p.sortingOrder;
        s.clipped = p.clipped;
        s.clip = p.clip;
    }
    if (node.canvas)
    {
        if (!node.canvas->IsActiveAndEnabled())
            return false;
        if (i == 0 || node.canvas->GetOverrideSorting())
            s.sortingOrder = node.canvas->GetSortingOrder();
    }
    if (Live(node.group))
    {
        const CanvasGroup& g = *node.group;
        if (g.GetIgnoreParentGroups())
        {
            // Replaces the inherited values instead of combining them: under a parent group of
            // alpha 0.5, a group of 0.5 gives 0.5 here and 0.25 in the other branch.
            s.alpha = g.GetAlpha();
            s.interactable = g.IsInteractable();
            s.blocksRaycasts = g.GetBlocksRaycasts();
        }
        else
        {
            s.alpha *= g.GetAlpha();
            s.interactable = s.interactable && g.IsInteractable();
            s.blocksRaycasts = s.blocksRaycasts && g.GetBlocksRaycasts();
        }
    }
    if (node.rect && (Live(node.mask) || Live(node.rectMask)))
    {
        // Nested masks intersect, so the clip can only shrink on the way down. Being set before
        // the visit, it also covers the mask's own graphic.
        const Rect own = Bounds(s, LocalRect(node));
        s.clip = s.clipped ? Intersect(s.clip, own) : own;
        s.clipped = true;
    }
    return true;
}
}  // namespace

template <class Visit>
void UIRaycaster::Walk(World& world, Visit&& visit)
{
    m_Roots.clear();
    for (Canvas* canvas : Canvas::GetAllCanvases())
        if (&canvas->GetWorld() == &world && canvas->IsActiveAndEnabled() && canvas->IsRootFast())
            m_Roots.push_back(canvas);
    if (m_Roots.size() > 1)
        std::sort(m_Roots.begin(), m_Roots.end(), HierarchyLess);
    int depthBase = 0;
    for (Canvas* root : m_Roots)
    {
        UILayout::Update(*root, false);
        detail::UITree& tree = root->GetTree();
        const int count = static_cast<int>(tree.nodes.size());
        if (tree.walk.size() < tree.nodes.size())
            tree.walk.resize(tree.nodes.size());
        const float scale = root->GetScaleFactor();
        for (int i = 0; i < count;)
        {
            const detail::UINode& node = tree.nodes[i];
            if (!Enter(tree, tree.walk, i, *root))
            {
                // Descendants must be skipped with the node: their states would be built from a
                // parent state this walk has not completed.
                i = node.end;
                continue;
            }
            if (node.rect && Live(node.graphic))
                visit(node, tree.walk[i], depthBase + i, scale);
            ++i;
        }
        // Keeps depths unique across canvases: after a tree of 10 nodes the next one starts at 10.
        // With no ties, the final sorts give one fixed order.
        depthBase += count;
    }
}

void UIRaycaster::RaycastAll(World& world, Vector2 screen, std::vector<RaycastResult>& out)
{
    out.clear();
    Walk(world,
         [&](const detail::UINode& node, const detail::UIWalkState& s, int depth, float scale)
         {
             if (!s.blocksRaycasts || !node.graphic->IsRaycastTarget())
                 return;
             const Vector2 p = screen / scale;
             if (s.clipped && !s.clip.Contains(p))
                 return;
             // Solve p = origin + x * axisX + y * axisY in the screen plane.
             const float det = s.axisX.x * s.axisY.y - s.axisY.x * s.axisX.y;
             // Axes that span no area, for example at scale 0, leave nothing to hit and no usable
             // divisor.
             if (std::fabs(det) < 1e-9f)
                 return;
             const Vector2 d = p - s.origin.XY();
             // With origin (100, 100), axes (2, 0) and (0, 2) and p = (110, 120), det is 4, d is
             // (10, 20) and local is (5, 10).
             const Vector2 local{(s.axisY.y * d.x - s.axisY.x * d.y) / det,
                                 (-s.axisX.y * d.x + s.axisX.x * d.y) / det};
             if (!LocalRect(node).Contains(local))
                 return;
             out.push_back({node.graphic, node.object, s.sortingOrder, depth, screen});
         });
    std::sort(
        out.begin(), out.end(),
        [](const RaycastResult& a, const RaycastResult& b)
        { return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth; });
}

void UIRaycaster::CollectDrawList(World& world, std::vector<UIDrawItem>& out)
{
    out.clear();
    Walk(world,
         [&](const detail::UINode& node, const detail::UIWalkState& s, int depth, float scale)
         {
             // Leaves out the mask's graphic only; its children are still visited and clipped.
             if (Live(node.mask) && !node.mask->GetShowMaskGraphic())
                 return;
             UIDrawItem item;
             item.graphic = node.graphic;
             item.sortingOrder = s.sortingOrder;
             item.depth = depth;
             item.localRect = LocalRect(node);
             // Origin and axes carry the scale factor, so localRect stays in canvas units while
             // the corners come out in pixels.
             item.origin = s.origin.XY() * scale;
             item.axisX = s.axisX.XY() * scale;
             item.axisY = s.axisY.XY() * scale;
             const Rect& r = item.localRect;
             const std::array<Vector2, 4> local{Vector2{r.x, r.y}, Vector2{r.x, r.YMax()},
                                                Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.y}};
             for (int k = 0; k < 4; ++k)
                 item.corners[k] = item.origin + item.axisX * local[k].x + item.axisY * local[k].y;
             item.alpha = node.graphic->GetAlpha() * s.alpha;
             item.clipped = s.clipped;
             item.clip = {s.clip.x * scale, s.clip.y * scale, s.clip.width * scale, s.clip.height * scale};
             item.scaleFactor = scale;
             out.push_back(item);
         });
    // The reverse of the raycast order: what is drawn last is hit first.
    std::sort(
        out.begin(), out.end(),
        [](const UIDrawItem& a, const UIDrawItem& b)
        { return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth < b.depth; });
}

}  // namespace Engine
