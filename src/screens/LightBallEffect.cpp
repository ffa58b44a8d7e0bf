/*
 * Moves a pooled image along an arc and reports its arrival. Fly stores the flight and hides the
 * ball; Update then counts the delay, moves it and finally returns it to the pool. OnInit must
 * have run first, since hiding and showing rely on the image and alpha it keeps.
 */
#include "screens/LightBallEffect.h"

#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void LightBallEffect::OnInit(PrefabPoolManager& manager)
{
    ActivatablePoolPrefabBase::OnInit(manager);
    m_Image.Reset(GetSceneObject().GetComponent<Engine::Image>());
    if (Engine::Image* image = m_Image.Get())
        m_ShownAlpha = image->GetAlpha();
}

void LightBallEffect::OnDeSpawn(PrefabPoolManager& manager)
{
    m_Flying = false;
    // Drops the arrival action, so a ball taken back in mid-flight never runs it.
    m_OnArrive = nullptr;
    // Gives the next user a visible ball even if this flight ended during its delay.
    SetShown(true);
    ActivatablePoolPrefabBase::OnDeSpawn(manager);
}

void LightBallEffect::SetShown(bool shown)
{
    if (Engine::Image* image = m_Image.Get())
        image->SetAlpha(shown ? m_ShownAlpha : 0.0f);
}

void LightBallEffect::Fly(Engine::Vector3 from, Engine::Vector3 to, float height, float delay,
                          std::function<void()> onArrive)
{
    m_From = from;
    m_To = to;
    m_Height = height;
    m_Delay = delay;
    m_Time = 0;
    m_OnArrive = std::move(onArrive);
    m_Flying = true;
    GetTransform().SetPosition(from);
    SetShown(false);
}

void LightBallEffect::Update()
{
    if (!m_Flying)
        return;
    m_Time += GetWorld().GetTime().deltaTime;
    if (m_Time < m_Delay)
        return;
    SetShown(true);
    const float t = Engine::Mathf::Clamp01((m_Time - m_Delay) / JumpDuration);
    Engine::Vector3 position = Engine::Vector3::Lerp(m_From, m_To, t);
    // The parabola is 0 at both ends and full at the middle: t = 0.5 gives 4 * 0.5 * 0.5 = 1 times
    // the height.
    position.y += m_Height * 4.0f * t * (1.0f - t);
    GetTransform().SetPosition(position);
    if (t < 1.0f)
        return;
    // The action may start more flights; it runs once, after this flight is over.
    std::function<void()> arrive = std::move(m_OnArrive);
    m_Flying = false;
    if (arrive)
        arrive();
    ReturnToPool();
}

}  // namespace Mirova
