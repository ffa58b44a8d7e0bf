// The world part of the frame: one walk of the active hierarchy collects boxes (MeshRenderers),
// sprite quads (SpriteRenderers) and particle quads (ParticleSystems) with their world placement,
// then boxes and quads are each sorted back to front and painted through the main camera. A form
// camera (see SceneRenderer.h) paints the same way, over its rectangle, from its root canvas down.
// Procedural motion of the sprites under an Animator is applied in camera space at paint time,
// so it never changes the painting order of a character's pieces.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/render/SceneRendererDetail.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
using namespace detail;

constexpr SpriteKey kParticleSprite{"World", "particle"};
// A template asking for thousands of particles costs its own effect, not the frame.
constexpr int kMaxParticlesPerSystem = 256;
// A sprite quad is cut into cells when one edge reaches more than this much deeper (as a
// fraction of its nearest depth) than it starts; at most kMaxQuadCells along an edge.
constexpr float kAffineDepthStep = 0.25f;
constexpr int kMaxQuadCells = 16;

// The renderers of one object, found in one pass over its components.
struct ObjectParts
{
    MeshRenderer* mesh = nullptr;  // the first one, enabled or not (sprites tint from it)
    bool meshLive = false;
    const MeshFilter* filter = nullptr;
    const Animator* animator = nullptr;
    bool hasSprite = false;
    bool hasParticles = false;
};

ObjectParts FindParts(const SceneObject& object)
{
    // The types are final, so comparing the exact type is both right and cheaper than a cast.
    ObjectParts parts;
    for (const auto& component : object.GetComponents())
    {
        const std::type_info& type = typeid(*component);
        if (type == typeid(MeshRenderer))
        {
            if (!parts.mesh)
            {
                parts.mesh = static_cast<MeshRenderer*>(component.get());
                parts.meshLive = component->IsActiveAndEnabled();
            }
        }
        else if (type == typeid(SpriteRenderer))
            parts.hasSprite = true;
        else if (type == typeid(ParticleSystem))
            parts.hasParticles = true;
        else if (type == typeid(MeshFilter))
        {
            if (!parts.filter)
                parts.filter = static_cast<const MeshFilter*>(component.get());
        }
        else if (type == typeid(Animator))
        {
            if (!parts.animator && component->IsActiveAndEnabled())
                parts.animator = static_cast<const Animator*>(component.get());
        }
    }
    return parts;
}

// The first material's colour times the mesh's first vertex colour (fades write alpha there).
Color SurfaceColor(const ObjectParts& parts)
{
    Color color = Color::White();
    if (parts.mesh)
    {
        const auto& materials = parts.mesh->GetSharedMaterials();
        if (!materials.empty() && materials.front())
            color = materials.front()->GetColor();
    }
    if (parts.filter)
    {
        const Mesh& mesh = *parts.filter->GetSharedMesh();
        if (!mesh.colors.empty())
            color = Multiply(color, mesh.colors.front());
    }
    return color;
}

// The texture named by the object's first material, or empty.
std::string_view SurfaceTexture(const ObjectParts& parts)
{
    if (!parts.mesh)
        return {};
    const auto& materials = parts.mesh->GetSharedMaterials();
    return !materials.empty() && materials.front() ? std::string_view(materials.front()->GetTexture())
                                                   : std::string_view();
}

// Matches Transform::LocalToWorld, one level at a time.
Affine Compose(const Affine& parent, const Transform& t)
{
    const Quaternion q = t.GetLocalRotation();
    const Vector3 s = t.GetLocalScale();
    return Affine{parent.ApplyLinear(q * Vector3{s.x, 0, 0}), parent.ApplyLinear(q * Vector3{0, s.y, 0}),
                  parent.ApplyLinear(q * Vector3{0, 0, s.z}), parent.Apply(t.GetLocalPosition())};
}

