// SkeletonAnimation: the skeletal-animation runtime of the engine. A skeleton is a set of bones,
// each a child object of the component's object (a layered sprite) with a set-up pose; named
// animations of a fixed duration key the bones' position, rotation, scale and alpha over time.
// Animations play on numbered tracks; each frame the bones start from the set-up pose and every
// playing track, lowest first, writes the bones it keys (a higher track wins on a shared bone).
//
// Template fields: "skeleton" (JSON, see SkeletonData::Parse), "timeScale" (float, default 1).
// A bone's "path" is below the component's object; the pose goes to its RectTransform's anchored
// position when it has one (else its local position), its local Z rotation and scale, and the
// alpha of its Graphic.
//
// Completion: a one-shot entry calls its callback once when its time reaches the duration and
// then holds its last pose until the track is cleared or set again; a looping entry calls it at
// the end of every loop. Callbacks run inside Update and may set or clear tracks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

struct SkeletonPose
{
    Vector2 position;
    float rotation = 0;  // degrees about Z
    Vector2 scale{1, 1};
    float alpha = 1;
};

struct SkeletonBone
{
    std::string name;
    std::string path;  // below the skeleton's object
    SkeletonPose setup;
};

struct SkeletonKey
{
    float time = 0;
    // Unset channels keep what the bone has from the set-up pose (or a lower track).
    std::optional<Vector2> position;
    std::optional<float> rotation;
    std::optional<Vector2> scale;
    std::optional<float> alpha;
};

struct SkeletonTimeline
{
    int bone = 0;                   // index into SkeletonData::bones
    std::vector<SkeletonKey> keys;  // ascending time; values between keys are linear
};

struct SkeletonClip
{
    std::string name;
    float duration = 0;
    std::vector<SkeletonTimeline> timelines;
};

struct SkeletonData
{
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonClip> animations;

    // {"bones": [{"name", "path", "x", "y", "rotation", "scale": n | [sx, sy], "alpha"}],
    //  "animations": {"NAME": {"duration": s, "bones": {"BONE": [{"time", "x", "y", "rotation",
    //  "scale", "alpha"}]}}}}. Answers none with `error` naming the first fault: a missing or
    // duplicate bone name, an animation without a positive duration, a key outside [0, duration]
    // or out of order, a timeline of an unknown bone, a value of the wrong type.
    static std::optional<SkeletonData> Parse(const nlohmann::json& json, std::string& error);

    const SkeletonClip* FindAnimation(const std::string& name) const;
    int FindBone(const std::string& name) const;  // -1 when absent
};

class SkeletonAnimation final : public Component
{
    MIROVA_COMPONENT(SkeletonAnimation)

public:
    using CompleteCallback = std::function<void()>;

    struct TrackEntry
    {
        std::string animation;
        bool loop = false;
        float time = 0;         // seconds into the animation (wraps when looping)
        bool complete = false;  // a one-shot entry that reached its end
        CompleteCallback onComplete;
    };

    void VisitFields(FieldVisitor& v) override;

    // Replaces the skeleton (a parsed template field or data loaded by the game) and applies
    // its set-up pose; every track is cleared.
    void SetSkeletonData(SkeletonData data);
    const SkeletonData* GetSkeletonData() const { return m_Data ? &*m_Data : nullptr; }
    // Why the template's skeleton did not parse; empty when it did (or none was given).
    const std::string& GetLoadError() const { return m_LoadError; }

    // Starts `name` on `track` from its first frame, replacing what the track played (whose
    // callback is dropped uncalled). False, logged, with the track unchanged, for an unknown
    // name or a negative track.
    bool SetAnimation(int track, const std::string& name, bool loop, CompleteCallback onComplete = {});
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Puts every bone in its set-up pose now.
    void SetToSetupPose();
    // The duration of that animation; 0 when absent.
    float GetDuration(const std::string& name) const;
    std::vector<std::string> GetAnimationNames() const;

    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float timeScale) { m_TimeScale = timeScale; }

    // Advances every track by `seconds` (times the time scale) and applies the pose; Update
    // calls it with the frame's game time.
    void Advance(float seconds);
    // The pose the bones have now (set-up pose when nothing plays).
    SkeletonPose GetBonePose(const std::string& bone) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureLoaded();
    void ApplyPose();
    void WriteBone(std::size_t bone, const SkeletonPose& pose);

    nlohmann::json m_SkeletonJson;
    float m_TimeScale = 1;
    std::optional<SkeletonData> m_Data;
    std::string m_LoadError;
    bool m_Loaded = false;
    std::map<int, TrackEntry> m_Tracks;
    std::vector<SkeletonPose> m_Pose;
};

}  // namespace Engine
