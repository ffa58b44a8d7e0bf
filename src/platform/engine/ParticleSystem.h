// A particle effect's clock: it plays for `duration` seconds (again and again when `loop`),
// emitting `burstCount` particles when it starts. Nothing is simulated or drawn here; renderers
// read IsPlaying(), GetTime(), GetParticleCount() and the start values.
//
// Play/Stop/Clear act on this system and, by default, on every system below its object (as an
// effect made of several systems is started as one). A system with playOnAwake starts afresh
// whenever its object becomes active; deactivating an object stops and clears its systems.
//
// Template fields: "duration" (s, default 1), "loop" (bool), "playOnAwake" (bool, default
// true), "burstCount" (int), "startColor" ([r, g, b, a] in 0..1), "startSize" (float).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

class ParticleSystem final : public Component
{
    MIROVA_COMPONENT(ParticleSystem)

public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    int burstCount = 10;
    Color startColor = Color::White();
    float startSize = 1;

    void VisitFields(FieldVisitor& v) override;

    // Starts playing from time 0 (a system already playing goes on where it is).
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out stay until Clear.
    void Stop(bool withChildren = true);
    // Removes the particles, stops and rewinds: Clear then Play starts the effect afresh.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return m_Playing; }
    // Seconds since the system started (wrapped by `duration` when looping).
    float GetTime() const { return m_Time; }
    int GetParticleCount() const { return m_ParticleCount; }
    // How many times it started playing (Play on a stopped system, or a play on awake).
    int GetPlayCount() const { return m_PlayCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& call);
    void PlaySelf();
    void StopSelf() { m_Playing = false; }
    void ClearSelf();

    bool m_Playing = false;
    float m_Time = 0;
    int m_ParticleCount = 0;
    int m_PlayCount = 0;
};

}  // namespace Engine
