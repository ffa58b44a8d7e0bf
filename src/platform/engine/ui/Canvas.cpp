/*
 * Keeps a process-wide registry of awake canvases and answers questions about root, sorting order
 * and scale by walking up the parents. Awake enters a canvas in two lists, one in waking order and
 * one sorted by object address, and Unregister takes it out of both. The sorted list makes the
 * root test in LateUpdate cheap, and only a canvas that passes it rebuilds the layout of its
 * subtree. Scale and size are taken from the topmost canvas, so nested canvases share its units.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/engine/ui/UITree.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{
namespace
{
// Awake canvases, and their objects sorted by address for the fast root test.
std::vector<Canvas*>& AllCanvases()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::vector<std::pair<const SceneObject*, Canvas*>>& CanvasObjects()
{
    static std::vector<std::pair<const SceneObject*, Canvas*>> objects;
    return objects;
}
}  // namespace

// Defined here, where UITree is complete; the header only declares it, and the unique_ptr member
// needs the full type to destroy it.
Canvas::Canvas() = default;

Canvas::~Canvas()
{
    // Covers a canvas destroyed without OnDestroy; after OnDestroy this does nothing, as
    // m_Registered is already false.
    Unregister();
}

void Canvas::VisitFields(FieldVisitor& v)
{
    v.Field("sortingOrder", m_SortingOrder);
    v.Field("overrideSorting", m_OverrideSorting);
    detail::VisitEnumField(v, *this, "renderMode", m_RenderMode, RenderMode::ScreenSpaceOverlay);
}

void Canvas::Awake()
{
    RectTransform::Require(GetSceneObject());
    if (!m_Registered)
    {
        m_Registered = true;
        AllCanvases().push_back(this);
        auto& objects = CanvasObjects();
        const std::pair<const SceneObject*, Canvas*> entry{&GetSceneObject(), this};
        // Inserting at the upper bound keeps the list sorted, which the binary search in
        // IsCanvasObject relies on.
        objects.insert(std::upper_bound(objects.begin(), objects.end(), entry), entry);
    }
    UILayout::MarkDirty();
}

void Canvas::OnDestroy()
{
    Unregister();
    UILayout::MarkDirty();
}

void Canvas::Unregister()
{
    if (!m_Registered)
        return;
    m_Registered = false;
    std::erase(AllCanvases(), this);
    // Matched by canvas, not by object, so the destructor need not reach the scene object. Erasing
    // keeps the remaining entries in order.
    std::erase_if(CanvasObjects(), [this](const auto& entry) { return entry.second == this; });
}

const std::vector<Canvas*>& Canvas::GetAllCanvases()
{
    return AllCanvases();
}

bool Canvas::IsCanvasObject(const SceneObject* object)
{
    const auto& objects = CanvasObjects();
    auto it = std::lower_bound(objects.begin(), objects.end(), object,
                               [](const auto& entry, const SceneObject* o) { return entry.first < o; });
    return it != objects.end() && it->first == object;
}

// Sees only registered canvases, unlike IsRootCanvas, which also counts an ancestor canvas that
// has not woken yet.
bool Canvas::IsRootFast() const
{
    for (const SceneObject* o = GetSceneObject().GetParent(); o; o = o->GetParent())
        if (IsCanvasObject(o))
            return false;
    return true;
}

bool Canvas::IsRootCanvas() const
{
    for (const SceneObject* o = GetSceneObject().GetParent(); o; o = o->GetParent())
        if (o->GetComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::FindRootCanvas(const SceneObject& object)
{
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->GetParent())
        if (Canvas* c = o->GetComponent<Canvas>())
            found = c;
    return found;
}

Canvas* Canvas::GetRootCanvas()
{
    return FindRootCanvas(GetSceneObject());
}

int Canvas::GetEffectiveSortingOrder() const
{
    if (m_OverrideSorting)
        return m_SortingOrder;
    // The search starts at the parent so that it finds a canvas above this one. With a root of
    // order 5, a nested canvas of order 10 answers 5, or 10 once it overrides.
    const SceneObject* parent = GetSceneObject().GetParent();
    const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->GetEffectiveSortingOrder() : m_SortingOrder;
}

float Canvas::GetScaleFactor() const
{
    const Canvas* root = IsRootFast() ? this : FindRootCanvas(GetSceneObject());
    if (!root)
        root = this;
    const Vector2 screen = root->GetWorld().GetScreenSize();
    if (const auto* scaler = root->GetSceneObject().GetComponent<CanvasScaler>())
        return scaler->GetScaleFactor(screen);
    return CanvasScaler::ComputeFitScaleFactor(screen);
}

Vector2 Canvas::GetCanvasSize() const
{
    // For example, a 1080 x 2400 screen without a scaler has ratios 1.5 and 1.875; the smaller
    // gives 720 x 1600 units.
    return GetWorld().GetScreenSize() / GetScaleFactor();
}

detail::UITree& Canvas::GetTree()
{
    // Created on first request, so a canvas whose tree is never asked for holds none.
    if (!m_Tree)
        m_Tree = std::make_unique<detail::UITree>();
    return *m_Tree;
}

void Canvas::LateUpdate()
{
    if (IsRootFast())
        UILayout::Rebuild(GetSceneObject());
}

}  // namespace Engine
