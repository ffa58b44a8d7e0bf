/*
 * Turns typed tween calls into one common form, a TweenProperty::Setup that says what to animate,
 * to which end value and for how long. Transform moves, turns and scales go through OnTransform,
 * single axes through OnAxis first, and floats, vectors and colors through TypedValue, which packs
 * them into four float channels. Fades, fills, jumps and shakes fill in their Setup directly.
 * TweenProperty::Create then builds the tween and hands it to the world's TweenManager, so nothing
 * is stored here between calls.
 */
#include "platform/engine/Tweens.h"

#include <type_traits>

#include "platform/engine/TweenManager.h"
#include "platform/engine/World.h"

namespace Engine::Tweens
{
namespace
{
using Kind = TweenProperty::Kind;
using Channels = TweenProperty::Channels;
// One bit per component, matching Setup::axes, so masks can be combined: x and z together are 5.
constexpr unsigned kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

TweenPropertyHandle OnTransform(Transform& transform, Kind kind, Vector3 to, float duration,
                                unsigned axes = kAllAxes, RotateMode mode = RotateMode::Shortest)
{
    TweenProperty::Setup setup;
    setup.kind = kind;
    setup.duration = duration;
    setup.to = {to.x, to.y, to.z, 0};
    setup.channels = 3;
    setup.axes = axes;
    // The tween keeps a plain pointer. The same transform is passed to Create as the target, which
    // ties the tween's life to the object it writes to.
    setup.transform = &transform;
    setup.rotateMode = mode;
    return TweenProperty::Create(transform, std::move(setup));
}

// One component of a position; the others are left to whoever else moves them.
TweenPropertyHandle OnAxis(Transform& transform, Kind kind, unsigned axis, float to, float duration)
{
    // MoveY to 3 gives {0, 3, 0} with mask 2. The zeros are fillers, not destinations; the mask is
    // what keeps x and z from being written.
    const Vector3 v{axis == kAxisX ? to : 0, axis == kAxisY ? to : 0, axis == kAxisZ ? to : 0};
    return OnTransform(transform, kind, v, duration, axis);
}

// The shared end of the value tweens. The kind is not set because Setup starts as Kind::Value.
TweenPropertyHandle OnValue(TweenTarget owner, std::function<Channels()> get,
                            std::function<void(const Channels&)> set, Channels to, int channels,
                            float duration)
{
    TweenProperty::Setup setup;
    setup.duration = duration;
    setup.to = to;
    setup.channels = channels;
    setup.get = std::move(get);
    setup.set = std::move(set);
    return TweenProperty::Create(owner, std::move(setup));
}

// The Pack overloads fill unused channels with 0, and each Unpack reads back the same channels in
// the same order. A new value type needs both, plus its count in kChannels.
Channels Pack(float v)
{
    return {v, 0, 0, 0};
}
Channels Pack(Vector3 v)
{
    return {v.x, v.y, v.z, 0};
}
Channels Pack(Color c)
{
    return {c.r, c.g, c.b, c.a};
}
void Unpack(const Channels& c, float& v)
{
    v = c[0];
}
void Unpack(const Channels& c, Vector3& v)
{
    v = {c[0], c[1], c[2]};
}
void Unpack(const Channels& c, Color& v)
{
    v = {c[0], c[1], c[2], c[3]};
}
// Whatever is neither float nor Vector3 counts as four channels, which fits Color, the remaining
// type used here.
template <class T>
constexpr int kChannels = std::is_same_v<T, float> ? 1 : (std::is_same_v<T, Vector3> ? 3 : 4);

// Wraps a typed getter and setter so that the tween deals in Channels alone. The type of T picks
// the Pack and Unpack overloads and the channel count.
template <class T>
TweenPropertyHandle TypedValue(TweenTarget owner, std::function<T()> getter, std::function<void(T)> setter,
                               T to, float duration)
{
    std::function<Channels()> get;
    std::function<void(const Channels&)> set;
    // An empty getter has to stay empty. Wrapped in a lambda it would look set to the tween and
    // throw once called; the same goes for the setter below.
    if (getter)
        get = [getter = std::move(getter)] { return Pack(getter()); };
    if (setter)
        set = [setter = std::move(setter)](const Channels& c)
        {
            T value;
            Unpack(c, value);
            setter(value);
        };
    // The count tells the tween how many of the four floats carry data: 1, 3 or 4.
    return OnValue(owner, std::move(get), std::move(set), Pack(to), kChannels<T>, duration);
}
}  // namespace

TweenPropertyHandle Move(Transform& t, Vector3 to, float duration)
{
    return OnTransform(t, Kind::Position, to, duration);
}
TweenPropertyHandle LocalMove(Transform& t, Vector3 to, float duration)
{
    return OnTransform(t, Kind::LocalPosition, to, duration);
}
TweenPropertyHandle MoveX(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::Position, kAxisX, to, duration);
}
TweenPropertyHandle MoveY(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::Position, kAxisY, to, duration);
}
TweenPropertyHandle MoveZ(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::Position, kAxisZ, to, duration);
}
TweenPropertyHandle LocalMoveX(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::LocalPosition, kAxisX, to, duration);
}
TweenPropertyHandle LocalMoveY(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::LocalPosition, kAxisY, to, duration);
}
TweenPropertyHandle LocalMoveZ(Transform& t, float to, float duration)
{
    return OnAxis(t, Kind::LocalPosition, kAxisZ, to, duration);
}

