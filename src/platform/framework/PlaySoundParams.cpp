/*
 * Turns a play failure code into its enumerator's name, as a string literal that callers need not
 * free.
 */
#include "platform/framework/PlaySoundParams.h"

namespace Framework
{

const char* PlaySoundErrorCodeName(PlaySoundErrorCode code)
{
    switch (code)
    {
        case PlaySoundErrorCode::Unknown:
            return "Unknown";
        case PlaySoundErrorCode::SoundGroupNotExist:
            return "SoundGroupNotExist";
        case PlaySoundErrorCode::LoadAssetFailure:
            return "LoadAssetFailure";
        case PlaySoundErrorCode::IgnoredDueToLowPriority:
            return "IgnoredDueToLowPriority";
        case PlaySoundErrorCode::SetSoundAssetFailure:
            return "SetSoundAssetFailure";
        case PlaySoundErrorCode::NoVoiceAvailable:
            return "NoVoiceAvailable";
    }
    // Reached only by a number outside the enumeration; without a default label, compilers can
    // warn when a new code lacks a case.
    return "?";
}

}  // namespace Framework
