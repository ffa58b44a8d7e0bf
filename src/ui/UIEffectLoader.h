// UIEffectLoader: a placeholder in a form template that loads the particle effect
// `EffectAssetId` beneath itself when it wakes, moves it to the effects layer and sorts it
// against the form's canvases (UIEffectDepth). Depends on UIEffectDepth and UIExtension's
// synchronous loads by asset id.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class UIEffectDepth;

class UIEffectLoader final : public Engine::Component
{
    MIROVA_COMPONENT(UIEffectLoader)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Once: does nothing after a success. A missing template leaves Loaded false (logged).
    void LoadEffect();

    int EffectAssetId = 0;
    int m_ManualDepth = 0;
    Engine::SceneObject* GetEffectTrans() const { return m_EffectTrans.Get(); }
    UIEffectDepth* GetEffectDepth() const { return m_EffectDepth.Get(); }
    bool Loaded() const { return m_Loaded; }

protected:
    void Awake() override { LoadEffect(); }

private:
    Engine::Ref<Engine::SceneObject> m_EffectTrans;
    Engine::Ref<UIEffectDepth> m_EffectDepth;
    bool m_Loaded = false;
};

}  // namespace Mirova
