/*
 * Animates one value of up to four channels, be it a transform part, an alpha, a fill amount or a
 * getter and setter pair. Create checks the setup and registers the tween with the world. The
 * start is read when the tween first runs, or earlier by From, and SetEnds stores start, end and
 * change. Render then blends these for each frame and passes the result to Write, which picks the
 * destination by kind. Jumps, shakes and additive rotations keep to this path but add their own
 * step to it.
 */
#include "platform/engine/TweenProperty.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/TweenTargets.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
bool IsTransformKind(TweenProperty::Kind kind)
{
    using K = TweenProperty::Kind;
    return kind == K::Position || kind == K::LocalPosition || kind == K::Rotation ||
           kind == K::LocalRotation || kind == K::LocalScale || kind == K::Jump || kind == K::Shake;
}

// Answers the first thing missing for the kind, or null when the tween can be built.
const char* SetupProblem(const TweenProperty::Setup& s)
{
    using K = TweenProperty::Kind;
    if (IsTransformKind(s.kind) && !s.transform)
        return "no transform";
    if (s.kind == K::Alpha && !s.alpha)
        return "no alpha target";
    if (s.kind == K::Fill && !s.fill)
        return "no fill target";
    if (s.kind == K::Value && (!s.get || !s.set))
        return "a value tween needs both a getter and a setter";
    return nullptr;
}

bool IsAdditiveRotation(const TweenProperty::Setup& s)
{
    return (s.kind == TweenProperty::Kind::Rotation || s.kind == TweenProperty::Kind::LocalRotation) &&
           (s.rotateMode == RotateMode::AddWorld || s.rotateMode == RotateMode::AddLocal);
}
}  // namespace

TweenProperty::TweenProperty(TweenTarget target, Setup setup) : TweenSetup(target), m_Setup(std::move(setup))
{
    m_Setup.duration = std::max(0.0f, m_Setup.duration);
    // Channels holds four values, and the loops over m_Setup.channels index it without a check of
    // their own.
    m_Setup.channels = std::clamp(m_Setup.channels, 1, 4);
}

std::shared_ptr<TweenProperty> TweenProperty::Create(TweenTarget target, Setup setup)
{
    auto tween = std::make_shared<TweenProperty>(target, std::move(setup));
    if (const char* problem = SetupProblem(tween->m_Setup))
    {
        Log::Error(std::string("Tweens: cannot build the tween: ") + problem + "; it is discarded");
        // The caller gets a killed tween rather than null, so chained setters still have an object
        // to work on. It is never registered, so it does not run.
        tween->Die();
        return tween;
    }
    target.world->GetTweens().Add(tween);
    return tween;
}

std::shared_ptr<TweenProperty> TweenProperty::From(bool relative)
{
    const Kind kind = m_Setup.kind;
    if (m_Started)
        Log::Warning("Tween: From() ignored: the tween is already running");
    else if (kind == Kind::Jump || kind == Kind::Shake || IsAdditiveRotation(m_Setup))
        Log::Warning(
            "Tween: From() ignored: jumps, shakes and additive rotations have no start value to swap");
    else if (!IsKilled() && IsTargetAlive())
    {
        // Swaps the ends: with the value at 10, a target of 0 plays from 0 to 10. When relative, a
        // target of -3 plays from 7 to 10.
        const Channels current = Read();
        Channels from = m_Setup.to;
        if (relative)
            for (int i = 0; i < m_Setup.channels; ++i)
                from[i] += current[i];
        SetEnds(from, current);
        m_FromApplied = true;
        // Shows the start value at once, without waiting for the delay or the first tick.
        Write(m_Start);
    }
    return Me();
}

