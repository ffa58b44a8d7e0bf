// The frame build: clear colour, then the world part (SceneRendererWorld.cpp), then the UI part
// (SceneRendererUI.cpp); and the helpers both share.
#include "platform/engine/render/SceneRenderer.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/render/SceneRendererDetail.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{

// Each build empties the draw list, sets its defaults and then runs the world pass before the UI
// pass, both appending to the same list and sharing the scratch lists. The helpers below supply
// both passes: a CameraView holds the axes, extents and planes that turn world points into pixels,
// MayShow and ClipNear discard what cannot be projected, and AppendTriangles turns vertices
// already pushed into commands. Commands are painted in the order they are appended, so call order
// decides what covers what.
SceneRenderer::SceneRenderer(const SpriteCatalog* catalog)
    : m_Catalog(catalog), m_Scratch(std::make_unique<Scratch>())
{
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Build(World& world, DrawList& out)
{
    out.Clear();
    out.screenSize = world.GetScreenSize();
    out.background = Color{0, 0, 0, 1};
    m_Scratch->sequence = 0;
    m_Scratch->catalog = m_Catalog;
    // The world pass must come first: it collects the form cameras that the UI pass paints, and
    // its commands have to lie beneath the UI.
    BuildWorld(world, out);
    BuildUI(world, out);
}

namespace detail
{

CameraView CameraView::FromCamera(const Camera& camera, Vector2 screen)
{
    CameraView view;
    const Transform& t = camera.GetTransform();
    const Quaternion rotation = t.GetRotation();
    view.position = t.GetPosition();
    view.right = rotation * Vector3::Right();
    view.up = rotation * Vector3::Up();
    view.forward = rotation * Vector3::Forward();
    view.screen = screen;
    view.aspect = camera.GetAspect();
    view.orthographic = camera.orthographic;
    // The perspective value is per unit of depth, and HalfExtents multiplies it by z: a 60 degree
    // field of view gives tan(30°), about 0.577, so the view reaches 5.77 units up at depth 10.
    view.halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A perspective view cannot project at depth 0; an orthographic one may start behind the eye.
    view.nearPlane = camera.orthographic ? camera.nearClipPlane : std::max(camera.nearClipPlane, 1e-3f);
    view.farPlane = camera.farClipPlane;
    view.cullingMask = camera.cullingMask;
    return view;
}

CameraView CameraView::ForRect(const Camera& camera, const RectTransform& rect, const Rect& pixels)
{
    CameraView view = FromCamera(camera, {pixels.width, pixels.height});
    view.origin = {pixels.x, pixels.y};
    // The rectangle's own proportions replace the camera's aspect; a rectangle without height
    // falls back to 1 instead of dividing by zero.
    view.aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    if (camera.orthographic)
    {
        // Bottom-left, top-left, top-right, bottom-right.
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        const Vector3 across = corners[3] - corners[0];
        const Vector3 upwards = corners[1] - corners[0];
        const float width = across.Magnitude(), height = upwards.Magnitude();
        // A collapsed rect has no usable axes to normalise, so the view then keeps the transform's
        // axes and the camera's orthographic size.
        if (width > 0 && height > 0)
        {
            view.right = across / width;
            view.up = upwards / height;
            view.forward = Vector3::Cross(view.right, view.up).Normalized();
            // A left-handed frame: right x up points away from a viewer facing the screen.
            view.forward =
                Vector3::Dot(view.forward, camera.GetTransform().GetRotation() * Vector3::Forward()) < 0
                    ? view.forward * -1.0f
                    : view.forward;
            // Depth is now measured from the rect's plane rather than from the camera's position,
            // while the near and far distances remain the camera's.
            view.position = (corners[0] + corners[2]) * 0.5f;
            view.halfHeight = height * 0.5f;
            view.aspect = width / height;
        }
    }
    view.clip.enabled = true;
    view.clip.rect = pixels;
    return view;
}

// The test is conservative: true does not prove that something is visible. One point beyond the
// left plane (4) and one beyond the right (8) leave 4 & 8 = 0, so the shape is kept. With no
// points the result is false.
bool CameraView::MayShow(const Vector3* points, int count) const
{
    // One bit per plane a point lies outside of; a plane every point is outside of hides them all.
    unsigned all = 0x3F;
    for (int i = 0; i < count && all; ++i)
    {
        const Vector3 c = points[i];
        const Vector2 half = HalfExtents(c.z);
        unsigned outside = 0;
        if (c.z < nearPlane)
            outside |= 1;
        if (c.z > farPlane)
            outside |= 2;
        // Behind a perspective eye the side planes flip; the near plane has those points.
        if (orthographic || c.z > 0)
        {
            if (c.x < -half.x)
                outside |= 4;
            if (c.x > half.x)
                outside |= 8;
            if (c.y < -half.y)
                outside |= 16;
            if (c.y > half.y)
                outside |= 32;
        }
        all &= outside;
    }
    return all == 0;
}

// `in` and `out` must be different objects, because the output count is reset before the input is
// read.
void ClipNear(const ClipPolygon& in, float nearPlane, ClipPolygon& out)
{
    out.count = 0;
    for (int i = 0; i < in.count; ++i)
    {
        const ClipVertex& a = in.v[i];
        const ClipVertex& b = in.v[(i + 1) % in.count];
        const bool aIn = a.p.z >= nearPlane;
        const bool bIn = b.p.z >= nearPlane;
        if (aIn)
            out.v[out.count++] = a;
        if (aIn != bIn)
        {
            // The ends lie on opposite sides, so the divisor cannot be zero. With the plane at
            // 0.3, an edge from depth 0.1 to 0.5 gives t = 0.5.
            const float t = (nearPlane - a.p.z) / (b.p.z - a.p.z);
            ClipVertex& m = out.v[out.count++];
            m.p = Vector3::LerpUnclamped(a.p, b.p, t);
            m.p.z = nearPlane;  // exactly on the plane, whatever the rounding
            m.uv = a.uv + (b.uv - a.uv) * t;
        }
    }
}

// Callers note the vertex count, push their vertices, then call this; if nothing was pushed, no
// command is added.
void AppendTriangles(DrawList& out, std::uint32_t firstVertex, SpriteKey sprite, bool grey,
                     const ClipRect& clip, const Texture2D* texture)
{
    const auto end = static_cast<std::uint32_t>(out.vertices.size());
    if (end <= firstVertex)
        return;
    if (!out.commands.empty())
    {
        // Only the last command may grow, so a text block in between starts a new one and painting
        // order holds. A command covering 0 to 5 followed by six matching vertices becomes one
        // with count 12.
        DrawCommand& last = out.commands.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.first + last.count == firstVertex &&
            last.sprite.atlas == sprite.atlas && last.sprite.sprite == sprite.sprite && last.grey == grey &&
            last.texture == texture && last.clip.enabled == clip.enabled &&
            (!clip.enabled || last.clip.rect == clip.rect))
        {
            last.count = end - last.first;
            return;
        }
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.first = firstVertex;
    command.count = end - firstVertex;
    command.sprite = sprite;
    command.grey = grey;
    command.clip = clip;
    command.texture = texture;
    out.commands.push_back(command);
}

Rect ScreenBounds(const UIDrawItem& item, float screenHeight)
{
    float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
    for (const Vector2& c : item.corners)
    {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // The corners have y up, so the highest y becomes the top edge: on a 1280 pixel screen,
    // corners from y = 100 to 300 give y = 980 and height 200.
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

std::uint32_t Hash(std::uint32_t a, std::uint32_t b)
{
    // Two rounds of a murmur-style finaliser over the pair.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

}  // namespace detail

}  // namespace Engine
