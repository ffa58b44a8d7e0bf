// LightBallEffect: the pooled light ball of the super-star reward, flying from the model's head
// to the player's score bar. Hidden in its pool, shown while handed out
// (ActivatablePoolPrefabBase). A flight runs on the ball's own update: it waits hidden, jumps to
// the target in one linear arc, calls its arrival action and goes back to its pool. Depends on the
// UI widgets and the pool manager.
#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "resources/ActivatablePoolPrefabBase.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class LightBallEffect final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(LightBallEffect)

public:
    static constexpr float JumpDuration = 0.5f;

    void OnInit(PrefabPoolManager& manager) override;
    void OnDeSpawn(PrefabPoolManager& manager) override;

    // At `from` (world point), hidden for `delay` s; then over JumpDuration to `to` in one arc
    // `height` high (linear; a negative height dips); then `onArrive` and back to the pool.
    void Fly(Engine::Vector3 from, Engine::Vector3 to, float height, float delay,
             std::function<void()> onArrive);
    bool IsFlying() const { return m_Flying; }

protected:
    void Update() override;

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::Image> m_Image;
    float m_ShownAlpha = 1;
    bool m_Flying = false;
    float m_Time = 0;
    float m_Delay = 0;
    float m_Height = 0;
    Engine::Vector3 m_From;
    Engine::Vector3 m_To;
    std::function<void()> m_OnArrive;
};

}  // namespace Mirova
