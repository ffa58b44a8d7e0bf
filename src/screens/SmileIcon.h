// SmileIcon: the pooled score icon that flies to a score bar when a station is scored. Hidden in
// its pool, shown while handed out (ActivatablePoolPrefabBase). A flight runs on the icon's own
// update, allocation-free: it waits hidden, hops to a point beside its start while growing to its
// size, flies on to the target shrinking into it and goes back to its pool. Depends on the UI widgets, the
// eases and the pool manager.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "resources/ActivatablePoolPrefabBase.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class SmileIcon final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(SmileIcon)

public:
    static constexpr float HopDuration = 0.5f;
    static constexpr float MoveDuration = 0.6f;

    void OnInit(PrefabPoolManager& manager) override;
    void OnDeSpawn(PrefabPoolManager& manager) override;

    // From `from` (world point), hidden for `delay` s; then, over HopDuration, to `hopTarget` in
    // one arc `hopHeight` high (out-cubic) while the scale goes from 1 to (size, size, 1); then
    // over MoveDuration to `to` (in-cubic), the scale falling to 0 with the distance left; then
    // back to the pool. Game time.
    void Fly(Engine::Vector3 from, Engine::Vector3 hopTarget, float hopHeight, Engine::Vector3 to,
             float delay, float size);
    bool IsFlying() const { return m_Phase != Phase::Idle; }

protected:
    void Update() override;

private:
    enum class Phase
    {
        Idle,
        Waiting,
        Hopping,
        Moving,
    };

    void SetShown(bool shown);

    Engine::Ref<Engine::Image> m_Image;
    float m_ShownAlpha = 1;
    Phase m_Phase = Phase::Idle;
    float m_Time = 0;
    float m_Delay = 0;
    float m_Size = 1;
    float m_HopHeight = 0;
    Engine::Vector3 m_From;
    Engine::Vector3 m_HopTarget;
    Engine::Vector3 m_To;
};

}  // namespace Mirova