void TweenProperty::SetEnds(const Channels& start, const Channels& end)
{
    const bool shortest = (m_Setup.kind == Kind::Rotation || m_Setup.kind == Kind::LocalRotation) &&
                          m_Setup.rotateMode == RotateMode::Shortest;
    m_Start = start;
    m_End = end;
    for (int i = 0; i < m_Setup.channels; ++i)
    {
        // The shortest way from 350 to 10 degrees is a change of +20, not -340. The end is then
        // stored as 370, so that start plus change meets it and the last frame does not jump.
        m_Change[i] = shortest ? Mathf::DeltaAngle(start[i], end[i]) : end[i] - start[i];
        if (shortest)
            m_End[i] = start[i] + m_Change[i];
    }
}

void TweenProperty::OnFirstStart()
{
    // From has already fixed both ends; reading again would take the start value it wrote for the
    // real one.
    if (m_FromApplied)
        return;
    if (m_Setup.kind == Kind::Shake)
    {
        // A shake needs only its resting place here, as Render replaces the blended value with
        // this point plus an offset.
        m_Start = Read();
        BuildShake();
        return;
    }
    if (IsAdditiveRotation(m_Setup))
    {
        Transform& t = *m_Setup.transform;
        m_StartRotation = m_Setup.kind == Kind::Rotation ? t.GetRotation() : t.GetLocalRotation();
        // The channels hold just the added angles, counting from zero; WriteVector combines them
        // with the rotation saved above.
        SetEnds({}, m_Setup.to);
        return;
    }
    // Read now rather than at creation, so a tween that waited behind a delay or in a sequence
    // begins from where the object is by then.
    const Channels start = Read();
    Channels end = m_Setup.to;
    if (m_Relative)
        for (int i = 0; i < m_Setup.channels; ++i)
            end[i] += start[i];
    SetEnds(start, end);
}

void TweenProperty::Render(double, double eased, int loop, bool)
{
    const float progress = static_cast<float>(eased);
    Channels v;
    for (int i = 0; i < 4; ++i)
    {
        if (progress == 1.0f)
            v[i] = m_End[i];  // exact, whatever the float error of start + change
        else if (progress == 0.0f)
            v[i] = m_Start[i];
        else
            v[i] = m_Start[i] + m_Change[i] * progress;
        // Only incremental loops pass a loop other than 0. From 0 to 10, loop 2 at half progress
        // gives 5 + 2 * 10 = 25.
        v[i] += m_Change[i] * static_cast<float>(loop);
    }
    if (m_Setup.kind == Kind::Jump)
    {
        const int jumps = std::max(0, m_Setup.jumpCount);
        // Each jump is a parabola that is 0 at both ends and peaks at jumpPower. With 2 jumps and
        // progress 0.25, s and phase are 0.5, and 4 * 0.5 * 0.5 gives the full height; at progress
        // 1 the phase is 0, so the object has landed.
        const float s = Mathf::Clamp01(progress) * static_cast<float>(jumps);
        const float phase = s - std::floor(s);
        v[1] += m_Setup.jumpPower * 4.0f * phase * (1.0f - phase);
    }
    else if (m_Setup.kind == Kind::Shake)
    {
        const Vector3 p = Vector3(m_Start[0], m_Start[1], m_Start[2]) + ShakeOffset(progress);
        v = {p.x, p.y, p.z, 0};
    }
    Write(v);
}

Vector3 TweenProperty::ReadVector() const
{
    const Transform& t = *m_Setup.transform;
    switch (m_Setup.kind)
    {
        case Kind::LocalPosition:
            return t.GetLocalPosition();
        case Kind::Rotation:
            return t.GetEulerAngles();
        case Kind::LocalRotation:
            return t.GetLocalEulerAngles();
        case Kind::LocalScale:
            return t.GetLocalScale();
        // Jump and Shake come here along with Position: they work on the world position, and
        // WriteVector's default matches.
        default:
            return t.GetPosition();
    }
}

