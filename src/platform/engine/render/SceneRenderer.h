// Builds a frame's DrawList from the world, the part of drawing that needs no graphics API (so
// headless runs and tests can look at what would be painted):
//   1. the clear colour of the main camera;
//   2. the world through the main camera's perspective (or orthographic) projection: every
//      active MeshRenderer without a SpriteRenderer as a box (the unit cube through its
//      object's transform), its visible faces tinted by the first material colour and shaded by
//      their direction, clipped at the near plane, boxes painted back to front; then the
//      SpriteRenderers and the particles of the playing ParticleSystems, back to front (equal
//      depth: higher `order` in front; the sprites under an Animator all sort at the depth of
//      the animator's object, so a character is one flat stack in slot order, and move with a
//      small motion chosen by its state);
//   3. the UI canvases (screen-space overlay, camera and world canvases alike) in sorting order,
//      each element in hierarchy order: Images (sprite, colour, fill polygon, grey material,
//      preserveAspect), Texts (runs, alignment, Outline), with CanvasGroup alpha multiplied down
//      the tree and Mask / RectMask2D clipping;
//   4. within the UI order, a form camera (an enabled Camera on an object with a RectTransform
//      and a drawn graphic, under a canvas): right after its graphic, the objects of its culling
//      mask under its root canvas, painted as the world part paints them, through that camera,
//      onto the graphic's rectangle and cut to it; its billboards narrow (and mirror, back on) as
//      their objects turn about the vertical, so a flat figure shows its turn. The world pass
//      skips those objects, so a form keeps its own 3D content (a model on a stage) in its place
//      among the forms.
// Inactive objects and disabled components draw nothing; a fully transparent element is skipped.
//
// Keep one renderer and one DrawList and reuse them: the scratch lists below keep their storage,
// so a steady frame allocates nothing.
#pragma once

#include <memory>

namespace Engine
{

class World;
class SpriteCatalog;
struct DrawList;
struct UIDrawItem;

class SceneRenderer
{
public:
    // `catalog` may be null (no preserveAspect corrections then).
    explicit SceneRenderer(const SpriteCatalog* catalog = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears `out` and fills it for the world as it stands now.
    void Build(World& world, DrawList& out);

    struct Scratch;  // per-frame working lists (SceneRendererDetail.h)

private:
    void BuildWorld(World& world, DrawList& out);
    void BuildUI(World& world, DrawList& out);
    void BuildUIItem(World& world, const UIDrawItem& item, DrawList& out);
    void BuildFormCamera(World& world, const UIDrawItem& host, DrawList& out);

    const SpriteCatalog* m_Catalog;
    std::unique_ptr<Scratch> m_Scratch;
};

}  // namespace Engine
