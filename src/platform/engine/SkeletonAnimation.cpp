// SkeletonAnimation: parsing the skeleton, stepping the tracks and posing the bone objects.
#include "platform/engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{
namespace
{
using nlohmann::json;

// A missing key counts as success and leaves `out` unset, so the caller can choose a default or
// treat the channel as not keyed. Only a value of the wrong type is an error.
bool ReadFloat(const json& object, const char* key, std::optional<float>& out, std::string& error,
               const std::string& where)
{
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_number())
    {
        error = fmt::format("{0}: \"{1}\" must be a number", where, key);
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadScale(const json& object, std::optional<Vector2>& out, std::string& error, const std::string& where)
{
    auto it = object.find("scale");
    if (it == object.end())
        return true;
    if (it->is_number())
    {
        // A single number scales both axes: 2 gives (2, 2).
        out = Vector2{it->get<float>(), it->get<float>()};
        return true;
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    {
        out = Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }
    error = fmt::format("{0}: \"scale\" must be a number or [x, y]", where);
    return false;
}

// The channels of one key or set-up pose; position needs both x and y or neither taken alone
// keeps the other from the base pose, so they are read separately.
bool ReadChannels(const json& object, SkeletonKey& key, std::optional<float>& x, std::optional<float>& y,
                  std::string& error, const std::string& where)
{
    if (!object.is_object())
    {
        error = where + ": must be an object";
        return false;
    }
    // The chain stops at the first bad channel, so `error` names that one.
    return ReadFloat(object, "x", x, error, where) && ReadFloat(object, "y", y, error, where) &&
           ReadFloat(object, "rotation", key.rotation, error, where) &&
           ReadScale(object, key.scale, error, where) && ReadFloat(object, "alpha", key.alpha, error, where);
}

// `t` is not clamped; Sample passes values from 0 to 1.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// The value of one channel at `time`: the keys that set it, interpolated linearly, held before
// the first and after the last. None when no key sets it.
template <class T, class Get>
std::optional<T> Sample(const std::vector<SkeletonKey>& keys, float time, Get get)
{
    // Relies on keys in ascending time, which Parse enforces. Keys that do not set the channel are
    // skipped, so interpolation runs across them: with rotation 0 at time 0, only alpha at 1 and
    // rotation 90 at 2, sampling at 1 gives 45.
    const SkeletonKey* before = nullptr;
    for (const SkeletonKey& key : keys)
    {
        const std::optional<T>& value = get(key);
        if (!value)
            continue;
        // Because equality counts as before, the last of several keys with the same time wins. Two
        // keys at one time therefore make a jump.
        if (key.time <= time)
        {
            before = &key;
            continue;
        }
        if (!before)
            return *value;
        // Here before->time <= time < key.time. With keys at 1 and 3 and time 1.5, the span is 2
        // and t is 0.25.
        const float span = key.time - before->time;
        const float t = span > 0 ? (time - before->time) / span : 1.0f;
        return Lerp(*get(*before), *value, t);
    }
    if (before)
        return *get(*before);
    return std::nullopt;
}
}  // namespace

// All or nothing: the first problem fills `error` and answers none. Bones are read before
// animations because timelines store bone indices, which need the finished list.
std::optional<SkeletonData> SkeletonData::Parse(const json& root, std::string& error)
{
    SkeletonData data;
    if (!root.is_object() || !root.contains("bones") || !root["bones"].is_array())
    {
        error = "skeleton: needs \"bones\", a list";
        return std::nullopt;
    }
    // Names must be unique because FindBone answers the first match, so a second bone of that name
    // could never be animated.
    std::set<std::string> names;
    for (const json& b : root["bones"])
    {
        // Uses the position in the list, since the name is not known to be usable yet.
        const std::string where = fmt::format("skeleton bone {0}", data.bones.size());
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string() ||
            b["name"].get<std::string>().empty())
        {
            error = where + ": needs a \"name\"";
            return std::nullopt;
        }
        SkeletonBone bone;
        bone.name = b["name"].get<std::string>();
        if (!names.insert(bone.name).second)
        {
            error = fmt::format("skeleton: bone \"{0}\" is named twice", bone.name);
            return std::nullopt;
        }
        // The path is where WriteBone looks for the object below this one. Without a string path,
        // the bone's name serves as the path.
        bone.path = b.contains("path") && b["path"].is_string() ? b["path"].get<std::string>() : bone.name;
        SkeletonKey setup;
        std::optional<float> x, y;
        if (!ReadChannels(b, setup, x, y, error, fmt::format("skeleton bone \"{0}\"", bone.name)))
            return std::nullopt;
        // Unlike a key, the set-up pose may give x or y alone; the other becomes 0. A bone with
        // only a name rests at the origin, unrotated, at scale 1 and fully opaque.
        bone.setup.position = {x.value_or(0), y.value_or(0)};
        bone.setup.rotation = setup.rotation.value_or(0);
        bone.setup.scale = setup.scale.value_or(Vector2{1, 1});
        bone.setup.alpha = setup.alpha.value_or(1);
        data.bones.push_back(std::move(bone));
    }
    // Must outlive the loop below: `animations` and each `bones` are references that may point to
    // it.
    const json empty = json::object();
    const json& animations = root.contains("animations") ? root["animations"] : empty;
    if (!animations.is_object())
    {
        error = "skeleton: \"animations\" must be an object of names";
        return std::nullopt;
    }
    for (const auto& [name, a] : animations.items())
    {
        const std::string where = fmt::format("skeleton animation \"{0}\"", name);
        SkeletonClip clip;
        clip.name = name;
        // Advance wraps looping time with fmod by this duration, so zero must not get through.
        if (!a.is_object() || !a.contains("duration") || !a["duration"].is_number() ||
            a["duration"].get<float>() <= 0)
        {
            error = where + ": needs a \"duration\" above 0";
            return std::nullopt;
        }
        clip.duration = a["duration"].get<float>();
        const json& bones = a.contains("bones") ? a["bones"] : empty;
        if (!bones.is_object())
        {
            error = where + ": \"bones\" must be an object of bone names";
            return std::nullopt;
        }
        for (const auto& [boneName, keys] : bones.items())
        {
            SkeletonTimeline timeline;
            // Resolving the name once lets ApplyPose index the pose directly, without a search or
            // a check per frame.
            timeline.bone = data.FindBone(boneName);
            if (timeline.bone < 0)
            {
                error = fmt::format("{0}: no bone \"{1}\"", where, boneName);
                return std::nullopt;
            }
            if (!keys.is_array() || keys.empty())
            {
                error = fmt::format("{0}, bone \"{1}\": needs a list of keys", where, boneName);
                return std::nullopt;
            }
            // Lower than any permitted time, so the first key always passes the order test.
            float last = -1;
            for (const json& k : keys)
            {
                const std::string keyWhere =
                    fmt::format("{0}, bone \"{1}\", key {2}", where, boneName, timeline.keys.size());
                SkeletonKey key;
                std::optional<float> time, x, y;
                if (!ReadChannels(k, key, x, y, error, keyWhere) ||
                    !ReadFloat(k, "time", time, error, keyWhere))
                    return std::nullopt;
                // A key without a time sits at 0, so it is refused if it follows a key with a
                // later time.
                key.time = time.value_or(0);
                // Equal times are allowed and make a jump; going backwards is refused because
                // Sample stops at the first later key.
                if (key.time < 0 || key.time > clip.duration || key.time < last)
                {
                    error = fmt::format("{0}: time {1} is outside 0..{2} or before the key ahead of it",
                                        keyWhere, key.time, clip.duration);
                    return std::nullopt;
                }
                // Position is sampled as one channel, so half a pair has no meaning. A key with
                // neither leaves position to the other keys.
                if (x.has_value() != y.has_value())
                {
                    error = keyWhere + ": \"x\" and \"y\" come together";
                    return std::nullopt;
                }
                if (x)
                    key.position = Vector2{*x, *y};
                last = key.time;
                timeline.keys.push_back(std::move(key));
            }
            clip.timelines.push_back(std::move(timeline));
        }
        data.animations.push_back(std::move(clip));
    }
    return data;
}

// The pointer leads into `animations` and lasts only as long as this data is not replaced.
const SkeletonClip* SkeletonData::FindAnimation(const std::string& name) const
{
    auto it = std::find_if(animations.begin(), animations.end(),
                           [&](const SkeletonClip& c) { return c.name == name; });
    return it == animations.end() ? nullptr : &*it;
}

// A linear search that answers -1 for an unknown name; callers must test for it before indexing.
int SkeletonData::FindBone(const std::string& name) const
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void SkeletonAnimation::VisitFields(FieldVisitor& v)
{
    v.Field("skeleton", m_SkeletonJson);
    v.Field("timeScale", m_TimeScale);
}

void SkeletonAnimation::Awake()
{
    EnsureLoaded();
}

// SetAnimation and Advance call this as well as Awake, so an animation can be started before Awake
// has run.
void SkeletonAnimation::EnsureLoaded()
{
    if (m_Loaded)
        return;
    // Set before parsing, so a broken skeleton is reported once and not again on each Advance.
    m_Loaded = true;
    // No skeleton set is not an error: m_Data stays empty and nothing is logged.
    if (m_SkeletonJson.is_null())
        return;
    std::string error;
    std::optional<SkeletonData> data = SkeletonData::Parse(m_SkeletonJson, error);
    if (!data)
    {
        m_LoadError = error;
        Log::Error(fmt::format("SkeletonAnimation on \"{0}\": {1}; it shows no animation.",
                               GetSceneObject().GetName(), error));
        return;
    }
    SetSkeletonData(std::move(*data));
}

void SkeletonAnimation::SetSkeletonData(SkeletonData data)
{
    // Keeps a later EnsureLoaded from replacing this data with the skeleton from the field.
    m_Loaded = true;
    m_Data = std::move(data);
    // The tracks name clips of the old data, so they go, and their callbacks are not called.
    m_Tracks.clear();
    SetToSetupPose();
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop,
                                     CompleteCallback onComplete)
{
    EnsureLoaded();
    if (track < 0 || !m_Data || !m_Data->FindAnimation(name))
    {
        Log::Warning(
            fmt::format("SkeletonAnimation on \"{0}\": no animation \"{1}\" for track {2}; nothing plays.",
                        GetSceneObject().GetName(), name, track));
        return false;
    }
    // Replaces whatever the track was playing and starts at time 0, even for the same animation.
    // The replaced entry's callback is dropped without being called.
    m_Tracks[track] = TrackEntry{name, loop, 0, false, std::move(onComplete)};
    // Poses at once, so the first frame of the clip shows without waiting for the next Advance.
    ApplyPose();
    return true;
}

// A finished animation that does not loop is still answered, with `complete` set, until the track
// is cleared or replaced. Do not keep the pointer past such a change.
const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const
{
    auto it = m_Tracks.find(track);
    return it == m_Tracks.end() ? nullptr : &it->second;
}

// The bones keep their last written pose for now; the next ApplyPose rebuilds them without this
// track.
void SkeletonAnimation::ClearTrack(int track)
{
    m_Tracks.erase(track);
}

void SkeletonAnimation::ClearTracks()
{
    m_Tracks.clear();
}

// Leaves the tracks alone, so any that remain pose the bones again at the next Advance.
void SkeletonAnimation::SetToSetupPose()
{
    m_Pose.clear();
    if (!m_Data)
        return;
    for (std::size_t i = 0; i < m_Data->bones.size(); ++i)
    {
        m_Pose.push_back(m_Data->bones[i].setup);
        WriteBone(i, m_Pose.back());
    }
}

// Does not load the skeleton itself: before EnsureLoaded or SetSkeletonData has supplied data,
// every name answers 0, as an unknown one does.
float SkeletonAnimation::GetDuration(const std::string& name) const
{
    const SkeletonClip* clip = m_Data ? m_Data->FindAnimation(name) : nullptr;
    return clip ? clip->duration : 0.0f;
}

std::vector<std::string> SkeletonAnimation::GetAnimationNames() const
{
    std::vector<std::string> names;
    if (m_Data)
        for (const SkeletonClip& clip : m_Data->animations)
            names.push_back(clip.name);
    return names;
}

void SkeletonAnimation::Update()
{
    Advance(GetWorld().GetTime().deltaTime);
}

// Moves every unfinished track on, writes the combined pose once, then runs the callbacks. A time
// scale of 0 freezes the tracks, but the pose is still written.
void SkeletonAnimation::Advance(float seconds)
{
    EnsureLoaded();
    if (!m_Data)
        return;
    const float step = seconds * m_TimeScale;
    // Callbacks may change the tracks: collect them, then call them after the pose is written.
    std::vector<CompleteCallback> completed;
    for (auto& [track, entry] : m_Tracks)
    {
        const SkeletonClip* clip = m_Data->FindAnimation(entry.animation);
        // A completed entry is no longer advanced, but it stays in m_Tracks, so ApplyPose goes on
        // holding its final pose.
        if (!clip || entry.complete)
            continue;
        entry.time += step;
        if (entry.time < clip->duration)
            continue;
        if (entry.loop)
        {
            // Keeps the overshoot so loops do not drift: with duration 2, time 1.9 and step 0.3,
            // the entry goes on at 0.2. A step that spans several loops still calls back once.
            entry.time = std::fmod(entry.time, clip->duration);
            if (entry.onComplete)
                completed.push_back(entry.onComplete);
        }
        else
        {
            // Held exactly at the end, so the last keys are shown whatever the overshoot.
            entry.time = clip->duration;
            entry.complete = true;
            if (entry.onComplete)
                completed.push_back(std::move(entry.onComplete));
            // Moving from a callback need not leave it empty, so it is cleared explicitly and
            // cannot run twice.
            entry.onComplete = nullptr;
        }
    }
    ApplyPose();
    // The list is local, so a callback may replace or clear tracks freely. One that calls
    // SetAnimation poses the new clip within this same call.
    for (CompleteCallback& callback : completed)
        callback();
}

// Answers a copy of the pose last computed, not what the object holds now. An unknown bone or a
// missing skeleton gives a default pose.
SkeletonPose SkeletonAnimation::GetBonePose(const std::string& bone) const
{
    if (!m_Data)
        return {};
    const int index = m_Data->FindBone(bone);
    if (index < 0 || static_cast<std::size_t>(index) >= m_Pose.size())
        return {};
    return m_Pose[static_cast<std::size_t>(index)];
}

// Starts again from the set-up pose each time, so a channel that no track sets any more returns to
// its set-up value instead of keeping one from an earlier clip.
void SkeletonAnimation::ApplyPose()
{
    if (!m_Data)
        return;
    m_Pose.assign(m_Data->bones.size(), SkeletonPose{});
    for (std::size_t i = 0; i < m_Data->bones.size(); ++i)
        m_Pose[i] = m_Data->bones[i].setup;
    // Tracks are layered in the order of m_Tracks without blending: a later one overwrites only
    // the channels it sets. If one sets rotation and another alpha, both show.
    for (const auto& [track, entry] : m_Tracks)
    {
        const SkeletonClip* clip = m_Data->FindAnimation(entry.animation);
        if (!clip)
            continue;
        for (const SkeletonTimeline& timeline : clip->timelines)
        {
            SkeletonPose& pose = m_Pose[static_cast<std::size_t>(timeline.bone)];
            const auto& keys = timeline.keys;
            if (auto v = Sample<Vector2>(
                    keys, entry.time, [](const SkeletonKey& k) -> const auto& { return k.position; }))
                pose.position = *v;
            // Angles are interpolated as plain numbers, not the short way round: halfway from 350
            // to 10 is 180.
            if (auto v = Sample<float>(
                    keys, entry.time, [](const SkeletonKey& k) -> const auto& { return k.rotation; }))
                pose.rotation = *v;
            if (auto v = Sample<Vector2>(
                    keys, entry.time, [](const SkeletonKey& k) -> const auto& { return k.scale; }))
                pose.scale = *v;
            if (auto v = Sample<float>(
                    keys, entry.time, [](const SkeletonKey& k) -> const auto& { return k.alpha; }))
                pose.alpha = *v;
        }
    }
    // Written only after all tracks are merged, so no object shows a half-combined pose.
    for (std::size_t i = 0; i < m_Pose.size(); ++i)
        WriteBone(i, m_Pose[i]);
}

void SkeletonAnimation::WriteBone(std::size_t bone, const SkeletonPose& pose)
{
    // Looked up by path on every write, so objects added, renamed or moved later are picked up. A
    // bone without an object is skipped, yet its pose still answers in GetBonePose.
    SceneObject* object = GetSceneObject().Find(m_Data->bones[bone].path);
    if (!object)
        return;
    // UI objects are placed by anchored position, others by local position with z forced to 0.
    if (auto* rect = object->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(pose.position);
    else
        object->GetTransform().SetLocalPosition({pose.position.x, pose.position.y, 0});
    // The pose is flat: x and y rotation are reset to 0 and z scale to 1, overwriting anything set
    // on the object elsewhere.
    object->GetTransform().SetLocalEulerAngles({0, 0, pose.rotation});
    object->GetTransform().SetLocalScale({pose.scale.x, pose.scale.y, 1});
    if (auto* graphic = object->GetComponent<Graphic>())
    {
        // Only alpha comes from the pose; the graphic keeps its own red, green and blue. Without a
        // Graphic, alpha has no effect, and it is not passed on to children here.
        Color color = graphic->GetColor();
        color.a = pose.alpha;
        graphic->SetColor(color);
    }
}

}  // namespace Engine
