// Small value types shared by the UI widgets: alignment anchors, padding, axes, what the painter
// adds to a text's glyphs, and the helper that reads an enum field from a template and refuses
// values out of its range.
// Depends on FieldVisitor (and, in the .cpp, Log and SceneObject).
#pragma once

#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Math.h"

namespace Engine
{

class Component;

enum class Axis
{
    Horizontal,
    Vertical,
};

// Where content sits inside a rectangle (texts, layout children). Template value = the number.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What the painter draws with a text's laid-out glyphs (mesh effects, MeshEffect.h, fill it in
// canvas units; a draw list carries it in pixels).
struct TextEffects
{
    // One line under the glyphs: from the left edge of the first to the right edge of the last,
    // its top `underlineOffset` below the middle of those two glyphs' bottom edges.
    bool underline = false;
    Color underlineColor = Color::Black();
    float underlineOffset = 1;
    float underlineThickness = 2;
    // Every glyph's colour replaced by bottom..top over the glyphs' extent (left..right with
    // gradientLeftToRight); glyphs of no extent take the bottom colour.
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::Black();
    bool gradientLeftToRight = false;
};

// 0 left, 0.5 centre, 1 right.
inline float AnchorFractionX(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom: measured downwards, as layout groups place rows.
inline float AnchorFractionFromTop(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

// Inner margins of a layout group, in canvas units.
struct RectOffset
{
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

inline float GetAxis(Vector2 v, Axis axis)
{
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline void SetAxis(Vector2& v, Axis axis, float value)
{
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}

namespace detail
{
// "'UIRoot/Form/Buy' Image": names a component in log lines.
std::string DescribeComponent(const Component& component);
void ReportBadEnum(const Component& component, const char* name, int raw, int last, int kept);

// Visits an enum stored as its number; a value outside [0, last] is logged and the previous
// value kept, so a typo in a template cannot index past a table.
template <class E>
void VisitEnumField(FieldVisitor& v, const Component& component, const char* name, E& value, E last)
{
    const E before = value;
    v.Field(name, value);
    const int raw = static_cast<int>(value);
    if (raw < 0 || raw > static_cast<int>(last))
    {
        ReportBadEnum(component, name, raw, static_cast<int>(last), static_cast<int>(before));
        value = before;
    }
}
}  // namespace detail

}  // namespace Engine
