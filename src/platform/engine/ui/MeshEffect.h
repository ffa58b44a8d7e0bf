// Mesh effects: components beside a graphic that change what the renderer draws of it, run in
// component order each time the graphic is drawn. An Image's mesh is its triangles (three
// vertices each) in the element's own space, each vertex coloured with the graphic's colour
// (its alpha included; the canvas-group alpha is applied after the effects): an effect may
// recolour, move or append triangles. A Text's glyphs are laid out by the painter, so a text's
// effects describe what the painter adds to them (TextEffects, UITypes.h). Outline is drawn from the mesh
// as the effects left it. Depends on Component.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

class Graphic;
class Text;

struct UIVertex
{
    Vector2 position;  // the element's own space: canvas units, y up
    Vector2 uv;        // 0..1 across the sprite, (0, 0) its top-left corner
    Color color;
};

class BaseMeshEffect : public Component
{
public:
    // `triangles` holds the image's mesh; what it holds on return is drawn.
    virtual void ModifyMesh(const Graphic& /*graphic*/, std::vector<UIVertex>& /*triangles*/) {}
    virtual void ModifyText(const Text& /*text*/, TextEffects& /*effects*/) {}
};

}  // namespace Engine
