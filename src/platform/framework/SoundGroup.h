// A named set of sound agents ("Music", "Sound", "UISound") with a shared mute flag and
// volume. A new sound takes a free agent, else one fading out to a stop, else the agent of
// the lowest priority below its own (or equal to it, unless the group avoids that).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/SoundAgent.h"

namespace Framework
{

class SoundGroup
{
public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
               int agentCount);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& GetName() const { return m_Name; }
    int GetSoundAgentCount() const { return static_cast<int>(m_Agents.size()); }
    const std::vector<std::unique_ptr<SoundAgent>>& GetSoundAgents() const { return m_Agents; }
    // Agents playing a sound (paused and fading ones included).
    int GetPlayingSoundCount() const;

    bool GetAvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { m_AvoidBeingReplacedBySamePriority = avoid; }
    // Both apply to the sounds already playing.
    bool GetMute() const { return m_Mute; }
    void SetMute(bool mute);
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to 0..1

    // Plays on the agent chosen by the rule above; null with `error` set when none may be taken
    // or the agent cannot play. The caller keeps `asset` on failure.
    SoundAgent* PlaySound(int serialId, const std::string& soundAssetName,
                          std::shared_ptr<Engine::Asset> asset, const PlaySoundParams& params,
                          EntityLogic* bindingEntity, PlaySoundErrorCode& error, std::string& errorMessage);
    // The agent playing the serial id, or null.
    SoundAgent* FindSoundAgent(int serialId) const;
    void StopAllLoadedSounds(float fadeOutSeconds);
    // Stops every agent now; when the service shuts down.
    void ResetAll();

    void Update(float realDeltaSeconds);

private:
    SoundAgent* ChooseAgent(int priority) const;
    void RefreshVolumes();

    std::string m_Name;
    bool m_AvoidBeingReplacedBySamePriority;
    bool m_Mute;
    float m_Volume;
    long long m_PlayCount = 0;
    std::vector<std::unique_ptr<SoundAgent>> m_Agents;
};

}  // namespace Framework
