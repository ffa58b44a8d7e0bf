// Internal to the scene renderer (SceneRenderer*.cpp): the view of a camera, the lists a
// frame collects before it paints them, and the helpers the world and UI parts share. Nothing
// outside render/ includes it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/MeshEffect.h"
#include "platform/engine/ui/UIRaycaster.h"

namespace Engine
{

class Animator;
class Camera;
class RectTransform;
class SceneObject;

namespace detail
{

// A camera as the world part projects with it. Camera space: x right, y up, z the depth
// along the camera's forward axis, as Camera::WorldToViewportPoint computes it.
struct CameraView
{
    Vector3 position;
    Vector3 right, up, forward;  // world directions of the camera's axes
    Vector2 origin;              // pixels: the top-left corner of the viewport on the screen
    Vector2 screen;              // pixels: the viewport's size
    ClipRect clip;               // what it paints is cut to this (a form camera's rectangle)
    float aspect = 1;
    bool orthographic = false;
    float halfHeight = 1;  // orthographic: world units; perspective: per unit of depth
    float nearPlane = 0.3f;
    float farPlane = 1000;
    int cullingMask = -1;

    static CameraView FromCamera(const Camera& camera, Vector2 screen);
    // A form camera over `pixels` (top-left origin), the screen rectangle of its own rect: an
    // orthographic one sees exactly that rect (its world corners), so what lies under the same
    // canvas shows where the layout puts it; a perspective one looks from its transform.
    static CameraView ForRect(const Camera& camera, const RectTransform& rect, const Rect& pixels);

    Vector3 ToCamera(Vector3 world) const
    {
        const Vector3 d = world - position;
        return {Vector3::Dot(d, right), Vector3::Dot(d, up), Vector3::Dot(d, forward)};
    }
    Vector3 DirectionToCamera(Vector3 world) const
    {
        return {Vector3::Dot(world, right), Vector3::Dot(world, up), Vector3::Dot(world, forward)};
    }
    // Half extents of the view at camera depth z.
    Vector2 HalfExtents(float z) const
    {
        const float h = orthographic ? halfHeight : halfHeight * z;
        return {h * aspect, h};
    }
    // A camera-space point at or beyond the near plane to pixels, top-left origin.
    Vector2 Project(Vector3 c) const
    {
        const Vector2 half = HalfExtents(c.z);
        return {origin.x + (c.x / half.x + 1) * 0.5f * screen.x,
                origin.y + screen.y - (c.y / half.y + 1) * 0.5f * screen.y};
    }
    // False when every point lies outside one plane of the view volume (nothing can show).
    bool MayShow(const Vector3* points, int count) const;
};

struct ClipVertex
{
    Vector3 p;  // camera space
    Vector2 uv;
};

// A polygon of up to eight points (a quad clipped at one plane has at most five).
struct ClipPolygon
{
    std::array<ClipVertex, 8> v;
    int count = 0;
};

// Keeps the part of `in` at depth >= nearPlane (Sutherland-Hodgman against one plane).
void ClipNear(const ClipPolygon& in, float nearPlane, ClipPolygon& out);

// A box to paint: the unit cube through `toWorld`.
struct BoxItem
{
    Affine toWorld;
    Color color;
    float depth = 0;  // camera depth of its centre
    std::uint32_t sequence = 0;
};

// A camera that belongs to a form: it stands on a graphic of a canvas and paints the 3D objects
// of its layers under that canvas over the graphic, right after it. The world pass leaves those
// objects to it.
struct FormCamera
{
    const Camera* camera = nullptr;
    const RectTransform* rect = nullptr;
    const SceneObject* object = nullptr;      // the camera's, which holds the graphic
    const SceneObject* rootCanvas = nullptr;  // the object of its root canvas
};

// A procedural motion of the sprites under one Animator, applied in camera space about the
// animator object's position.
struct MotionSlot
{
    const Animator* animator = nullptr;
    Vector3 anchor;    // world
    float height = 0;  // the tallest sprite of the stack, world units
    Vector2 offset;    // camera x/y, world units
    float angle = 0;   // radians, counter-clockwise on screen
    Vector2 scale{1, 1};
    bool moving = false;
};

// A flat quad to paint (sprite or particle): corner (u, v) in 0..1 of the quad lies at
// anchor + axisX * (u - pivot.x) * size.x + axisY * (v - pivot.y) * size.y.
struct QuadItem
{
    Vector3 anchor;
    Vector3 axisX, axisY;
    Vector2 size;
    Vector2 pivot;
    Color color;
    SpriteKey sprite;
    // The part of the sprite to paint, as (u, v) fractions with v up from its bottom edge.
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    int order = 0;
    int motion = -1;  // index into the motion slots
    bool particle = false;
    bool ground = false;  // painted before every standing quad
    float depth = 0;
    std::uint32_t sequence = 0;
};

// Appends triangles [firstVertex, end of out.vertices) as a command, extending the last command
// when it paints the same sprite (or run-time texture) the same way right before them.
void AppendTriangles(DrawList& out, std::uint32_t firstVertex, SpriteKey sprite, bool grey,
                     const ClipRect& clip, const Texture2D* texture = nullptr);

// Fans a convex polygon from its first point.
inline void FanTriangles(const DrawVertex* polygon, int count, std::vector<DrawVertex>& out)
{
    for (int k = 1; k + 1 < count; ++k)
    {
        out.push_back(polygon[0]);
        out.push_back(polygon[k]);
        out.push_back(polygon[k + 1]);
    }
}

inline Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The bounding rectangle of a UI item's corners in pixels, top-left origin.
Rect ScreenBounds(const UIDrawItem& item, float screenHeight);

// A well-mixed 32-bit hash of two integers (particle directions, motion phases).
std::uint32_t Hash(std::uint32_t a, std::uint32_t b);
// The hash as a float in [0, 1).
inline float Unit(std::uint32_t h)
{
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace detail

struct SceneRenderer::Scratch
{
    const SpriteCatalog* catalog = nullptr;
    detail::CameraView view;
    std::vector<detail::BoxItem> boxes;
    std::vector<detail::QuadItem> quads;
    std::vector<detail::MotionSlot> motions;
    std::vector<detail::FormCamera> formCameras;  // found by the world pass, painted by the UI pass
    std::vector<UIDrawItem> uiItems;
    std::vector<Vector2> fillPolygon;
    std::vector<UIVertex> mesh;  // an image's triangles in its own space, for its mesh effects
    std::vector<BaseMeshEffect*> meshEffects;
    UIRaycaster raycaster;
    std::uint32_t sequence = 0;
};

}  // namespace Engine
