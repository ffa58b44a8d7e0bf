// What a frame looks like, as plain data for a backend to paint: screen-space triangles and text
// blocks in painting order (first painted first). The scene renderer (SceneRenderer.h) fills it
// from the world each frame; a backend only maps sprite names to its textures, rasterises text
// and paints. Nothing here knows a window or a graphics API.
//
// Coordinates are pixels of the world's screen size with the origin at the TOP-left corner
// (y grows downwards). Colours are straight (not premultiplied) 0..1.
//
// Strings are views into the components that own them: a draw list is valid until the next
// World::Tick (or until an object of the frame is destroyed), so a backend paints it right after
// it was built and keeps nothing from it but copies.
//
// Clear() keeps the storage, so a list reused frame after frame does not allocate once it has
// grown to the size of the busiest frame.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

class Texture2D;

struct DrawVertex
{
    Vector2 position;  // pixels, top-left origin
    Vector2 uv;        // 0..1 across the sprite (0,0 its top-left corner); ignored untextured
    Color color;       // multiplies the sprite's texels (or is the colour when untextured)
};

// A sprite by its atlas (the atlas's asset id as text, or its name) and its name in that atlas.
// An empty sprite name means untextured.
struct SpriteKey
{
    std::string_view atlas;
    std::string_view sprite;
    bool Empty() const { return sprite.empty(); }
};

struct ClipRect
{
    bool enabled = false;
    Rect rect;  // pixels, top-left origin: x, y = top-left corner
};

struct DrawText
{
    // The element's rectangle (pixels, top-left origin, axis-aligned); the backend lays the runs
    // out in it by `alignment`, wrapping at its width, and clips nothing outside `clip`.
    Rect rect;
    const std::vector<TextRun>* runs = nullptr;  // the Text component's parsed runs
    float fontSize = 14;     // pixels (the Text's size times the canvas scale)
    float runScale = 1;      // multiplies each run's own fontSize (pixels per layout unit)
    Text::FontStyle style = Text::FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    Color color = Color::White();  // the Text's colour; runs with their own colour keep it
    // The canvas-group alpha to apply on top of the runs and the outline. The runs' colours
    // already carry the Text colour's alpha (see Text.h), so it is not in here again.
    float alpha = 1;
    bool outline = false;
    // The Outline's colour, drawn under the letters at the four diagonals (+-x, +-y) of the
    // distance (pixels, y down); a painter fades it like the runs: by each run's alpha and `alpha`.
    Color outlineColor = Color::Black();
    Vector2 outlineDistance{1, -1};
    // Its mesh effects, lengths in pixels. The underline fades with `alpha` like the runs, as the
    // gradient's colours do; neither shows without a glyph.
    TextEffects effects;
    // The Text the block was made from, for tools that report on it (the form check).
    const Text* source = nullptr;
};

struct DrawCommand
{
    enum class Kind : std::uint8_t
    {
        Triangles,  // vertices [first, first + count), three per triangle
        Text,       // texts[first]
    };
    Kind kind = Kind::Triangles;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    SpriteKey sprite;   // Triangles only
    bool grey = false;  // draw the sprite desaturated (the UI grey material)
    ClipRect clip;
    // Triangles textured from a picture made at run time (a RawImage's), instead of a sprite; the
    // uvs span all of it. Owned by the graphic, valid as the list's strings are.
    const Texture2D* texture = nullptr;
};

struct DrawList
{
    Vector2 screenSize{720, 1280};
    Color background{0, 0, 0, 1};  // clear colour (the main camera's background)
    std::vector<DrawVertex> vertices;
    std::vector<DrawText> texts;
    std::vector<DrawCommand> commands;

    // Statistics of the last build, for overlays and benchmarks.
    int worldBoxes = 0;
    int worldSprites = 0;
    int particles = 0;
    int uiElements = 0;

    void Clear()
    {
        vertices.clear();
        texts.clear();
        commands.clear();
        worldBoxes = worldSprites = particles = uiElements = 0;
    }
};

}  // namespace Engine