bool ContainsNoCase(std::string_view text, std::string_view word)
{
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

float Smooth01(float x)
{
    x = Mathf::Clamp01(x);
    return x * x * (3 - 2 * x);
}

// A bump 0 -> 1 -> 0 over `length` seconds of state time.
float Bump(float stateTime, float length)
{
    return std::sin(Mathf::PI * Mathf::Clamp01(stateTime / length));
}

// The motion of one stack for the animator's state. `t` is world time shifted by the character's
// phase, `st` the time spent in the state (one-shot moves play out over it).
void ComputeMotion(MotionSlot& slot, std::string_view state, float t, float st)
{
    const float h = slot.height;
    const float cycle = std::sin(2 * Mathf::PI * t);  // one period a second
    const float deg = Mathf::Deg2Rad;
    slot.offset = {0, 0};
    slot.angle = 0;
    slot.scale = {1, 1};
    slot.moving = true;
    if (state == "walk")
    {
        // Two steps a second: a bob at each step, a sway from side to side over both.
        slot.offset = {0.008f * h * cycle, 0.03f * h * std::fabs(cycle)};
        slot.angle = 1.5f * deg * cycle;
    }
    else if (state == "idle")
    {
        const float breath = std::sin(2 * Mathf::PI * t / 3);
        slot.scale = {1 - 0.005f * breath, 1 + 0.012f * breath};
    }
    else if (state == "pose")
    {
        const float pop = 0.05f * Bump(st, 0.3f);
        slot.angle = 5 * deg * Smooth01(st / 0.25f);
        slot.scale = {1 + pop, 1 + pop};
    }
    else if (state == "hit")
    {
        const float shake = std::sin(2 * Mathf::PI * 12 * st) * std::exp(-5 * st);
        slot.offset = {0.025f * h * shake, 0};
        slot.angle = 6 * deg * Bump(st, 0.6f);
    }
    else if (state.starts_with("dance"))
    {
        slot.offset = {0.04f * h * cycle, 0.05f * h * std::fabs(cycle)};
        slot.angle = 5 * deg * cycle;
    }
    else if (ContainsNoCase(state, "kick") || ContainsNoCase(state, "slap") ||
             ContainsNoCase(state, "punch") || ContainsNoCase(state, "fist") ||
             ContainsNoCase(state, "magic"))
    {
        // Attacks: a quick lean into the blow and back.
        const float lean = Bump(st, 0.45f);
        slot.offset = {0.03f * h * lean, 0};
        slot.angle = -10 * deg * lean;
    }
    else
    {
        slot.moving = false;
    }
}

class WorldCollector
{
public:
    // The main camera's walk (`formPass` false) skips, under a root canvas, the layers its form
    // cameras paint. A form camera's walk turns billboards with their objects (see AddSprites).
    WorldCollector(SceneRenderer::Scratch& scratch, bool formPass) : m_S(scratch), m_FormPass(formPass) {}

    // `hidden`: layer bits left to form cameras from here down.
    void Visit(const SceneObject& object, const Affine& parent, Vector3 parentScale, int motion,
               unsigned hidden = 0)
    {
        if (!object.IsActiveSelf())
            return;
        if (!m_FormPass)
            for (const FormCamera& form : m_S.formCameras)
                if (form.rootCanvas == &object)
                    hidden |= static_cast<unsigned>(form.camera->cullingMask);
        const Transform& t = object.GetTransform();
        const Affine toWorld = Compose(parent, t);
        const Vector3 lossy = Vector3::Scale(parentScale, t.GetLocalScale());
        const ObjectParts parts = FindParts(object);
        if (parts.animator)
        {
            MotionSlot slot;
            slot.animator = parts.animator;
            slot.anchor = toWorld.t;
            motion = static_cast<int>(m_S.motions.size());
            m_S.motions.push_back(slot);
        }
        const int layer = object.GetLayer();
        const bool seen = layer < 0 || layer > 31 ||
                          (static_cast<unsigned>(m_S.view.cullingMask) & ~hidden & (1u << layer)) != 0;
        if (seen)
        {
            if (parts.mesh && parts.meshLive && !parts.hasSprite)
                AddBox(toWorld, SurfaceColor(parts));
            if (parts.hasSprite)
                AddSprites(object, parts, toWorld, lossy, motion);
            if (parts.hasParticles)
                AddParticles(object, toWorld, lossy);
        }
        for (std::size_t i = 0, n = object.GetChildCount(); i < n; ++i)
            Visit(*object.GetChild(i), toWorld, lossy, motion, hidden);
    }

private:
    void AddBox(const Affine& toWorld, Color color)
    {
        if (color.a <= 0)
            return;
        BoxItem box;
        box.toWorld = toWorld;
        box.color = color;
        box.depth = m_S.view.ToCamera(toWorld.t).z;
        box.sequence = m_S.sequence++;
        m_S.boxes.push_back(box);
    }

    void AddSprites(const SceneObject& object, const ObjectParts& parts, const Affine& toWorld, Vector3 lossy,
                    int motion)
    {
        // A character is one flat stack: its pieces sort at its animator's depth, then by order.
        const Vector3 sortPoint =
            motion >= 0 ? m_S.motions[static_cast<std::size_t>(motion)].anchor : toWorld.t;
        const float depth = m_S.view.ToCamera(sortPoint).z;
        for (const auto& component : object.GetComponents())
        {
            if (typeid(*component) != typeid(SpriteRenderer) || !component->IsActiveAndEnabled())
                continue;
            const auto& sprite = static_cast<const SpriteRenderer&>(*component);
            Color color = sprite.color;
            if (sprite.tintFromMaterial)
                color = Multiply(color, SurfaceColor(parts));
            if (color.a <= 0 || sprite.size.x == 0 || sprite.size.y == 0)
                continue;
            QuadItem q;
            q.anchor = toWorld.t;
            if (sprite.billboard)
            {
                q.axisX = m_S.view.right * (lossy.x * (m_FormPass ? TurnWidth(toWorld) : 1.0f));
                q.axisY = m_S.view.up * lossy.y;
            }
            else
            {
                q.axisX = toWorld.x;
                q.axisY = toWorld.y;
            }
            q.size = sprite.size;
            q.pivot = sprite.pivot;
            q.color = color;
            std::string_view name = sprite.sprite;
            if (sprite.spriteFromMaterial)
                if (const std::string_view texture = SurfaceTexture(parts); !texture.empty())
                    name = texture;
            q.sprite = {sprite.atlas, name};
            if (m_S.catalog)
                if (const SpriteInfo* info = m_S.catalog->FindSprite(sprite.atlas, name);
                    info && info->Trimmed())
                {
                    if (info->tw == 0 || info->th == 0)
                        continue;  // nothing of it shows
                    const float w = static_cast<float>(info->w), h = static_cast<float>(info->h);
                    q.uvMin = {info->tx / w, 1 - (info->ty + info->th) / h};
                    q.uvMax = {(info->tx + info->tw) / w, 1 - info->ty / h};
                }
            q.order = sprite.order;
            q.ground = sprite.ground;
            q.motion = motion;
            q.depth = depth;
            q.sequence = m_S.sequence++;
            m_S.quads.push_back(q);
            if (motion >= 0)
            {
                MotionSlot& slot = m_S.motions[static_cast<std::size_t>(motion)];
                slot.height = std::max(slot.height, std::fabs(sprite.size.y) * q.axisY.Magnitude());
            }
        }
    }

    // A flat figure turned about the vertical shows narrower, and mirrored once its back is to
    // the camera: the cosine of its facing (object +z) against the direction to the viewer.
    float TurnWidth(const Affine& toWorld) const
    {
        const Vector3 facing = m_S.view.DirectionToCamera(toWorld.z);
        const float across = std::sqrt(facing.x * facing.x + facing.z * facing.z);
        return across > 1e-6f ? -facing.z / across : 1.0f;
    }

    // No simulation exists: each particle's path is a pure function of the system's clock and a
    // hash of (system, particle), so a frame shows the same burst however it was reached.
    void AddParticles(const SceneObject& object, const Affine& toWorld, Vector3 lossy)
    {
        const float scale = std::max({std::fabs(lossy.x), std::fabs(lossy.y), std::fabs(lossy.z)});
        for (const auto& component : object.GetComponents())
        {
            if (typeid(*component) != typeid(ParticleSystem) || !component->IsActiveAndEnabled())
                continue;
            const auto& system = static_cast<const ParticleSystem&>(*component);
            const int count = std::min(system.GetParticleCount(), kMaxParticlesPerSystem);
            if (!system.IsPlaying() || count <= 0 || system.startColor.a <= 0)
                continue;
            const float duration = system.duration > 0 ? system.duration : 1;
            const float u = Mathf::Clamp01(system.GetTime() / duration);
            const float size = system.startSize * scale;
            const float reach = 4 * size;
            const auto id = static_cast<std::uint32_t>(system.GetInstanceID());
            for (int i = 0; i < count; ++i)
            {
                const std::uint32_t h = Hash(id, static_cast<std::uint32_t>(i));
                const float life = 0.65f + 0.35f * Unit(Hash(h, 4));
                const float x = u / life;  // 0..1 through this particle's life
                if (x >= 1)
                    continue;
                // A direction evenly over the sphere, a speed, and an ease-out travel.
                const float z = 2 * Unit(Hash(h, 1)) - 1;
                const float phi = 2 * Mathf::PI * Unit(Hash(h, 2));
                const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
                const Vector3 direction{ring * std::cos(phi), ring * std::sin(phi), z};
                const float speed = 0.55f + 0.45f * Unit(Hash(h, 3));
                const float travel = 1 - (1 - x) * (1 - x);
                QuadItem q;
                q.anchor = toWorld.t + direction * (reach * speed * travel);
                q.axisX = m_S.view.right;
                q.axisY = m_S.view.up;
                const float side = size * (1 - 0.5f * x);
                q.size = {side, side};
                q.pivot = {0.5f, 0.5f};
                q.color = {system.startColor.r, system.startColor.g, system.startColor.b,
                           system.startColor.a * (1 - x)};
                q.sprite = kParticleSprite;
                q.particle = true;
                q.depth = m_S.view.ToCamera(q.anchor).z;
                q.sequence = m_S.sequence++;
                m_S.quads.push_back(q);
            }
        }
    }

    SceneRenderer::Scratch& m_S;
    bool m_FormPass;
};

// The faces of the unit cube: the axis and side of each, and the two axes its edges run along,
// in the order whose cross product points out of the cube.
struct Face
{
    int axis;
    float side;
    int e1, e2;
};
constexpr Face kFaces[6] = {{0, 1, 1, 2},  {0, -1, 2, 1}, {1, 1, 2, 0},
                            {1, -1, 0, 2}, {2, 1, 0, 1},  {2, -1, 1, 0}};

Vector3 Column(const Affine& m, int axis)
{
    return axis == 0 ? m.x : axis == 1 ? m.y : m.z;
}

// Brightness by the face's direction as the camera sees it: tops brightest, faces turned
// to the camera next, the left side lit over the right, undersides darkest.
float Shade(Vector3 cameraNormal)
{
    const Vector3 n = cameraNormal.Normalized();
    return n.x * n.x * (n.x > 0 ? 0.7f : 0.8f) + n.y * n.y * (n.y > 0 ? 1.0f : 0.55f) +
           n.z * n.z * (n.z < 0 ? 0.9f : 0.75f);
}

void PaintBox(const CameraView& view, const BoxItem& box, DrawList& out)
{
    const Affine& m = box.toWorld;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
    {
        const Vector3 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        corners[i] = view.ToCamera(m.Apply(local));
    }
    if (!view.MayShow(corners, 8))
        return;
    // Mirroring scales turn the cross products inwards; flip them back.
    const float sign = Vector3::Dot(m.x, Vector3::Cross(m.y, m.z)) < 0 ? -1.0f : 1.0f;
    const Vector3 axisNormals[3] = {Vector3::Cross(m.y, m.z) * sign, Vector3::Cross(m.z, m.x) * sign,
                                    Vector3::Cross(m.x, m.y) * sign};
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    ClipPolygon face, clipped;
    DrawVertex projected[8];
    for (const Face& f : kFaces)
    {
        const Vector3 normal = axisNormals[f.axis] * f.side;
        if (normal.SqrMagnitude() < 1e-12f)
            continue;
        const Vector3 centre = m.t + Column(m, f.axis) * (0.5f * f.side);
        const bool facing = view.orthographic ? Vector3::Dot(normal, view.forward) < 0
                                              : Vector3::Dot(normal, view.position - centre) > 0;
        if (!facing)
            continue;
        const int base = f.side > 0 ? (1 << f.axis) : 0;
        const int order[4] = {base, base | (1 << f.e1), base | (1 << f.e1) | (1 << f.e2), base | (1 << f.e2)};
        face.count = 4;
        for (int k = 0; k < 4; ++k)
            face.v[k] = {corners[order[k]], {}};
        ClipNear(face, view.nearPlane, clipped);
        if (clipped.count < 3)
            continue;
        const float shade = Shade(view.DirectionToCamera(normal));
        const Color color{box.color.r * shade, box.color.g * shade, box.color.b * shade, box.color.a};
        for (int k = 0; k < clipped.count; ++k)
            projected[k] = {view.Project(clipped.v[k].p), {}, color};
        FanTriangles(projected, clipped.count, out.vertices);
    }
    if (out.vertices.size() > first)
    {
        ++out.worldBoxes;
        AppendTriangles(out, first, {}, false, view.clip);
    }
}

// The depths an edge of a quad runs through in view: from its nearest depth (at least the near
// plane) to its farthest.
struct EdgeDepths
{
    float from, to;  // depth at the edge's start and end
    float nearest, farthest;
};

EdgeDepths DepthsOf(float from, float to, float nearPlane)
{
    return {from, to, std::max(std::min(from, to), nearPlane), std::max({from, to, nearPlane})};
}

// How many cells an edge needs so that each cell's depths grow by at most 1 + kAffineDepthStep.
int CellsAlong(const EdgeDepths& e)
{
    const float ratio = e.farthest / e.nearest;
    if (!(ratio > 1 + kAffineDepthStep))
        return 1;
    return std::min(kMaxQuadCells,
                    static_cast<int>(std::ceil(std::log(ratio) / std::log(1 + kAffineDepthStep))));
}

// Where the edge is cut into `cells` (0..1 along it): through its depths geometrically, evenly
// where its depth hardly changes. What lies before the near plane falls in the first cell.
std::array<float, kMaxQuadCells + 1> Splits(const EdgeDepths& e, int cells)
{
    std::array<float, kMaxQuadCells + 1> at{};
    const float ratio = e.farthest / e.nearest;
    const bool even = !(ratio > 1.001f) || e.from == e.to;
    for (int k = 0; k <= cells; ++k)
    {
        const float f = static_cast<float>(k) / static_cast<float>(cells);
        at[static_cast<std::size_t>(k)] =
            even ? f : std::clamp((e.nearest * std::pow(ratio, f) - e.from) / (e.to - e.from), 0.0f, 1.0f);
    }
    if (!even && e.to < e.from)
        std::reverse(at.begin(), at.begin() + cells + 1);
    at[0] = 0;
    at[static_cast<std::size_t>(cells)] = 1;
    return at;
}

void PaintQuad(const CameraView& view, const QuadItem& q, const MotionSlot* motion, DrawList& out)
{
    // (u, v) with v up: the corners of the sprite's visible part.
    const Vector2 corners[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
    ClipPolygon quad, clipped;
    quad.count = 4;
    Vector3 points[4];
    Vector3 anchor;
    float c = 1, s = 0;
    if (motion)
    {
        anchor = view.ToCamera(motion->anchor);
        c = std::cos(motion->angle);
        s = std::sin(motion->angle);
    }
    for (int k = 0; k < 4; ++k)
    {
        const Vector2 uv = corners[k];
        const Vector3 world =
            q.anchor + q.axisX * ((uv.x - q.pivot.x) * q.size.x) + q.axisY * ((uv.y - q.pivot.y) * q.size.y);
        Vector3 p = view.ToCamera(world);
        if (motion)
        {
            const float dx = (p.x - anchor.x) * motion->scale.x;
            const float dy = (p.y - anchor.y) * motion->scale.y;
            p.x = anchor.x + c * dx - s * dy + motion->offset.x;
            p.y = anchor.y + s * dx + c * dy + motion->offset.y;
        }
        points[k] = p;
        quad.v[k] = {p, {uv.x, 1 - uv.y}};
    }
    if (!view.MayShow(points, 4))
        return;
    // A painter interpolates uvs linearly across the screen; over a quad whose far end is much
    // deeper than its near end that smears the picture (a flat arch the camera walks through).
    // Such a quad is cut into a grid whose lines step through depth geometrically, so that
    // every cell's far side is at most a fixed fraction deeper than its near side.
    const EdgeDepths edgeA = DepthsOf(points[0].z, points[1].z, view.nearPlane);
    const EdgeDepths edgeB = DepthsOf(points[0].z, points[3].z, view.nearPlane);
    // Both ways alike: the diagonal of a cell stretched across the screen bends the picture too.
    const int cells = view.orthographic ? 1 : std::max(CellsAlong(edgeA), CellsAlong(edgeB));
    const auto splitsA = Splits(edgeA, cells), splitsB = Splits(edgeB, cells);
    // The quad is a parallelogram in camera space, so a cell's corners interpolate its corners.
    auto at = [&](float a, float b)
    {
        const ClipVertex& v0 = quad.v[0];
        const ClipVertex& v1 = quad.v[1];
        const ClipVertex& v3 = quad.v[3];
        return ClipVertex{v0.p + (v1.p - v0.p) * a + (v3.p - v0.p) * b,
                          v0.uv + (v1.uv - v0.uv) * a + (v3.uv - v0.uv) * b};
    };
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    ClipPolygon cell = quad;
    DrawVertex projected[8];
    for (std::size_t row = 0; row < static_cast<std::size_t>(cells); ++row)
        for (std::size_t column = 0; column < static_cast<std::size_t>(cells); ++column)
        {
            const float a0 = splitsA[column], a1 = splitsA[column + 1];
            const float b0 = splitsB[row], b1 = splitsB[row + 1];
            if (cells > 1)
                cell.v = {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)};
            ClipNear(cell, view.nearPlane, clipped);
            if (clipped.count < 3)
                continue;
            for (int k = 0; k < clipped.count; ++k)
                projected[k] = {view.Project(clipped.v[k].p), clipped.v[k].uv, q.color};
            FanTriangles(projected, clipped.count, out.vertices);
        }
    if (out.vertices.size() > first)
        AppendTriangles(out, first, q.sprite, false, view.clip);
}

// The cameras that stand on a graphic under a canvas.
void FindFormCameras(const World& world, std::vector<FormCamera>& out)
{
    out.clear();
    for (const Camera* camera : world.GetCameras())
    {
        const SceneObject& object = camera->GetSceneObject();
        const auto* rect = object.GetComponent<RectTransform>();
        const Canvas* root = rect ? Canvas::FindRootCanvas(object) : nullptr;
        if (root && object.GetComponent<Graphic>())
            out.push_back({camera, rect, &object, &root->GetSceneObject()});
    }
}

// Sorts what the collector gathered and paints it through s.view.
void PaintCollected(World& world, SceneRenderer::Scratch& s, DrawList& out)
{
    // Farther first; ties keep the walk's order.
    std::sort(s.boxes.begin(), s.boxes.end(),
              [](const BoxItem& a, const BoxItem& b)
              { return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence; });
    for (const BoxItem& box : s.boxes)
        PaintBox(s.view, box, out);

    // Motion per character: all of one animator's pieces move as one.
    const double now = world.GetTime().time;
    const float wrapped = static_cast<float>(std::fmod(now, 3600.0));  // every period divides an hour
    for (MotionSlot& slot : s.motions)
    {
        const std::string_view state = slot.animator->GetCurrentStateName();
        const float phase =
            2 * Unit(Hash(static_cast<std::uint32_t>(slot.animator->GetInstanceID()), 0x5EEDu));
        ComputeMotion(slot, state, wrapped + phase, slot.animator->GetStateTime());
    }

    // Ground quads first; then farther first; at one depth the higher order goes in front (a
    // character's slot order).
    std::sort(s.quads.begin(), s.quads.end(),
              [](const QuadItem& a, const QuadItem& b)
              {
                  if (a.ground != b.ground)
                      return a.ground;
                  if (a.depth != b.depth)
                      return a.depth > b.depth;
                  if (a.order != b.order)
                      return a.order < b.order;
                  return a.sequence < b.sequence;
              });
    for (const QuadItem& q : s.quads)
    {
        const MotionSlot* motion = nullptr;
        if (q.motion >= 0 && s.motions[static_cast<std::size_t>(q.motion)].moving)
            motion = &s.motions[static_cast<std::size_t>(q.motion)];
        const std::size_t before = out.vertices.size();
        PaintQuad(s.view, q, motion, out);
        if (out.vertices.size() > before)
            ++(q.particle ? out.particles : out.worldSprites);
    }
}

void ClearCollected(SceneRenderer::Scratch& s)
{
    s.boxes.clear();
    s.quads.clear();
    s.motions.clear();
}

}  // namespace

