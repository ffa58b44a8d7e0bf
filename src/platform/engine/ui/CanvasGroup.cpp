/*
 * Combines the settings of the canvas groups at and above an object. The three static queries
 * share one upward walk and differ only in what they gather: alpha needs the product of the groups
 * reached, while the two flags can stop at the first false. With no live group the answers are 1
 * and true.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"

namespace Engine
{
namespace
{
// Calls `visit` on each live group from `object` upwards, stopping after one that ignores its
// parents or when `visit` answers false.
template <class F>
void ForEachGroupUp(const SceneObject& object, F&& visit)
{
    for (const SceneObject* o = &object; o; o = o->GetParent())
        for (const auto& c : o->GetComponents())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->IsActiveAndEnabled())
            {
                // The group is visited before its ignore flag is tested, so its own state still
                // counts and only what comes after it is left out.
                if (!visit(*group) || group->GetIgnoreParentGroups())
                    return;
            }
}
}  // namespace

void CanvasGroup::VisitFields(FieldVisitor& v)
{
    v.Field("alpha", m_Alpha);
    v.Field("interactable", m_Interactable);
    v.Field("blocksRaycasts", m_BlocksRaycasts);
    v.Field("ignoreParentGroups", m_IgnoreParentGroups);
    // The visitor may have written the member directly, past the clamp in SetAlpha.
    m_Alpha = Mathf::Clamp01(m_Alpha);
}

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::GetEffectiveAlpha(const SceneObject& object)
{
    float alpha = 1;
    ForEachGroupUp(object,
                   [&](const CanvasGroup& g)
                   {
                       // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 if the lower one
                       // ignores its parents.
                       alpha *= g.m_Alpha;
                       return true;
                   });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    // The assignment is also the answer to the walk: false ends it, so no group higher up can set
    // `allowed` back to true.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.m_Interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object)
{
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.m_BlocksRaycasts; });
    return allowed;
}

}  // namespace Engine
