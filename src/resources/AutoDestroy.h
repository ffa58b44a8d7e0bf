// AutoDestroy: removes its object `delayTime` seconds (game time) after it starts, at once or,
// with `fadout`, after fading the alpha of the mesh's vertex colours from 1 to 0 over one more
// second. Removing returns a pooled object (one with a PoolPrefabBase) to its pool with the
// clock reset, and destroys any other. Template: {"type": "AutoDestroy", "delayTime": 1.0,
// "fadout": true}. Depends on the engine's MeshFilter and the pool manager.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Engine
{
class MeshFilter;
}

namespace Mirova
{

class PoolPrefabBase;

class AutoDestroy final : public Engine::Component
{
    MIROVA_COMPONENT(AutoDestroy)

public:
    static constexpr float kFadeDuration = 1;

    void VisitFields(Engine::FieldVisitor& v) override;

    float delayTime = 0;
    bool fadout = false;
    float time = 0;
    std::vector<Engine::Color> mVertexColors;
    Engine::Ref<Engine::MeshFilter> mMeshFilter;
    Engine::Ref<PoolPrefabBase> prefabPool;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine Fade();
    void Remove();

    bool m_Fading = false;
    // The mesh's colours when the component started; a pooled object gets them back when it
    // returns, so its next life does not begin faded out.
    std::vector<Engine::Color> m_StartMeshColors;
    std::vector<Engine::Color> m_StartVertexColors;
};

}  // namespace Mirova
