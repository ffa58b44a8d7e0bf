/*
 * Does the engine's angle arithmetic in degrees and its quaternion work: building, blending,
 * comparing and applying rotations, and turning them back into Euler angles. Angle differences go
 * through Repeat first, so inputs may lie many turns apart. The rotation functions take degrees,
 * halve them into radians inside, and count on unit quaternions as input.
 */
#include "platform/engine/Math.h"

namespace Engine
{

// Floor rounds downward, so negatives wrap up: Repeat(-90, 360) gives -90 + 360 = 270. The clamp
// catches rounding that lands just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::DeltaAngle(float a, float b)
{
    // From 350 to 10, b - a is -340 and repeats to 20; from 10 to 350 it is 340, which becomes -20
    // below.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    // q = qy * qx * qz
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis)
{
    Vector3 n = axis.Normalized();
    // A quaternion holds the sine and cosine of half the turn, hence the 0.5.
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < Mathf::Epsilon)
        return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // With up parallel to forward the cross product is zero, so the world's forward axis takes the
    // place of up.
    if (r.SqrMagnitude() < Mathf::Epsilon)
        r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by four times a quaternion part known to be well above zero. For the
    // identity the trace is 3, s is 4 and w comes out as 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0)
    {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
    if (cosTheta < 0)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta approaches zero and the weights below would divide by
    // it, so blend linearly and normalise.
    if (cosTheta > 0.9995f)
    {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value lets q and -q agree; the minimum keeps rounding from pushing acos out of
    // its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees are reported as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const
{
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < Mathf::Epsilon)
        return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of q = qy * qx * qz: m12 = -sin(x).
    float sinX = 2.0f * (w * x - y * z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f)
    {
        // Gimbal lock: put the whole remaining turn into Y.
        ex = std::copysign(90.0f, sinX);
        // Euler(90, 30, 10) reads back as about (90, 20, 0), which is the same rotation.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    }
    else
    {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    auto wrap = [](float deg) {
        float r = Mathf::Repeat(deg, 360.0f);
        // A tiny negative angle wraps to almost 360; it is reported as 0.
        return r >= 360.0f - 1e-4f ? 0.0f : r;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// The product applies b first and then a, so the order of factors matters.
Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v)
{
    // Rotates with two cross products instead of building a matrix; correct for a unit q.
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace Engine
