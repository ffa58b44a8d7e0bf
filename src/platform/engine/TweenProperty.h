// A tween of one value: a transform's position, rotation or scale, an alpha or fill target, a
// value behind a getter and setter, a jump or a position shake. Start values are read when the
// tween first runs, so a chain of moves starts each from where the last one ended.
// Depends on Tween/TweenSetup, Math and TweenTargets; made through the factories of Tweens.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/TweenSetup.h"

namespace Engine
{

class IAlphaTarget;
class IFillTarget;

enum class RotateMode
{
    Shortest,   // to the given Euler angles, each axis the short way round
    Beyond360,  // Euler angles interpolated as numbers: 0 -> 720 turns twice
    AddWorld,   // the given angles are added about the world axes
    AddLocal,   // the given angles are added about the object's own axes
};

class TweenProperty final : public TweenSetup<TweenProperty>
{
public:
    enum class Kind
    {
        Position,
        LocalPosition,
        Rotation,
        LocalRotation,
        LocalScale,
        Alpha,
        Fill,
        Value,
        Jump,
        Shake,
    };
    using Channels = std::array<float, 4>;

    // What a factory fills in.
    struct Setup
    {
        Kind kind = Kind::Value;
        float duration = 0;
        Channels to{};          // end value; the strength for a shake
        int channels = 1;       // 1: float, 3: Vector3, 4: Color
        unsigned axes = 0b111;  // Vector3 kinds: the components written (x = 1, y = 2, z = 4)
        Transform* transform = nullptr;
        IAlphaTarget* alpha = nullptr;
        IFillTarget* fill = nullptr;
        std::function<Channels()> get;  // Value kind
        std::function<void(const Channels&)> set;
        RotateMode rotateMode = RotateMode::Shortest;
        float jumpPower = 0;
        int jumpCount = 1;
        int vibrato = 10;
        float randomness = 90;  // degrees
        bool fadeOut = true;
    };

    TweenProperty(TweenTarget target, Setup setup);
    // Builds the tween and hands it to the target world's TweenManager, which plays it from the
    // next frame on.
    static std::shared_ptr<TweenProperty> Create(TweenTarget target, Setup setup);

    // Plays from the configured value (start + it when `relative`) to the value the target has
    // now; the target jumps to the start at once. Call before the tween runs.
    std::shared_ptr<TweenProperty> From(bool relative = false);
    Kind GetKind() const { return m_Setup.kind; }

protected:
    void OnFirstStart() override;
    void Render(double from, double to, int loop, bool callbacks) override;
    double LoopDuration() const override { return m_Setup.duration; }

private:
    Channels Read() const;
    void Write(const Channels& value);
    Vector3 ReadVector() const;
    void WriteVector(Vector3 v);
    void SetEnds(const Channels& start, const Channels& end);
    void BuildShake();
    Vector3 ShakeOffset(float progress) const;

    Setup m_Setup;
    Channels m_Start{}, m_Change{}, m_End{};
    Quaternion m_StartRotation;
    std::vector<Vector3> m_ShakePoints;
    bool m_FromApplied = false;
};

using TweenPropertyHandle = std::shared_ptr<TweenProperty>;

}  // namespace Engine
