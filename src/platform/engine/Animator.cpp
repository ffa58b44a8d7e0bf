/*
 * Works out which state a figure plays and for how long. A cross-faded state wins; otherwise the
 * controller's rule is looked up by name in a process-wide table at each query, so a newly
 * registered rule also reaches existing animators. Parameter changes and triggers end the
 * cross-fade, and Update then restarts or advances the state's time.
 */
#include "platform/engine/Animator.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
std::map<std::string, Animator::StateRule>& Controllers()
{
    static std::map<std::string, Animator::StateRule> controllers;
    return controllers;
}
}  // namespace

void Animator::RegisterController(const std::string& name, StateRule rule)
{
    Controllers()[name] = std::move(rule);
}

bool Animator::HasController(const std::string& name)
{
    return Controllers().count(name) > 0;
}

void Animator::VisitFields(FieldVisitor& v)
{
    v.Field("controller", m_Controller);
    v.Field("speed", m_Speed);
}

void Animator::SetInteger(const std::string& name, int value)
{
    auto [it, added] = m_Integers.try_emplace(name, value);
    // Repeating a value leaves a running cross-fade alone, but the first set ends it even for 0,
    // which GetInteger already answered.
    if (!added && it->second == value)
        return;
    it->second = value;
    EndCrossFade();
}

int Animator::GetInteger(const std::string& name) const
{
    auto it = m_Integers.find(name);
    return it == m_Integers.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& name)
{
    m_PendingTriggers.insert(name);
    ++m_TriggerCounts[name];
    EndCrossFade();
}

int Animator::GetTriggerCount(const std::string& name) const
{
    auto it = m_TriggerCounts.find(name);
    return it == m_TriggerCounts.end() ? 0 : it->second;
}

void Animator::CrossFade(const std::string& stateName, float seconds)
{
    m_CrossFadeState = stateName;
    m_CrossFadeSeconds = std::max(seconds, 0.0f);
    m_CrossFadeElapsed = 0;
}

std::string_view Animator::GetCurrentStateName() const
{
    if (!m_CrossFadeState.empty())
        return m_CrossFadeState;
    auto it = Controllers().find(m_Controller);
    return it == Controllers().end() || !it->second ? std::string_view() : it->second(*this);
}

float Animator::GetTransitionProgress() const
{
    // Also keeps a zero duration out of the division; 0.2 s into a 0.5 s fade answers 0.4.
    if (m_CrossFadeState.empty() || m_CrossFadeSeconds <= 0)
        return 1;
    return std::min(m_CrossFadeElapsed / m_CrossFadeSeconds, 1.0f);
}

void Animator::Update()
{
    const float step = GetWorld().GetTime().deltaTime * m_Speed;
    // Noted before the clear, because a trigger restarts the time even when the state's name stays
    // the same.
    const bool triggered = !m_PendingTriggers.empty();
    m_PendingTriggers.clear();
    const std::string_view state = GetCurrentStateName();
    if (triggered || state != m_LastState)
    {
        m_LastState.assign(state);
        m_StateTime = 0;
    }
    else
    {
        m_StateTime += step;
    }
    if (!m_CrossFadeState.empty())
        m_CrossFadeElapsed += step;
}

}  // namespace Engine
