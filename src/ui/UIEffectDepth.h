// UIEffectDepth: sorts the renderers of a UI particle effect against the nearest canvas around
// it (baseDepth). Renderers whose order (less the manual depth) is negative stay just below the
// canvas, the others are stacked just above it, one step per distinct order. Runs when it starts
// and whenever its form's depth changes. Depends on Canvas, UIEffectRenderer and UIDepth.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Mirova
{

class UIEffectRenderer;

class UIEffectDepth final : public Engine::Component
{
    MIROVA_COMPONENT(UIEffectDepth)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Collects the renderers again, reads baseDepth from the canvas around, then AutoSorting().
    void Refresh();
    void ManualDepth(int depth);
    void AutoSorting();

    int GetManualDepth() const { return m_ManualDepth; }
    int GetBaseDepth() const { return baseDepth; }

protected:
    void Awake() override { CollectRenderers(); }
    void Start() override { Refresh(); }

private:
    // Each renderer's order as the effect template gave it. Sorting always starts from these:
    // the orders it writes are absolute, and sorting those again (at the next depth change)
    // would lift the renderers meant to stay below the canvas above it.
    struct Entry
    {
        Engine::Ref<UIEffectRenderer> renderer;
        int authoredOrder = 0;
    };
    void CollectRenderers();

    int m_ManualDepth = 0;
    std::vector<Entry> renderers;
    int baseDepth = 0;
    bool m_Collected = false;
};

}  // namespace Mirova
