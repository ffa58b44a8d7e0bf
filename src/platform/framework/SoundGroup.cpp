/*
 * Shares a fixed set of agents among the sounds of one group. PlaySound lets ChooseAgent find a
 * free or replaceable agent and starts the sound on it. Agents read mute and volume from the
 * group, so the setters tell them to send their volume again.
 */
#include "platform/framework/SoundGroup.h"

#include <algorithm>

namespace Framework
{

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       int agentCount)
    : m_Name(std::move(name)),
      m_AvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority),
      m_Mute(mute),
      m_Volume(std::clamp(volume, 0.0f, 1.0f))
{
    // Agents refer back to this object, so the group must not move while they exist.
    for (int i = 0; i < agentCount; ++i)
        m_Agents.push_back(std::make_unique<SoundAgent>(*this));
}

int SoundGroup::GetPlayingSoundCount() const
{
    return static_cast<int>(
        std::count_if(m_Agents.begin(), m_Agents.end(), [](const auto& agent) { return !agent->IsFree(); }));
}

void SoundGroup::SetMute(bool mute)
{
    m_Mute = mute;
    RefreshVolumes();
}

void SoundGroup::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

void SoundGroup::RefreshVolumes()
{
    for (auto& agent : m_Agents)
        agent->RefreshVolume();
}

// Prefers a free agent, then one that is fading to a stop, then the lowest priority that may be
// replaced, the oldest first among equals. For a request of priority 4 against priorities 5, 3 and
// 3 with play orders 1, 7 and 6, the third agent is chosen.
SoundAgent* SoundGroup::ChooseAgent(int priority) const
{
    SoundAgent* stopping = nullptr;
    SoundAgent* lowest = nullptr;
    for (const auto& agent : m_Agents)
    {
        if (agent->IsFree())
            return agent.get();
        if (agent->IsStopping())
        {
            // Only remembered for now, because a free agent may still follow in the list.
            if (!stopping)
                stopping = agent.get();
            continue;
        }
        const bool below = agent->GetPriority() < priority ||
                           (agent->GetPriority() == priority && !m_AvoidBeingReplacedBySamePriority);
        if (!below)
            continue;
        if (!lowest || agent->GetPriority() < lowest->GetPriority() ||
            (agent->GetPriority() == lowest->GetPriority() && agent->GetPlayOrder() < lowest->GetPlayOrder()))
            lowest = agent.get();
    }
    return stopping ? stopping : lowest;
}

SoundAgent* SoundGroup::PlaySound(int serialId, const std::string& soundAssetName,
                                  std::shared_ptr<Engine::Asset> asset, const PlaySoundParams& params,
                                  EntityLogic* bindingEntity, PlaySoundErrorCode& error,
                                  std::string& errorMessage)
{
    SoundAgent* agent = ChooseAgent(params.Priority);
    if (!agent)
    {
        error = PlaySoundErrorCode::IgnoredDueToLowPriority;
        errorMessage = "Sound group '" + m_Name + "' has no agent free for priority " +
                       std::to_string(params.Priority) + ".";
        return nullptr;
    }
    // The count rises even when Play fails. That leaves a gap, but only the order of the numbers
    // matters.
    if (!agent->Play(serialId, ++m_PlayCount, soundAssetName, std::move(asset), params, bindingEntity, error,
                     errorMessage))
        return nullptr;
    return agent;
}

SoundAgent* SoundGroup::FindSoundAgent(int serialId) const
{
    // Free agents carry id 0, so a search for 0 would return one of them as if it were playing.
    if (serialId == 0)
        return nullptr;
    for (const auto& agent : m_Agents)
        if (agent->GetSerialId() == serialId)
            return agent.get();
    return nullptr;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds)
{
    for (auto& agent : m_Agents)
        agent->Stop(fadeOutSeconds);
}

void SoundGroup::ResetAll()
{
    for (auto& agent : m_Agents)
        agent->Reset();
}

void SoundGroup::Update(float realDeltaSeconds)
{
    for (auto& agent : m_Agents)
        agent->Update(realDeltaSeconds);
}

}  // namespace Framework
