/*
 * Keeps the play state, clock and particle count of a particle system. Play, Stop and Clear go
 * through ForEach, which hands either this system alone or a collected list of systems to the
 * matching Self method, while OnEnable and OnDisable touch only their own system. Update then
 * advances the clock until the run wraps or ends.
 */
#include "platform/engine/ParticleSystem.h"

#include <cmath>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{

void ParticleSystem::VisitFields(FieldVisitor& v)
{
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
    v.Field("burstCount", burstCount);
    v.Field("startColor", startColor);
    v.Field("startSize", startSize);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& call)
{
    if (!withChildren)
    {
        call(*this);
        return;
    }
    std::vector<ParticleSystem*> systems;
    GetSceneObject().GetComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems)
        call(*system);
}

void ParticleSystem::PlaySelf()
{
    // Without this return, Play on a running system would rewind it and count another start.
    if (m_Playing)
        return;
    m_Playing = true;
    m_Time = 0;
    m_ParticleCount = burstCount > 0 ? burstCount : 0;
    ++m_PlayCount;
}

void ParticleSystem::ClearSelf()
{
    m_Playing = false;
    m_Time = 0;
    m_ParticleCount = 0;
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.StopSelf(); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake)
        PlaySelf();
}

void ParticleSystem::OnDisable()
{
    ClearSelf();
}

void ParticleSystem::Update()
{
    if (!m_Playing)
        return;
    m_Time += GetWorld().GetTime().deltaTime;
    if (m_Time < duration)
        return;
    // With duration 2, a clock at 2.5 wraps to 0.5, so the overshoot carries into the next loop.
    // The duration test keeps a zero out of fmod: a looping system of zero length ends below
    // instead.
    if (loop && duration > 0)
    {
        m_Time = std::fmod(m_Time, duration);
        m_ParticleCount = burstCount > 0 ? burstCount : 0;
    }
    else
    {
        m_Time = duration;
        m_Playing = false;
        m_ParticleCount = 0;
    }
}

}  // namespace Engine
