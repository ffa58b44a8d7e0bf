/*
 * Lifts and fades an icon with a small state machine stepped by Update. Rise places it transparent
 * and sets it waiting; Update uses up the delay, then drives height and alpha from one clock until
 * the icon returns to its pool. Despawning sets it idle, so an early return also stops the motion.
 */
#include "screens/EmojiIcon.h"

#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void EmojiIcon::VisitFields(Engine::FieldVisitor& v)
{
    ActivatablePoolPrefabBase::VisitFields(v);
    v.Field("iconImage", iconImage);
}

void EmojiIcon::OnInit(PrefabPoolManager& manager)
{
    ActivatablePoolPrefabBase::OnInit(manager);
    if (!iconImage)
        iconImage.Reset(GetSceneObject().GetComponent<Engine::Image>());
}

void EmojiIcon::OnDeSpawn(PrefabPoolManager& manager)
{
    m_Phase = Phase::Idle;
    ActivatablePoolPrefabBase::OnDeSpawn(manager);
}

void EmojiIcon::SetAlpha(float alpha)
{
    if (Engine::Image* image = iconImage.Get())
        image->SetColor({1, 1, 1, alpha});
}

void EmojiIcon::Rise(Engine::Vector3 from, float rise, float delay)
{
    m_From = from;
    m_Rise = rise;
    m_Delay = delay;
    m_Time = 0;
    m_Phase = Phase::Waiting;
    GetTransform().SetPosition(from);
    SetAlpha(0);
}

void EmojiIcon::Update()
{
    if (m_Phase == Phase::Idle)
        return;
    m_Time += GetWorld().GetTime().deltaTime;
    if (m_Phase == Phase::Waiting)
    {
        if (m_Time < m_Delay)
            return;
        // Carries the overshoot into the rise: a delay of 0.20 s noticed at 0.21 s starts the rise
        // at 0.01 s, so icons with staggered delays keep their spacing at a low frame rate.
        m_Time -= m_Delay;
        m_Phase = Phase::Rising;
    }
    // The clamp holds the icon at full height while it fades out.
    const float rise =
        Engine::EvaluateEase(Engine::Ease::OutQuad, Engine::Mathf::Clamp01(m_Time / RiseDuration));
    GetTransform().SetPosition(m_From + Engine::Vector3(0, m_Rise * rise, 0));
    // Alpha reaches 1 at 0.5 s and holds until 1.0 s; at 1.25 s it is 0.5 and at 1.5 s it is 0,
    // when the icon goes back.
    if (m_Time < RiseDuration)
        SetAlpha(Engine::Mathf::Clamp01(m_Time / FadeDuration));
    else
        SetAlpha(1.0f - Engine::Mathf::Clamp01((m_Time - RiseDuration) / FadeDuration));
    if (m_Time >= RiseDuration + FadeDuration)
        ReturnToPool();
}

}  // namespace Mirova
