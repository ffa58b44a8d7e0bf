// UIEffectLoader: loading, layering and first sorting of the effect.
#include "ui/UIEffectLoader.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "shell/Constant.h"
#include "ui/UIEffectDepth.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void UIEffectLoader::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("EffectAssetId", EffectAssetId);
    v.Field("m_ManualDepth", m_ManualDepth);
}

void UIEffectLoader::LoadEffect()
{
    if (m_Loaded)
        return;
    Engine::SceneObject* effect = UIExtension::InstantiateSync(EffectAssetId, GetSceneObject());
    if (!effect)
        return;
    m_EffectTrans.Reset(effect);
    m_Loaded = true;
    if (const int fxLayer = Constant::Layer::FXLayerId(); fxLayer >= 0)
        effect->SetLayerRecursively(fxLayer);
    auto* depth = effect->AddComponent<UIEffectDepth>();
    m_EffectDepth.Reset(depth);
    // Its own start sorts it again against the canvas around it.
    depth->ManualDepth(m_ManualDepth);
}

}  // namespace Mirova