// In the two Add modes `eulerTo` is an amount to turn by, not a final orientation. The mode is
// passed on untouched, since it is the tween that interprets it.
TweenPropertyHandle Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode)
{
    return OnTransform(t, Kind::Rotation, eulerTo, duration, kAllAxes, mode);
}
TweenPropertyHandle LocalRotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode)
{
    return OnTransform(t, Kind::LocalRotation, eulerTo, duration, kAllAxes, mode);
}

TweenPropertyHandle Scale(Transform& t, Vector3 to, float duration)
{
    return OnTransform(t, Kind::LocalScale, to, duration);
}
// A uniform scale is the vector form with one number repeated: 1.08 becomes {1.08, 1.08, 1.08}.
TweenPropertyHandle Scale(Transform& t, float to, float duration)
{
    return OnTransform(t, Kind::LocalScale, {to, to, to}, duration);
}

// Owner and target come separately because IAlphaTarget has no link to an engine object. The owner
// decides how long the tween lives, so the target must last at least as long as the owner does.
TweenPropertyHandle Fade(Component& owner, IAlphaTarget& target, float to, float duration)
{
    TweenProperty::Setup setup;
    setup.kind = Kind::Alpha;
    setup.duration = duration;
    setup.to = Pack(to);
    // Held as a plain pointer, and the default of one channel already fits an alpha.
    setup.alpha = &target;
    return TweenProperty::Create(owner, std::move(setup));
}

TweenPropertyHandle Fill(Component& owner, IFillTarget& target, float to, float duration)
{
    TweenProperty::Setup setup;
    setup.kind = Kind::Fill;
    setup.duration = duration;
    setup.to = Pack(to);
    // The same lifetime rule as in Fade: the fill target must not go away before its owner.
    setup.fill = &target;
    return TweenProperty::Create(owner, std::move(setup));
}

TweenPropertyHandle Value(TweenTarget owner, std::function<float()> getter, std::function<void(float)> setter,
                          float to, float duration)
{
    return TypedValue<float>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenPropertyHandle Value(TweenTarget owner, std::function<Vector3()> getter,
                          std::function<void(Vector3)> setter, Vector3 to, float duration)
{
    return TypedValue<Vector3>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenPropertyHandle Value(TweenTarget owner, std::function<Color()> getter, std::function<void(Color)> setter,
                          Color to, float duration)
{
    return TypedValue<Color>(owner, std::move(getter), std::move(setter), to, duration);
}
TweenPropertyHandle Value(TweenTarget owner, float from, float to, float duration,
                          std::function<void(float)> setter)
{
    // The start is a getter that answers a stored copy of `from`, so it is the same whenever the
    // tween begins, even late in a sequence. The type is spelled out because it cannot be deduced
    // from a lambda.
    return TypedValue<float>(
        owner, [from] { return from; }, std::move(setter), to, duration);
}
TweenPropertyHandle Value(TweenTarget owner, Vector3 from, Vector3 to, float duration,
                          std::function<void(Vector3)> setter)
{
    return TypedValue<Vector3>(
        owner, [from] { return from; }, std::move(setter), to, duration);
}
TweenPropertyHandle Value(TweenTarget owner, Color from, Color to, float duration,
                          std::function<void(Color)> setter)
{
    return TypedValue<Color>(
        owner, [from] { return from; }, std::move(setter), to, duration);
}

// `to` is the landing point, and the arcs come on top of the way there: power 2 with 3 jumps means
// three arcs, each 2 high. All axes stay enabled through Setup's default mask.
TweenPropertyHandle Jump(Transform& transform, Vector3 to, float power, int jumps, float duration)
{
    TweenProperty::Setup setup;
    setup.kind = Kind::Jump;
    setup.duration = duration;
    setup.to = Pack(to);
    setup.channels = 3;
    setup.transform = &transform;
    setup.jumpPower = power;
    setup.jumpCount = jumps;
    return TweenProperty::Create(transform, std::move(setup));
}

TweenPropertyHandle ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    TweenProperty::Setup setup;
    setup.kind = Kind::Shake;
    setup.duration = duration;
    // The end value slot carries the strength per axis here, as a shake has no destination of its
    // own.
    setup.to = Pack(strength);
    setup.channels = 3;
    setup.transform = &transform;
    setup.vibrato = vibrato;
    setup.randomness = randomness;
    setup.fadeOut = fadeOut;
    return TweenProperty::Create(transform, std::move(setup));
}

TweenPropertyHandle ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    // A strength of 0.5 becomes (0.5, 0.5, 0), which keeps the shake in the XY plane.
    return ShakePosition(transform, duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut);
}

TweenSequenceHandle Sequence(TweenTarget owner)
{
    return TweenSequence::Create(owner);
}

int KillTweensOf(TweenTarget target, bool complete)
{
    // A target made from the World alone has no object. It answers 0 instead of following a null
    // pointer, and no tween is killed.
    return target.object ? target.world->GetTweens().KillTweensOf(*target.object, complete) : 0;
}

}  // namespace Engine::Tweens
