// GuiGroupHelper: the game's helper of one UI group, on the group's root object. It gives the
// root a canvas drawn at the group's depth × DepthFactor, so every group draws above the groups
// of lower depth whatever its forms do inside. Depends on the framework's UI group and the
// engine's Canvas and RectTransform.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/framework/UIGroup.h"

namespace Engine
{
class Canvas;
}

namespace Framework
{
class UIComponent;
}

namespace Mirova
{

class GuiGroupHelper final : public Engine::Component, public Framework::IUIGroupHelper
{
    MIROVA_COMPONENT(GuiGroupHelper)

public:
    static constexpr int DepthFactor = 10000;

    // Puts a helper on the root of every group the service has now and hands it the group's
    // depth; a root that has one already keeps it.
    static void InstallOnAllGroups(Framework::UIComponent& ui);

    // Called by the group when its depth changes.
    void SetDepth(int depth) override;
    int GetDepth() const { return m_Depth; }
    Engine::Canvas* GetCachedCanvas() const { return m_CachedCanvas.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyDepth();

    int m_Depth = 0;
    Engine::Ref<Engine::Canvas> m_CachedCanvas;
    // The group that calls this helper; told to forget it when the helper goes first.
    Framework::UIGroup* m_Group = nullptr;
};

}  // namespace Mirova
