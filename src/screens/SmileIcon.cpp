/*
 * Moves a pooled icon along a timed flight from Fly to ReturnToPool. Fly stores the path and hides
 * the icon; Update then steps through waiting, hopping and moving, carrying surplus time from one
 * phase to the next, so one frame can pass through several. OnInit has to run first, since it
 * records the image and the alpha that SetShown restores.
 */
#include "screens/SmileIcon.h"

#include "platform/engine/Ease.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void SmileIcon::OnInit(PrefabPoolManager& manager)
{
    ActivatablePoolPrefabBase::OnInit(manager);
    m_Image.Reset(GetSceneObject().GetComponent<Engine::Image>());
    if (Engine::Image* image = m_Image.Get())
        m_ShownAlpha = image->GetAlpha();
}

void SmileIcon::OnDeSpawn(PrefabPoolManager& manager)
{
    // An icon can be taken back in mid-flight; going Idle stops Update's work, and the alpha is
    // restored because Fly may have hidden it.
    m_Phase = Phase::Idle;
    SetShown(true);
    ActivatablePoolPrefabBase::OnDeSpawn(manager);
}

void SmileIcon::SetShown(bool shown)
{
    // Only the alpha changes, so the object stays active and Update keeps counting the delay.
    if (Engine::Image* image = m_Image.Get())
        image->SetAlpha(shown ? m_ShownAlpha : 0.0f);
}

void SmileIcon::Fly(Engine::Vector3 from, Engine::Vector3 hopTarget, float hopHeight, Engine::Vector3 to,
                    float delay, float size)
{
    m_From = from;
    m_HopTarget = hopTarget;
    m_HopHeight = hopHeight;
    m_To = to;
    m_Delay = delay;
    m_Size = size;
    m_Time = 0;
    m_Phase = Phase::Waiting;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(from);
    transform.SetLocalScale(Engine::Vector3::One());
    SetShown(false);
}

void SmileIcon::Update()
{
    if (m_Phase == Phase::Idle)
        return;
    m_Time += GetWorld().GetTime().deltaTime;
    Engine::Transform& transform = GetTransform();
    if (m_Phase == Phase::Waiting)
    {
        if (m_Time < m_Delay)
            return;
        // Keeps the overshoot: with a delay of 0.2 and a time of 0.25, the hop starts 0.05 s in.
        m_Time -= m_Delay;
        m_Phase = Phase::Hopping;
        SetShown(true);
    }
    if (m_Phase == Phase::Hopping)
    {
        const float t = Engine::Mathf::Clamp01(m_Time / HopDuration);
        const float p = Engine::EvaluateEase(Engine::Ease::OutCubic, t);
        Engine::Vector3 position = Engine::Vector3::Lerp(m_From, m_HopTarget, p);
        // 4p(1-p) is 0 at both ends and 1 at p = 0.5, so the arc adds the full hop height halfway
        // and lands exactly on the hop target.
        position.y += m_HopHeight * 4.0f * p * (1.0f - p);
        transform.SetPosition(position);
        const float scale = 1.0f + (m_Size - 1.0f) * Engine::EvaluateEase(Engine::Ease::OutQuad, t);
        transform.SetLocalScale({scale, scale, 1.0f});
        if (t < 1.0f)
            return;
        m_Time -= HopDuration;
        m_Phase = Phase::Moving;
    }
    const float t = Engine::Mathf::Clamp01(m_Time / MoveDuration);
    const float p = Engine::EvaluateEase(Engine::Ease::InCubic, t);
    transform.SetPosition(Engine::Vector3::Lerp(m_HopTarget, m_To, p));
    // Shrinks as it closes in: it sinks into what it scores (the level end's counting total)
    // instead of covering it.
    const float scale = m_Size * (1.0f - p);
    transform.SetLocalScale({scale, scale, 1.0f});
    if (t >= 1.0f)
        ReturnToPool();
}

}  // namespace Mirova
