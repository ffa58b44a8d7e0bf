/*
 * Turns play requests into asset loads, hands the loaded assets to sound groups and reports
 * success or failure as events. PlaySound numbers the request, lists the number in m_Loading and
 * starts the load; the answer arrives in OnLoadSuccess or OnLoadFailure, which go on only while
 * the number is still listed. Taking a number off the list is therefore all it needs to cancel a
 * load. Once a group has accepted the sound, the same number leads to its agent for stop, pause
 * and resume. Group templates have to be visited before Awake, which builds the groups from them.
 */
#include "platform/framework/SoundComponent.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Audio.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SoundEvents.h"

namespace Framework
{
namespace
{
// Reads one member of a "soundGroups" entry when present; false (logged) when it has the wrong type.
template <class T>
bool ReadMember(const nlohmann::json& entry, const char* key, T& out, bool (nlohmann::json::*isType)() const,
                std::size_t index)
{
    auto it = entry.find(key);
    // A missing member leaves the default in `out`, so an entry with only a name gives an unmuted
    // group with one agent at volume 1.
    if (it == entry.end())
        return true;
    // Tested before get, which would throw for some mismatches and silently convert others, such
    // as 2.5 to the integer 2.
    if (!((*it).*isType)())
    {
        Engine::Log::Error("SoundComponent: soundGroups[" + std::to_string(index) + "]." + key +
                           " has the wrong type; the group is skipped.");
        return false;
    }
    out = it->get<T>();
    return true;
}

// Gives back an asset that no agent took over. Agents return their own in SoundAgent::Reset.
void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset)
{
    if (!asset)
        return;
    if (ResourceComponent* resource = FrameworkComponent::Get<ResourceComponent>())
        resource->UnloadAsset(asset);
}
}  // namespace

SoundComponent::~SoundComponent() = default;

// Handles reading and writing in one pass: the templates become JSON, the visitor sees it, and the
// templates are rebuilt from whatever it holds afterwards. A visitor that changes nothing gets the
// same groups back.
void SoundComponent::VisitFields(Engine::FieldVisitor& v)
{
    nlohmann::json groups = nlohmann::json::array();
    for (const GroupTemplate& g : m_GroupTemplates)
        groups.push_back({{"name", g.name},
                          {"avoidBeingReplacedBySamePriority", g.avoidBeingReplacedBySamePriority},
                          {"mute", g.mute},
                          {"volume", g.volume},
                          {"agentCount", g.agentCount}});
    v.Field("soundGroups", groups);

    // Cleared before the check, so a value that is not a list leaves no templates instead of the
    // old ones.
    m_GroupTemplates.clear();
    if (!groups.is_array())
    {
        Engine::Log::Error("SoundComponent: soundGroups is not a list; no group is added.");
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        const nlohmann::json& entry = groups[i];
        if (!entry.is_object())
        {
            Engine::Log::Error("SoundComponent: soundGroups[" + std::to_string(i) +
                               "] is not an object; it is skipped.");
            continue;
        }
        GroupTemplate g;
        // The chain ends at the first member of a wrong type, so a bad entry is logged once. A
        // volume may be written as 1 or 0.5, but an agentCount of 2.0 is refused because it is not
        // stored as an integer.
        if (ReadMember(entry, "name", g.name, &nlohmann::json::is_string, i) &&
            ReadMember(entry, "avoidBeingReplacedBySamePriority", g.avoidBeingReplacedBySamePriority,
                       &nlohmann::json::is_boolean, i) &&
            ReadMember(entry, "mute", g.mute, &nlohmann::json::is_boolean, i) &&
            ReadMember(entry, "volume", g.volume, &nlohmann::json::is_number, i) &&
            ReadMember(entry, "agentCount", g.agentCount, &nlohmann::json::is_number_integer, i))
            m_GroupTemplates.push_back(std::move(g));
    }
}

