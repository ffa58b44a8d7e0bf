// How one sound is to be played (priority against the other sounds of its group, loop,
// volume within the group, fades, start time, pitch, positional settings) and the reasons a
// play request can fail. Plain values; copied into the request.
#pragma once

namespace Framework
{

struct PlaySoundParams
{
    static constexpr float kDefaultMaxDistance = 100;

    float Time = 0;  // start position in the clip, seconds
    bool MuteInSoundGroup = false;
    bool Loop = false;
    // Against the other sounds of the group when every agent is busy: a higher priority takes
    // over the agent of the lowest one.
    int Priority = 0;
    float VolumeInSoundGroup = 1;  // 0..1
    float FadeInSeconds = 0;
    float Pitch = 1;
    float PanStereo = 0;     // -1 left .. 1 right
    float SpatialBlend = 0;  // 0 flat .. 1 fully positional
    float MaxDistance = kDefaultMaxDistance;
    float DopplerLevel = 1;
};

enum class PlaySoundErrorCode
{
    Unknown,
    SoundGroupNotExist,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
    SetSoundAssetFailure,  // the backend could not use the loaded asset as a clip
    NoVoiceAvailable,      // the backend had no free voice
};

const char* PlaySoundErrorCodeName(PlaySoundErrorCode code);

}  // namespace Framework
