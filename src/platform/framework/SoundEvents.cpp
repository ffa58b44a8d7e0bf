/*
 * Fills the pooled records that tell listeners how a play request ended. Create takes a record
 * from the reference pool and assigns each data field, so nothing from an earlier use shows
 * through. Clear returns the record to its default state, which also lets go of the user data it
 * held.
 */
#include "platform/framework/SoundEvents.h"

namespace Framework
{

PlaySoundSuccessEventArgs* PlaySoundSuccessEventArgs::Create(int serialId, const std::string& soundAssetName,
                                                             const std::string& soundGroupName,
                                                             float duration, const std::any& userData)
{
    // The caller owns the record until it passes it on; SoundComponent::Fire either fires it or
    // releases it.
    auto* e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
    e->SerialId = serialId;
    e->SoundAssetName = soundAssetName;
    e->SoundGroupName = soundGroupName;
    e->Duration = duration;
    e->UserData = userData;
    return e;
}

// Assigning a fresh object also covers fields added later, as long as they have defaults.
void PlaySoundSuccessEventArgs::Clear()
{
    *this = PlaySoundSuccessEventArgs();
}

PlaySoundFailureEventArgs* PlaySoundFailureEventArgs::Create(int serialId, const std::string& soundAssetName,
                                                             const std::string& soundGroupName,
                                                             const PlaySoundParams& params,
                                                             PlaySoundErrorCode errorCode,
                                                             const std::string& errorMessage,
                                                             const std::any& userData)
{
    auto* e = ReferencePool::Acquire<PlaySoundFailureEventArgs>();
    e->SerialId = serialId;
    e->SoundAssetName = soundAssetName;
    e->SoundGroupName = soundGroupName;
    e->Params = params;
    e->ErrorCode = errorCode;
    e->ErrorMessage = errorMessage;
    e->UserData = userData;
    return e;
}

void PlaySoundFailureEventArgs::Clear()
{
    *this = PlaySoundFailureEventArgs();
}

}  // namespace Framework
