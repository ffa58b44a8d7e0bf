// Notifications of the sound service: a requested sound started, or could not be played.
// Records come from the reference pool (Create) and are released by the notification pool.
#pragma once

#include <any>
#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/PlaySoundParams.h"

namespace Framework
{

class PlaySoundSuccessEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::PlaySoundSuccess;
    int GetId() const override { return kEventId; }

    static PlaySoundSuccessEventArgs* Create(int serialId, const std::string& soundAssetName,
                                             const std::string& soundGroupName, float duration,
                                             const std::any& userData);
    void Clear() override;

    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    float Duration = 0;  // seconds the asset took to load
    std::any UserData;
};

class PlaySoundFailureEventArgs final : public GameEventArgs
{
public:
    static constexpr int kEventId = EventId::PlaySoundFailure;
    int GetId() const override { return kEventId; }

    static PlaySoundFailureEventArgs* Create(int serialId, const std::string& soundAssetName,
                                             const std::string& soundGroupName, const PlaySoundParams& params,
                                             PlaySoundErrorCode errorCode, const std::string& errorMessage,
                                             const std::any& userData);
    void Clear() override;

    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    PlaySoundParams Params;
    PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace Framework
