// UIDepth: puts a UI element (as its own overriding canvas) or, with isUI off, the effect
// renderers under it at `order` above the nearest canvas around it. Runs when it starts and
// whenever its form's depth changes. Depends on Canvas and UIEffectRenderer.
#pragma once

#include "platform/engine/Component.h"

namespace Engine
{
class Canvas;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class UIDepth final : public Engine::Component
{
    MIROVA_COMPONENT(UIDepth)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    void Refresh();
    bool IsRefreshed() const { return isRefresh; }

    // The nearest canvas on the object's parent or above (not on the object itself); null when none.
    static Engine::Canvas* FindParentCanvas(const Engine::SceneObject& object);

    int order = 0;
    bool isUI = true;

protected:
    void Start() override { Refresh(); }

private:
    bool isRefresh = false;
};

}  // namespace Mirova
