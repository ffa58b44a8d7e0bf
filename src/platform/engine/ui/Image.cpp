/*
 * Holds an image's sprite names and fill settings, and turns the fill into a polygon for a given
 * rectangle. GetFillPolygon handles the full and bar cases as plain rectangles first. Pies are
 * then reduced to a centre, a start angle and a signed sweep, so one piece of code can trace the
 * outline for all three radial methods. Angles are in degrees, counterclockwise from the positive
 * x axis.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{
namespace
{
// Indexed by the FillMethod value, so the entries must stay in the order of that enum.
constexpr int kOriginCount[] = {2, 2, 4, 4, 4};  // per fill method

// fmod keeps the sign of its argument, so negative results are shifted up: -90 becomes 270.
float Wrap360(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

Vector2 Direction(float degrees)
{
    const float rad = degrees * Mathf::Deg2Rad;
    return {std::cos(rad), std::sin(rad)};
}

// Where a ray from `from` (inside or on the edge of `rect`) leaves it.
Vector2 RayExit(const Rect& rect, Vector2 from, Vector2 dir)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float tx = kInf, ty = kInf;
    // The tolerance matters for axis-aligned rays: the cosine of 90 degrees comes out as a tiny
    // non-zero number, and a ray starting on the left edge could otherwise seem to leave the
    // rectangle at once.
    if (dir.x > 1e-6f)
        tx = (rect.XMax() - from.x) / dir.x;
    else if (dir.x < -1e-6f)
        tx = (rect.x - from.x) / dir.x;
    if (dir.y > 1e-6f)
        ty = (rect.YMax() - from.y) / dir.y;
    else if (dir.y < -1e-6f)
        ty = (rect.y - from.y) / dir.y;
    // The side reached first is the exit; an axis the ray runs parallel to stays infinite and
    // loses the comparison.
    const float t = std::min(tx, ty);
    Vector2 p = from + dir * (t == kInf ? 0.0f : t);
    // Land exactly on the edge despite rounding.
    p.x = std::clamp(p.x, rect.x, rect.XMax());
    p.y = std::clamp(p.y, rect.y, rect.YMax());
    return p;
}

void AddCorners(const Rect& r, std::vector<Vector2>& out)
{
    out.push_back({r.x, r.y});
    out.push_back({r.x, r.YMax()});
    out.push_back({r.XMax(), r.YMax()});
    out.push_back({r.XMax(), r.y});
}
}  // namespace

void Image::VisitFields(FieldVisitor& v)
{
    Graphic::VisitFields(v);
    v.Field("atlas", m_Atlas);
    v.Field("sprite", m_Sprite);
    detail::VisitEnumField(v, *this, "imageType", m_Type, Type::Filled);  // "type" names the component
    detail::VisitEnumField(v, *this, "fillMethod", m_FillMethod, FillMethod::Radial360);
    v.Field("fillOrigin", m_FillOrigin);
    v.Field("fillAmount", m_FillAmount);
    v.Field("fillClockwise", m_FillClockwise);
    v.Field("preserveAspect", m_PreserveAspect);
    // Visiting can write the members directly, so the limits the setters keep are applied again
    // here.
    m_FillAmount = Mathf::Clamp01(m_FillAmount);
    SetFillOrigin(m_FillOrigin);
}

void Image::SetSprite(std::string atlas, std::string sprite)
{
    m_Atlas = std::move(atlas);
    m_Sprite = std::move(sprite);
}

void Image::SetFillOrigin(int origin)
{
    // The range is that of the methods with four origins; GetFillPolygon narrows it for the bars,
    // so the order of setting method and origin does not matter.
    if (origin < 0 || origin > 3)
    {
        Log::Warning("Image: fill origin " + std::to_string(origin) + " does not exist (0..3); using 0");
        origin = 0;
    }
    m_FillOrigin = origin;
}

void Image::GetFillPolygon(const Rect& rect, std::vector<Vector2>& out) const
{
    out.clear();
    if (m_Type == Type::Simple || m_FillAmount >= 1)
    {
        AddCorners(rect, out);
        return;
    }
    // This comes after the full case, so a Simple or completely filled image yields four corners
    // even for an empty rectangle.
    if (m_FillAmount <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    const int method = static_cast<int>(m_FillMethod);
    // Origin 3 on a bar becomes 1, the right or top side, while the stored value stays 3 for a
    // later change of method.
    const int origin = m_FillOrigin % kOriginCount[method];
    const float f = m_FillAmount;
    if (m_FillMethod == FillMethod::Horizontal)
    {
        const float w = rect.width * f;
        AddCorners({origin == OriginLeft ? rect.x : rect.XMax() - w, rect.y, w, rect.height}, out);
        return;
    }
    if (m_FillMethod == FillMethod::Vertical)
    {
        const float h = rect.height * f;
        AddCorners({rect.x, origin == OriginBottom ? rect.y : rect.YMax() - h, rect.width, h}, out);
        return;
    }

    // Pies: a centre, the angle the sweep starts at and its full span. Clockwise sweeps turn
    // towards smaller angles (y points up).
    Vector2 centre;
    float start = 0, span = 360;
    const float sign = m_FillClockwise ? -1.0f : 1.0f;
    if (m_FillMethod == FillMethod::Radial90)
    {
        // Each angle points from its corner into the rectangle. For the bottom-left corner a
        // clockwise sweep starts at 45 + 45 = 90, straight up, and ends at 0 along the bottom
        // edge.
        static constexpr std::array<float, 4> kBisector{45, -45, -135, 135};
        const std::array<Vector2, 4> corners{Vector2{rect.x, rect.y}, Vector2{rect.x, rect.YMax()},
                                             Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.XMax(), rect.y}};
        centre = corners[origin];
        span = 90;
        start = kBisector[origin] - sign * 45;
    }
    else if (m_FillMethod == FillMethod::Radial180)
    {
        // These are the inward normals of the edges. From the bottom edge a clockwise sweep starts
        // at 180 and passes 90 on its way to 0.
        static constexpr std::array<float, 4> kNormal{90, 0, -90, 180};
        const std::array<Vector2, 4> edges{Vector2{rect.Center().x, rect.y}, Vector2{rect.x, rect.Center().y},
                                           Vector2{rect.Center().x, rect.YMax()},
                                           Vector2{rect.XMax(), rect.Center().y}};
        centre = edges[origin];
        span = 180;
        start = kNormal[origin] - sign * 90;
    }
    else
    {
        static constexpr std::array<float, 4> kStart{-90, 0, 90, 180};
        centre = rect.Center();
        start = kStart[origin];
    }
    const float sweep = span * f;

    // The centre must come first: a Radial360 fill above one half is not convex, and only a fan
    // from the centre covers it correctly.
    out.push_back(centre);
    out.push_back(RayExit(rect, centre, Direction(start)));
    // Corners strictly inside the sweep, in sweep order.
    std::array<std::pair<float, Vector2>, 4> inside{};
    std::size_t count = 0;
    const std::array<Vector2, 4> corners{Vector2{rect.x, rect.y}, Vector2{rect.XMax(), rect.y},
                                         Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.x, rect.YMax()}};
    for (Vector2 c : corners)
    {
        const Vector2 d = c - centre;
        // For Radial90 the centre is itself a corner and has no angle of its own.
        if (d.Magnitude() < 1e-6f)
            continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // This is the distance turned from the start in the sweep's direction. On a square filled
        // clockwise from the bottom (start -90), the bottom-left corner at -135 gives 45 and the
        // top-left at 135 gives -225, wrapped to 135; a fill of 0.5 sweeps 180 and takes both.
        const float along = Wrap360(sign * (angle - start));
        // The margins leave out corners that lie on the first or last ray, which RayExit already
        // adds.
        if (along > 1e-4f && along < sweep - 1e-4f)
            inside[count++] = {along, c};
    }
    for (std::size_t i = 1; i < count; ++i)  // at most four: insertion sort
        for (std::size_t j = i; j > 0 && inside[j].first < inside[j - 1].first; --j)
            std::swap(inside[j], inside[j - 1]);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(inside[i].second);
    out.push_back(RayExit(rect, centre, Direction(start + sign * sweep)));
}

}  // namespace Engine
