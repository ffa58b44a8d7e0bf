/*
 * Runs one sound at a time on a backend voice and moves its volume through fades. A nonzero serial
 * id marks the agent as busy. Stop, Pause and Resume work through StartFade, Update advances the
 * fade, and FinishFade carries out whatever was waiting for its end. Reset is the common way back
 * to the free state, whether a new sound takes over, a stop completes, the voice ends or the bound
 * entity disappears.
 */
#include "platform/framework/SoundAgent.h"

#include <algorithm>

#include "platform/engine/Asset.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SoundGroup.h"

namespace Framework
{

SoundAgent::~SoundAgent()
{
    Reset();
}

float SoundAgent::GetEffectiveVolume() const
{
    if (m_Group.GetMute() || m_Params.MuteInSoundGroup)
        return 0;
    // With 0.5 for the sound, 0.8 for the group and a fade that has reached 0.5, the voice gets
    // 0.2.
    return m_Params.VolumeInSoundGroup * m_Group.GetVolume() * m_Fade;
}

bool SoundAgent::Play(int serialId, long long playOrder, const std::string& soundAssetName,
                      std::shared_ptr<Engine::Asset> asset, const PlaySoundParams& params,
                      EntityLogic* bindingEntity, PlaySoundErrorCode& error, std::string& errorMessage)
{
    Engine::IAudioBackend& backend = Engine::Audio::GetBackend();
    // A clip from the resource tree plays from its file; anything else by its name.
    const auto* clipAsset = dynamic_cast<const Engine::AudioClipAsset*>(asset.get());
    const std::string clipPath = clipAsset                                 ? clipAsset->GetFilePath()
                                 : asset && !asset->GetName().empty() ? asset->GetName()
                                                                      : soundAssetName;
    const Engine::AudioClipId clip = backend.LoadClip(clipPath);
    if (!clip)
    {
        error = PlaySoundErrorCode::SetSoundAssetFailure;
        errorMessage = "Can not use '" + clipPath + "' as an audio clip.";
        return false;
    }
    // Taking over a busy agent: its sound ends only once the new clip is known to be usable.
    Reset();

    m_Params = params;
    m_Params.VolumeInSoundGroup = std::clamp(params.VolumeInSoundGroup, 0.0f, 1.0f);
    // Written as a negation so that NaN falls back to 1 along with zero and negative pitches.
    if (!(m_Params.Pitch > 0))
        m_Params.Pitch = 1;
    // Set before GetEffectiveVolume reads it below: a sound that fades in has to start silent, or
    // its first moment would be heard at full level.
    m_Fade = params.FadeInSeconds > 0 ? 0.0f : 1.0f;
    Engine::AudioVoiceParams voiceParams;
    voiceParams.volume = GetEffectiveVolume();
    voiceParams.loop = m_Params.Loop;
    voiceParams.pitch = m_Params.Pitch;
    voiceParams.startTime = std::max(m_Params.Time, 0.0f);
    const Engine::AudioVoiceId voice = backend.Play(clip, voiceParams);
    // The previous sound is already gone, so a refusal leaves the agent free; only the parameters
    // and the fade were touched since Reset.
    if (!voice)
    {
        m_Params = {};
        m_Fade = 1;
        error = PlaySoundErrorCode::NoVoiceAvailable;
        errorMessage = "No free audio voice for '" + clipPath + "'.";
        return false;
    }

    m_SerialId = serialId;
    m_PlayOrder = playOrder;
    m_SoundAssetName = soundAssetName;
    // The asset is kept only on success. After either failure above, giving it back is left to the
    // caller.
    m_Asset = std::move(asset);
    m_Voice = voice;
    m_Paused = false;
    // An empty reference alone cannot tell a sound that was never bound from one whose entity is
    // gone; Update needs the difference.
    m_HasBinding = bindingEntity != nullptr;
    m_BindingEntity.Reset(bindingEntity);
    m_AfterFade = AfterFade::None;
    m_FadeDuration = 0;
    if (params.FadeInSeconds > 0)
        StartFade(1, params.FadeInSeconds, AfterFade::None);
    return true;
}

void SoundAgent::Stop(float fadeOutSeconds)
{
    if (IsFree())
        return;
    // A paused voice is silent already: nothing to fade.
    StartFade(0, m_Paused ? 0 : fadeOutSeconds, AfterFade::Stop);
}

void SoundAgent::Pause(float fadeOutSeconds)
{
    // A fade already leading to a stop keeps its end, so a pause cannot keep a stopping sound
    // alive.
    if (IsFree() || m_Paused || m_AfterFade != AfterFade::None)
        return;
    StartFade(0, fadeOutSeconds, AfterFade::Pause);
}

void SoundAgent::Resume(float fadeInSeconds)
{
    if (IsFree() || IsStopping())
        return;
    if (m_Paused)
    {
        // The pause left the fade at 0, so the voice restarts silently and the fade below brings
        // it back.
        Engine::Audio::GetBackend().Resume(m_Voice);
        m_Paused = false;
    }
    // Also cancels a pause that is still fading out.
    StartFade(1, fadeInSeconds, AfterFade::None);
}

void SoundAgent::StartFade(float target, float seconds, AfterFade after)
{
    // Starting from the current level avoids a jump: resuming at 0.4 climbs from 0.4 to 1.
    m_FadeFrom = m_Fade;
    m_FadeTarget = target;
    m_FadeElapsed = 0;
    m_FadeDuration = seconds > 0 ? seconds : 0;
    m_AfterFade = after;
    if (m_FadeDuration == 0)
        FinishFade();
    else
        RefreshVolume();
}

void SoundAgent::FinishFade()
{
    m_Fade = m_FadeTarget;
    m_FadeDuration = 0;
    const AfterFade after = m_AfterFade;
    m_AfterFade = AfterFade::None;
    if (after == AfterFade::Stop)
    {
        Reset();
        return;
    }
    if (after == AfterFade::Pause)
    {
        Engine::Audio::GetBackend().Pause(m_Voice);
        m_Paused = true;
    }
    RefreshVolume();
}

void SoundAgent::RefreshVolume()
{
    if (m_Voice)
        Engine::Audio::GetBackend().SetVolume(m_Voice, GetEffectiveVolume());
}

void SoundAgent::Update(float realDeltaSeconds)
{
    if (IsFree())
        return;
    // Paused agents pass through here too, so a backend that reported a paused voice as not
    // playing would lose the sound.
    if (!Engine::Audio::GetBackend().IsPlaying(m_Voice) || (m_HasBinding && !m_BindingEntity))
    {
        Reset();
        return;
    }
    if (m_FadeDuration <= 0)
        return;
    m_FadeElapsed += std::max(realDeltaSeconds, 0.0f);
    if (m_FadeElapsed >= m_FadeDuration)
    {
        FinishFade();
        return;
    }
    // Fading from 1 to 0 over 2 seconds, 0.5 seconds in: 1 + (0 - 1) * 0.25 = 0.75.
    m_Fade = m_FadeFrom + (m_FadeTarget - m_FadeFrom) * (m_FadeElapsed / m_FadeDuration);
    RefreshVolume();
}

void SoundAgent::Reset()
{
    // The voice is stopped before its asset is given back. On a free agent neither is set, and
    // only the defaults are written again.
    if (m_Voice)
        Engine::Audio::GetBackend().Stop(m_Voice);
    if (m_Asset)
        if (ResourceComponent* resource = FrameworkComponent::Get<ResourceComponent>())
            resource->UnloadAsset(m_Asset);
    m_SerialId = 0;
    m_PlayOrder = 0;
    m_SoundAssetName.clear();
    m_Asset.reset();
    m_Params = {};
    m_Voice = 0;
    m_Paused = false;
    m_HasBinding = false;
    m_BindingEntity.Reset();
    m_Fade = 1;
    m_FadeFrom = 1;
    m_FadeTarget = 1;
    m_FadeDuration = 0;
    m_FadeElapsed = 0;
    m_AfterFade = AfterFade::None;
}

}  // namespace Framework
