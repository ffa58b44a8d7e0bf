// GuiGroupHelper: the group root's canvas and its sorting order.
#include "ui/GuiGroupHelper.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/UIComponent.h"

namespace Mirova
{

void GuiGroupHelper::InstallOnAllGroups(Framework::UIComponent& ui)
{
    for (Framework::UIGroup* group : ui.GetAllUIGroups())
    {
        Engine::SceneObject* root = group->GetRoot();
        if (!root)
            continue;
        auto* helper = root->GetComponent<GuiGroupHelper>();
        if (!helper)
            helper = root->AddComponent<GuiGroupHelper>();
        helper->m_Group = group;
        group->SetHelper(helper);
        helper->SetDepth(group->GetDepth());
    }
}

void GuiGroupHelper::Awake()
{
    Engine::SceneObject& root = GetSceneObject();
    auto* canvas = root.GetComponent<Engine::Canvas>();
    if (!canvas)
        canvas = root.AddComponent<Engine::Canvas>();
    m_CachedCanvas.Reset(canvas);
    // The world's raycaster hit-tests every canvas; no hit-test component is needed here.
}

void GuiGroupHelper::Start()
{
    ApplyDepth();
    Engine::RectTransform::Require(GetSceneObject()).StretchToParent();
}

void GuiGroupHelper::SetDepth(int depth)
{
    m_Depth = depth;
    ApplyDepth();
}

void GuiGroupHelper::ApplyDepth()
{
    if (Engine::Canvas* canvas = m_CachedCanvas.Get())
    {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(m_Depth * DepthFactor);
    }
}

void GuiGroupHelper::OnDestroy()
{
    // The group is owned by the UI service; it is still alive only while that service is
    // registered (its groups are freed after its own OnDestroy).
    auto* ui = Framework::FrameworkComponent::Get<Framework::UIComponent>();
    if (ui && m_Group)
    {
        auto groups = ui->GetAllUIGroups();
        if (std::find(groups.begin(), groups.end(), m_Group) != groups.end())
            m_Group->SetHelper(nullptr);
    }
    m_Group = nullptr;
}

}  // namespace Mirova