void SoundComponent::Awake()
{
    FrameworkComponent::Awake();
    // When two templates share a name, the first one wins and AddSoundGroup refuses the second.
    for (const GroupTemplate& g : m_GroupTemplates)
        AddSoundGroup(g.name, g.avoidBeingReplacedBySamePriority, g.mute, g.volume, g.agentCount);
    // Sound played beside the service (a video's track) asks the registered service for its
    // group's mute and volume; with no service registered it plays at its own volume.
    Engine::Audio::SetGroupVolumeSource(
        [](std::string_view name) -> std::optional<float>
        {
            // Looked up on each call rather than captured, so the callback holds no pointer to a
            // component that may be destroyed.
            const SoundComponent* service = Get<SoundComponent>();
            const SoundGroup* group = service ? service->GetSoundGroup(std::string(name)) : nullptr;
            // An unknown group gives no value, unlike a muted one, which gives 0.
            if (!group)
                return std::nullopt;
            return group->GetMute() ? 0.0f : group->GetVolume();
        });
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority,
                                   bool mute, float volume, int agentCount)
{
    // GetSoundGroup returns the first match by name, so a second group with the same name could
    // never be reached.
    if (soundGroupName.empty() || HasSoundGroup(soundGroupName) || agentCount < 1)
    {
        Engine::Log::Error("SoundComponent: sound group '" + soundGroupName + "' with " +
                           std::to_string(agentCount) +
                           " agents is refused (the name must be new and not empty, at least one agent).");
        return false;
    }
    // Each group has its own allocation: agents keep a reference to their group and callers keep
    // pointers, and both must survive growth of the vector.
    m_Groups.push_back(std::make_unique<SoundGroup>(soundGroupName, avoidBeingReplacedBySamePriority, mute,
                                                    volume, agentCount));
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& soundGroupName) const
{
    for (const auto& group : m_Groups)
        if (group->GetName() == soundGroupName)
            return group.get();
    return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const
{
    std::vector<SoundGroup*> out;
    for (const auto& group : m_Groups)
        out.push_back(group.get());
    return out;
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                              int priority, const PlaySoundParams& params, EntityLogic* bindingEntity,
                              const UserData& userData)
{
    Request request;
    // Counting starts at 1 because a serial id of 0 marks a free agent.
    request.serialId = ++m_LastSerialId;
    request.soundAssetName = soundAssetName;
    request.soundGroupName = soundGroupName;
    request.params = params;
    request.hasBinding = bindingEntity != nullptr;
    request.bindingEntity.Reset(bindingEntity);
    request.userData = userData;

    // Both early failures happen before the id is listed as loading. The id is still returned, so
    // the caller can match it to the failure event.
    if (!HasSoundGroup(soundGroupName))
    {
        Fail(request, PlaySoundErrorCode::SoundGroupNotExist,
             "Sound group '" + soundGroupName + "' is not exist.");
        return request.serialId;
    }
    ResourceComponent* resource = Get<ResourceComponent>();
    if (!resource)
    {
        Fail(request, PlaySoundErrorCode::LoadAssetFailure, "There is no resource service.");
        return request.serialId;
    }

    // Must come before LoadAsset: if the load answered at once, FinishLoading would not find the
    // id, the sound would be dropped and the id would then stay listed.
    m_Loading.push_back(request.serialId);
    // The load may answer after this component is gone. The reference then tests false, and the
    // success callback just gives the asset back.
    Engine::Ref<SoundComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, request](const std::string&, const std::shared_ptr<Engine::Asset>& asset,
                                        float duration, const UserData&)
    {
        if (self)
            self->OnLoadSuccess(request, asset, duration);
        else
            UnloadAsset(asset);
    };
    callbacks.failure = [self, request](const std::string&, LoadResourceStatus status,
                                        const std::string& errorMessage, const UserData&)
    {
        if (self)
            self->OnLoadFailure(request, std::string(LoadResourceStatusName(status)) + ": " + errorMessage);
    };
    resource->LoadAsset(soundAssetName, Engine::AssetType::Any, priority, callbacks, userData);
    return request.serialId;
}

bool SoundComponent::FinishLoading(int serialId)
{
    auto it = std::find(m_Loading.begin(), m_Loading.end(), serialId);
    if (it == m_Loading.end())
        return false;
    m_Loading.erase(it);
    return true;
}

