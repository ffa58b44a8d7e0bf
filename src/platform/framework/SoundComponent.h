// The sound service: sound groups with their agents, and play-by-asset-name answering serial
// ids. The asset is loaded through the resource service (asynchronous); PlaySoundSuccess or
// PlaySoundFailure follows through the notification pool. Fades run on real time. It drives
// the installed audio backend's per-frame update.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/PlaySoundParams.h"
#include "platform/framework/ResourceTypes.h"
#include "platform/framework/SoundGroup.h"

namespace Framework
{

class GameEventArgs;

class SoundComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(SoundComponent)

public:
    static constexpr int kDefaultAgentCount = 1;

    ~SoundComponent() override;

    // "soundGroups": [{"name": "Music", "avoidBeingReplacedBySamePriority": true, "mute": false,
    //                  "volume": 1, "agentCount": 1}, ...]; the groups are added on Awake.
    void VisitFields(Engine::FieldVisitor& v) override;

    // False (logged) for an empty or taken name or an agent count below 1.
    bool AddSoundGroup(const std::string& soundGroupName, int agentCount = kDefaultAgentCount)
    {
        return AddSoundGroup(soundGroupName, false, false, 1, agentCount);
    }
    bool AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority, bool mute,
                       float volume, int agentCount);
    bool HasSoundGroup(const std::string& soundGroupName) const
    {
        return GetSoundGroup(soundGroupName) != nullptr;
    }
    SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;
    std::vector<SoundGroup*> GetAllSoundGroups() const;
    int GetSoundGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // Answers the new serial id (1, 2, 3, ...) in every case. `priority` orders the asset load;
    // `params.priority` orders the sound within its group. An unknown group fails at once (the
    // failure notification follows); a sound bound to an entity stops when the entity goes.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, EntityLogic* bindingEntity = nullptr,
                  const UserData& userData = {});
    // A loading sound is cancelled and never plays; a playing one fades out over real seconds.
    // False when the id is neither loading nor playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadingSounds();
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    bool IsLoadingSound(int serialId) const;
    std::vector<int> GetAllLoadingSoundSerialIds() const { return m_Loading; }
    // Playing, paused or fading; false once the agent is free again.
    bool IsPlayingSound(int serialId) const { return FindSoundAgent(serialId) != nullptr; }
    SoundAgent* FindSoundAgent(int serialId) const;
    bool PauseSound(int serialId, float fadeOutSeconds = 0);
    bool ResumeSound(int serialId, float fadeInSeconds = 0);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct GroupTemplate
    {
        std::string name;
        bool avoidBeingReplacedBySamePriority = false;
        bool mute = false;
        float volume = 1;
        int agentCount = kDefaultAgentCount;
    };
    struct Request
    {
        int serialId = 0;
        std::string soundAssetName;
        std::string soundGroupName;
        PlaySoundParams params;
        bool hasBinding = false;
        Engine::Ref<EntityLogic> bindingEntity;
        UserData userData;
    };

    void OnLoadSuccess(const Request& request, const std::shared_ptr<Engine::Asset>& asset, float duration);
    void OnLoadFailure(const Request& request, const std::string& errorMessage);
    // True when the load of `serialId` is still wanted; it stops counting as loading.
    bool FinishLoading(int serialId);
    void Fail(const Request& request, PlaySoundErrorCode errorCode, const std::string& errorMessage);
    void Fire(GameEventArgs* e);

    std::vector<GroupTemplate> m_GroupTemplates;
    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    int m_LastSerialId = 0;
    // Being loaded, in request order; a load whose id left this list is dropped when it answers.
    std::vector<int> m_Loading;
};

}  // namespace Framework