void SceneRenderer::BuildWorld(World& world, DrawList& out)
{
    Scratch& s = *m_Scratch;
    ClearCollected(s);
    FindFormCameras(world, s.formCameras);
    Camera* camera = world.GetMainCamera();
    if (!camera)
        return;
    out.background = camera->backgroundColor;
    s.view = CameraView::FromCamera(*camera, out.screenSize);

    WorldCollector collector(s, false);
    const Affine identity;
    for (const auto& root : world.GetRoots())
        collector.Visit(*root, identity, Vector3::One(), -1);
    PaintCollected(world, s, out);
}

void SceneRenderer::BuildFormCamera(World& world, const UIDrawItem& host, DrawList& out)
{
    Scratch& s = *m_Scratch;
    const SceneObject* object = &host.graphic->GetSceneObject();
    const auto form = std::find_if(s.formCameras.begin(), s.formCameras.end(),
                                   [&](const FormCamera& f) { return f.object == object; });
    if (form == s.formCameras.end() || !form->camera->IsActiveAndEnabled())
        return;
    const Rect pixels = detail::ScreenBounds(host, out.screenSize.y);
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    ClearCollected(s);
    s.view = CameraView::ForRect(*form->camera, *form->rect, pixels);
    if (host.clipped)
    {
        // Cut to the masks around the graphic as well.
        const Rect mask{host.clip.x, out.screenSize.y - host.clip.YMax(), host.clip.width, host.clip.height};
        const float x0 = std::max(pixels.x, mask.x), y0 = std::max(pixels.y, mask.y);
        const float x1 = std::min(pixels.XMax(), mask.XMax()), y1 = std::min(pixels.YMax(), mask.YMax());
        if (x1 <= x0 || y1 <= y0)
            return;
        s.view.clip.rect = {x0, y0, x1 - x0, y1 - y0};
    }

    // From the root canvas down, placed as its parents place it.
    const SceneObject& root = *form->rootCanvas;
    Affine parent;
    Vector3 parentScale = Vector3::One();
    if (const SceneObject* above = root.GetParent())
    {
        parent = above->GetTransform().LocalToWorld();
        parentScale = above->GetTransform().GetLossyScale();
    }
    WorldCollector collector(s, true);
    collector.Visit(root, parent, parentScale, -1);
    PaintCollected(world, s, out);
}

}  // namespace Engine