void TweenProperty::WriteVector(Vector3 v)
{
    Transform& t = *m_Setup.transform;
    const unsigned axes = m_Setup.axes;
    // Axes left out of the mask keep their present value, so other code can move them meanwhile:
    // 0b010 writes y and reads x and z back.
    if (axes != 0b111)
    {
        Vector3 current = ReadVector();
        v = {axes & 1u ? v.x : current.x, axes & 2u ? v.y : current.y, axes & 4u ? v.z : current.z};
    }
    switch (m_Setup.kind)
    {
        case Kind::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case Kind::LocalScale:
            t.SetLocalScale(v);
            break;
        case Kind::Rotation:
        case Kind::LocalRotation:
        {
            Quaternion q = Quaternion::Euler(v);
            // The added turn goes on the left for world axes and on the right for the object's
            // own. It always builds on the saved start rotation, so frames do not pile up on each
            // other.
            if (m_Setup.rotateMode == RotateMode::AddWorld)
                q = q * m_StartRotation;
            else if (m_Setup.rotateMode == RotateMode::AddLocal)
                q = m_StartRotation * q;
            if (m_Setup.kind == Kind::Rotation)
                t.SetRotation(q);
            else
                t.SetLocalRotation(q);
            break;
        }
        default:
            t.SetPosition(v);
            break;
    }
}

TweenProperty::Channels TweenProperty::Read() const
{
    switch (m_Setup.kind)
    {
        case Kind::Alpha:
            return {m_Setup.alpha->GetAlpha(), 0, 0, 0};
        case Kind::Fill:
            return {m_Setup.fill->GetFillAmount(), 0, 0, 0};
        case Kind::Value:
            return m_Setup.get();
        default:
        {
            const Vector3 v = ReadVector();
            return {v.x, v.y, v.z, 0};
        }
    }
}

void TweenProperty::Write(const Channels& value)
{
    switch (m_Setup.kind)
    {
        case Kind::Alpha:
            m_Setup.alpha->SetAlpha(value[0]);
            break;
        case Kind::Fill:
            m_Setup.fill->SetFillAmount(value[0]);
            break;
        case Kind::Value:
            m_Setup.set(value);
            break;
        default:
            WriteVector({value[0], value[1], value[2]});
            break;
    }
}

void TweenProperty::BuildShake()
{
    // Points the shake passes through: each leaves roughly opposite the last one (within
    // `randomness` degrees) in the XY plane, strength.z wobbling in depth; the last is home.
    const int segments = std::max(2, static_cast<int>(std::lround(m_Setup.vibrato * m_Setup.duration)));
    const Vector3 strength(m_Setup.to[0], m_Setup.to[1], m_Setup.to[2]);
    const float randomness = std::clamp(m_Setup.randomness, 0.0f, 180.0f);
    Random& random = m_World->GetRandom();
    // The first and last points stay zero, since the loop below fills only those between; the
    // shake therefore starts and ends exactly at the resting place.
    m_ShakePoints.assign(static_cast<std::size_t>(segments) + 1, Vector3::Zero());
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i)
    {
        if (i > 1)
            angle += 180.0f + random.Range(-randomness, randomness);
        // With 5 segments the strength falls from 0.8 at point 1 to 0.2 at point 4.
        const float fade =
            m_Setup.fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        // Depth changes sign from point to point, so it swings back and forth as well.
        const float depth = i % 2 == 1 ? 1.0f : -1.0f;
        m_ShakePoints[i] =
            Vector3(std::cos(rad) * strength.x, std::sin(rad) * strength.y, depth * strength.z) * fade;
    }
}

Vector3 TweenProperty::ShakeOffset(float progress) const
{
    if (m_ShakePoints.size() < 2)
        return Vector3::Zero();
    const std::size_t segments = m_ShakePoints.size() - 1;
    // With 5 segments, progress 0.5 gives s = 2.5, halfway between points 2 and 3.
    const float s = Mathf::Clamp01(progress) * static_cast<float>(segments);
    const std::size_t i = std::min(static_cast<std::size_t>(s), segments);
    // At progress 1 there is no following point to blend with, so the last one is answered as it
    // is.
    if (i == segments)
        return m_ShakePoints[segments];
    return Vector3::LerpUnclamped(m_ShakePoints[i], m_ShakePoints[i + 1], s - static_cast<float>(i));
}

}  // namespace Engine