void SoundComponent::OnLoadSuccess(const Request& request, const std::shared_ptr<Engine::Asset>& asset,
                                   float duration)
{
    // The sound was cancelled while loading. The asset arrived all the same and has to be
    // returned, but no event is sent.
    if (!FinishLoading(request.serialId))
    {
        UnloadAsset(asset);
        return;
    }
    // Without this check the empty reference would be passed on as a null entity, and the sound
    // would play as if it had never been bound.
    if (request.hasBinding && !request.bindingEntity)
    {
        UnloadAsset(asset);
        Fail(request, PlaySoundErrorCode::Unknown, "The entity the sound is bound to is gone.");
        return;
    }
    // Groups are never removed, so the group checked at the request is still there.
    SoundGroup* group = GetSoundGroup(request.soundGroupName);
    PlaySoundErrorCode error = PlaySoundErrorCode::Unknown;
    std::string errorMessage;
    // The group receives its own copy of the shared pointer, so `asset` is still valid here when
    // it refuses and can be unloaded.
    if (!group->PlaySound(request.serialId, request.soundAssetName, asset, request.params,
                          request.bindingEntity.Get(), error, errorMessage))
    {
        UnloadAsset(asset);
        Fail(request, error, errorMessage);
        return;
    }
    Fire(PlaySoundSuccessEventArgs::Create(request.serialId, request.soundAssetName, request.soundGroupName,
                                           duration, request.userData));
}

void SoundComponent::OnLoadFailure(const Request& request, const std::string& errorMessage)
{
    // A cancelled load that then fails is dropped without a warning or an event.
    if (FinishLoading(request.serialId))
        Fail(request, PlaySoundErrorCode::LoadAssetFailure,
             "Load sound '" + request.soundAssetName + "' failure: " + errorMessage);
}

void SoundComponent::Fail(const Request& request, PlaySoundErrorCode errorCode,
                          const std::string& errorMessage)
{
    Engine::Log::Warning("Play sound failure, asset '" + request.soundAssetName + "', sound group '" +
                         request.soundGroupName + "', error code '" + PlaySoundErrorCodeName(errorCode) +
                         "', error message '" + errorMessage + "'.");
    Fire(PlaySoundFailureEventArgs::Create(request.serialId, request.soundAssetName, request.soundGroupName,
                                           request.params, errorCode, errorMessage, request.userData));
}

// Takes over the record: it goes to the event component or, when there is none, straight back to
// the pool, so callers must not touch it afterwards.
void SoundComponent::Fire(GameEventArgs* e)
{
    if (EventComponent* events = Get<EventComponent>())
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds)
{
    // FinishLoading removes an id before a group gets the sound, so an id is either loading or
    // with an agent. A loading sound makes no noise yet, and the fade time is ignored.
    auto loading = std::find(m_Loading.begin(), m_Loading.end(), serialId);
    if (loading != m_Loading.end())
    {
        m_Loading.erase(loading);  // its load now answers to nobody
        return true;
    }
    // A sound that is already fading out is found as well; its fade starts again from the current
    // level with the new duration.
    SoundAgent* agent = FindSoundAgent(serialId);
    if (agent)
        agent->Stop(fadeOutSeconds);
    return agent != nullptr;
}

void SoundComponent::StopAllLoadingSounds()
{
    // The loads themselves run on; OnLoadSuccess returns each asset when it arrives.
    m_Loading.clear();
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds)
{
    for (const auto& group : m_Groups)
        group->StopAllLoadedSounds(fadeOutSeconds);
}

bool SoundComponent::IsLoadingSound(int serialId) const
{
    return std::find(m_Loading.begin(), m_Loading.end(), serialId) != m_Loading.end();
}

SoundAgent* SoundComponent::FindSoundAgent(int serialId) const
{
    for (const auto& group : m_Groups)
        if (SoundAgent* agent = group->FindSoundAgent(serialId))
            return agent;
    return nullptr;
}

bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds)
{
    // True means that an agent was found, not that it paused: an agent on its way to a stop
    // ignores the call. A sound still loading has no agent, so the answer is false and it will
    // play once loaded.
    SoundAgent* agent = FindSoundAgent(serialId);
    if (agent)
        agent->Pause(fadeOutSeconds);
    return agent != nullptr;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds)
{
    SoundAgent* agent = FindSoundAgent(serialId);
    if (agent)
        agent->Resume(fadeInSeconds);
    return agent != nullptr;
}

void SoundComponent::Update()
{
    const float realDelta = GetWorld().GetTime().unscaledDeltaTime;
    // Only the registered service drives the backend, so a stray second one cannot double time.
    if (Get<SoundComponent>() == this)
        Engine::Audio::GetBackend().Update(realDelta);
    // Runs after the backend update, so agents that ask whether their voice is playing see the
    // state of this frame.
    for (const auto& group : m_Groups)
        group->Update(realDelta);
}

void SoundComponent::OnDestroy()
{
    // Cuts the sounds off without a fade, since a fade needs further updates to reach its end.
    for (const auto& group : m_Groups)
        group->ResetAll();
    StopAllLoadingSounds();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
