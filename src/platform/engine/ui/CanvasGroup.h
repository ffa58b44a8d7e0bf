// Group state for a UI subtree: alpha multiplies down the tree, interactable and
// blocksRaycasts combine with AND; a group with ignoreParentGroups starts afresh. Disabled
// groups count for nothing. Tweens fade a group through IAlphaTarget:
//   Tweens::Fade(*group, 0, 0.3f);
// Depends on Component and TweenTargets.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TweenTargets.h"

namespace Engine
{

class CanvasGroup final : public Component, public IAlphaTarget
{
    MIROVA_COMPONENT(CanvasGroup)

public:
    void VisitFields(FieldVisitor& v) override;

    float GetAlpha() const override { return m_Alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) override;
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // The combined state of the groups at and above `object`.
    static float GetEffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
