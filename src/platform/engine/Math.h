// Small value types of the engine: vectors, quaternions (Euler angles in degrees, applied
// Z then X then Y), colours, rectangles and rays. Left-handed: +X right, +Y up, +Z forward.
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace Mathf
{
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// Serves both as a length limit (Normalized) and as a squared-length limit (LookRotation).
constexpr float Epsilon = 1e-6f;

// std::clamp requires lo <= hi; reversed limits are undefined behaviour.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is held to 0..1, so the result never runs past an end; LerpUnclamped extrapolates, giving 20
// for (0, 10, 2).
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute. Neighbouring floats near 1000 are already about 0.00006 apart, so at
// that size pass a larger eps.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
// Difference b - a wrapped into [-180, 180).
float DeltaAngle(float a, float b);
// Turns the short way round and does not wrap the result: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t);
// Wraps t into the span from 0 to length, also for negative t. The length must be above 0, since
// it is a divisor and the upper clamp limit.
float Repeat(float t, float length);
}  // namespace Mathf

struct Vector2
{
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    // Compares the floats exactly; for computed values test the components with Approximately.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    // Multiplies component by component; it is not a dot product.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3
{
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // Leaving z out puts the point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0. XY()
    // goes the other way and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;

    constexpr Vector2 XY() const { return {x, y}; }
    // Enough for comparing lengths, and it saves the square root.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector no longer than Epsilon gives the zero vector instead of a division by almost
    // nothing. LookRotation tests for that zero to find unusable directions.
    Vector3 Normalized() const
    {
        float m = Magnitude();
        return m > Mathf::Epsilon ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign. Cross(Up(), Forward()) is (1, 0, 0), that is Right(),
    // which is the order LookRotation relies on.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Works per component, so the result may be neither input: Min of (1, 5, 0) and (2, 3, 0) is
    // (1, 3, 0). Min and Max together give the corners of a box around two points.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
};

struct Vector4
{
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

// A rotation, stored as x, y, z and w. Rotating a vector, Inverse, Angle and Slerp assume unit
// length; the constructor does not enforce it, so call Normalized() on hand-made or accumulated
// values.
struct Quaternion
{
    // The default is the identity rotation, not all zeros.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Degrees; rotates about Z, then X, then Y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    // The axis may have any length above Epsilon, as it is normalised first.
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Turns +Z onto forward and keeps +Y as near to up as it can. A forward of almost no length
    // gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // t is clamped to 0..1 and the shorter way round is taken.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // For unit quaternions, 1 or -1 means the same rotation and 0 means half a turn apart.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // Negating the vector part inverts a unit quaternion only; there is no division by the squared
    // length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Compares the parts exactly, so q and -q differ here although they rotate alike; Angle()
    // treats them as equal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

// Float channels, with 1 as full strength. Nothing here clamps them, so values outside 0..1 pass
// through.
struct Color
{
    // The default is opaque black, whereas Clear() also has alpha 0.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color x, Color y, float t)
    {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    friend constexpr bool operator==(Color x, Color y) = default;
};

// A colour of four bytes.
struct Color32
{
    // Opaque black by default, like Color, but with 255 as full strength.
    unsigned char r = 0, g = 0, b = 0, a = 255;
    friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

// A corner and a size. XMax and YMax are derived, so moving x or y moves the whole rectangle.
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The low edges are inside and the high edges outside, so rectangles laid side by side never
    // both claim a point. Rect(0, 0, 10, 10) contains (0, 0) but not (10, 5).
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    friend constexpr bool operator==(Rect a, Rect b) = default;
};

struct Ray
{
    Vector3 origin;
    Vector3 direction;  // unit length
    // The parameter is a true distance only while direction has unit length; nothing here
    // normalises it.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box by its minimum and maximum corners.
struct Bounds
{
    // Both corners start at the origin, so a default box is a single point there, not an empty
    // box. The tests below expect min <= max on each axis.
    Vector3 min, max;
    bool Intersects(const Bounds& o) const
    {
        // Boxes overlap when their spans meet on all three axes; boxes that merely touch count as
        // intersecting.
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(Vector3 p) const
    {
        // Both ends are inclusive, unlike Rect::Contains.
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

}  // namespace Engine
