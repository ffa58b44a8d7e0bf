/*
 * Treats the world's time scale as the live game speed: reads come from it, and the visited
 * gameSpeed field reaches it through Awake.
 */
#include "platform/framework/BaseComponent.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/World.h"

namespace Framework
{

void BaseComponent::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("resourceMode", m_ResourceMode);
    v.Field("editorLanguage", m_EditorLanguage);
    v.Field("gameSpeed", m_GameSpeed);
}

void BaseComponent::Awake()
{
    FrameworkComponent::Awake();
    SetGameSpeed(m_GameSpeed);
}

float BaseComponent::GetGameSpeed() const { return GetWorld().GetTime().timeScale; }

void BaseComponent::SetGameSpeed(float speed)
{
    if (speed < 0)
        speed = 0;
    float current = GetWorld().GetTime().timeScale;
    // Pausing twice keeps the first speed: 2, then 0, then 0 again still resumes at 2, because the
    // second call sees current 0.
    if (speed == 0 && current > 0)
        m_SpeedBeforePause = current;
    m_GameSpeed = speed;
    GetWorld().GetTime().timeScale = speed;
}

}  // namespace Framework
