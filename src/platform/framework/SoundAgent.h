// One voice slot of a sound group: the sound it plays (serial id, asset, parameters), the
// backend voice behind it and the fades that lead into play, pause and stop. Effective
// volume = volume in group x group volume x fade; 0 while the group or the sound is muted.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Object.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/PlaySoundParams.h"

namespace Engine
{
class Asset;
}

namespace Framework
{

class SoundGroup;

class SoundAgent
{
public:
    explicit SoundAgent(SoundGroup& group) : m_Group(group) {}
    ~SoundAgent();
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    SoundGroup& GetSoundGroup() const { return m_Group; }
    // 0 while the agent is free.
    int GetSerialId() const { return m_SerialId; }
    bool IsFree() const { return m_SerialId == 0; }
    const std::string& GetSoundAssetName() const { return m_SoundAssetName; }
    const PlaySoundParams& GetParams() const { return m_Params; }
    int GetPriority() const { return m_Params.Priority; }
    // Order of the plays in the group; the oldest of equal candidates is replaced first.
    long long GetPlayOrder() const { return m_PlayOrder; }
    Engine::AudioVoiceId GetVoiceId() const { return m_Voice; }
    bool IsPaused() const { return m_Paused; }
    // Fading out towards a stop: the agent is about to be free.
    bool IsStopping() const { return m_AfterFade == AfterFade::Stop; }
    EntityLogic* GetBindingEntity() const { return m_BindingEntity.Get(); }
    float GetEffectiveVolume() const;

    // Starts the clip of `asset` on a backend voice, ending the agent's current sound first.
    // False with `error` set when the backend cannot use the asset or has no voice.
    bool Play(int serialId, long long playOrder, const std::string& soundAssetName,
              std::shared_ptr<Engine::Asset> asset, const PlaySoundParams& params, EntityLogic* bindingEntity,
              PlaySoundErrorCode& error, std::string& errorMessage);
    // A fade of 0 (or less) acts at once.
    void Stop(float fadeOutSeconds);
    void Pause(float fadeOutSeconds);
    void Resume(float fadeInSeconds);
    // Sends the effective volume to the voice; after a group's mute or volume changed.
    void RefreshVolume();
    // Advances the fade by real seconds; frees the agent once its voice ended or its bound
    // entity is gone.
    void Update(float realDeltaSeconds);
    // Stops the voice now, gives the asset back and frees the agent.
    void Reset();

private:
    enum class AfterFade
    {
        None,
        Pause,
        Stop,
    };
    // Fades from the current level; with no time left the fade and what follows it happen now.
    void StartFade(float target, float seconds, AfterFade after);
    void FinishFade();

    SoundGroup& m_Group;
    int m_SerialId = 0;
    long long m_PlayOrder = 0;
    std::string m_SoundAssetName;
    std::shared_ptr<Engine::Asset> m_Asset;
    PlaySoundParams m_Params;
    Engine::AudioVoiceId m_Voice = 0;
    bool m_Paused = false;
    bool m_HasBinding = false;
    Engine::Ref<EntityLogic> m_BindingEntity;
    // The fade runs linearly from m_FadeFrom to m_FadeTarget over m_FadeDuration real seconds;
    // a duration of 0 means no fade is running.
    float m_Fade = 1;
    float m_FadeFrom = 1;
    float m_FadeTarget = 1;
    float m_FadeDuration = 0;
    float m_FadeElapsed = 0;
    AfterFade m_AfterFade = AfterFade::None;
};

}  // namespace Framework
