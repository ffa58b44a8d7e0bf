// A draw layer of UI. A root canvas (no Canvas above it) covers the screen: its rectangle is
// the screen in canvas units (the screen in pixels divided by the CanvasScaler's scale factor;
// a root without a scaler keeps the whole 720 x 1280 reference on screen, see CanvasScaler),
// with the origin at the bottom-left. A nested canvas draws its subtree with its own sorting order when
// `overrideSorting` is on, else with the order of the canvas above it. Only screen-space overlay is rendered.
// Depends on Component; the root canvas keeps its UI tree's layout cache (UITree).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

namespace detail
{
struct UITree;
}

class Canvas final : public Component
{
    MIROVA_COMPONENT(Canvas)

public:
    enum class RenderMode
    {
        ScreenSpaceOverlay,
    };

    Canvas();
    ~Canvas() override;

    void VisitFields(FieldVisitor& v) override;

    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    RenderMode GetRenderMode() const { return m_RenderMode; }
    // The order this canvas draws with: its own on a root or an overriding canvas, else the
    // effective order of the nearest canvas above it.
    int GetEffectiveSortingOrder() const;

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    // The topmost canvas at or above `object`; null when it is not under a canvas.
    static Canvas* FindRootCanvas(const SceneObject& object);
    // Pixels per canvas unit (of this canvas's root).
    float GetScaleFactor() const;
    // Size of the root's rectangle in canvas units.
    Vector2 GetCanvasSize() const;
    Vector2 ScreenToCanvasPoint(Vector2 screen) const { return screen / GetScaleFactor(); }
    Vector2 CanvasToScreenPoint(Vector2 canvas) const { return canvas * GetScaleFactor(); }

    // Every awake canvas of every world (tests and tools; order of waking).
    static const std::vector<Canvas*>& GetAllCanvases();

protected:
    void Awake() override;
    void OnDestroy() override;
    // A root canvas brings its tree's layout up to date (cheap when nothing changed).
    void LateUpdate() override;

private:
    friend class UILayout;
    friend class UIRaycaster;

    // Root test for live canvases (ancestors are awake): registry lookups, no casts.
    bool IsRootFast() const;
    static bool IsCanvasObject(const SceneObject* object);
    detail::UITree& GetTree();
    void Unregister();

    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    bool m_Registered = false;
    std::unique_ptr<detail::UITree> m_Tree;
};

}  // namespace Engine
