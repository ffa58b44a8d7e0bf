// The UI part of the frame. UIRaycaster::CollectDrawList walks the canvases in drawing order
// (sorting order, then tree order), with group alpha, mask clips and placement on screen; this
// turns each graphic into triangles (Image: its mesh, rounded by the round-rect material, as its
// mesh effects leave it; RawImage: a quad over its run-time texture) or a text block (Text, with its
// effects), flipped to top-left pixels.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/World.h"
#include "platform/engine/render/SceneRendererDetail.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Engine
{

namespace
{
using namespace detail;

// The object's live Outline (null: none), and its live mesh effects in component order.
const Outline* FindEffects(const SceneObject& object, std::vector<BaseMeshEffect*>& effects)
{
    effects.clear();
    const Outline* outline = nullptr;
    for (const auto& component : object.GetComponents())
    {
        if (!component->IsActiveAndEnabled())
            continue;
        if (typeid(*component) == typeid(Outline))
        {
            if (!outline)
                outline = static_cast<const Outline*>(component.get());
        }
        else if (auto* effect = dynamic_cast<BaseMeshEffect*>(component.get()))
            effects.push_back(effect);
    }
    return outline;
}

// Points per quarter circle of a rounded corner.
constexpr int kCornerSteps = 6;

// The rectangle with its corners rounded by radii (rx, ry), clamped to half its sides, as a
// convex polygon in the order of Image's corners (bottom-left, top-left, top-right, bottom-right).
void RoundCorners(const Rect& rect, float rx, float ry, std::vector<Vector2>& out)
{
    rx = std::clamp(rx, 0.0f, rect.width / 2);
    ry = std::clamp(ry, 0.0f, rect.height / 2);
    out.clear();
    if (rx <= 0 || ry <= 0)
    {
        out = {{rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
        return;
    }
    // Each corner's arc centre and the angle its quarter starts at, going clockwise (y up).
    const struct
    {
        Vector2 centre;
        float start;
    } corners[4] = {{{rect.x + rx, rect.y + ry}, 270},
                    {{rect.x + rx, rect.YMax() - ry}, 180},
                    {{rect.XMax() - rx, rect.YMax() - ry}, 90},
                    {{rect.XMax() - rx, rect.y + ry}, 0}};
    for (const auto& corner : corners)
        for (int k = 0; k <= kCornerSteps; ++k)
        {
            const float angle =
                (corner.start - 90.0f * static_cast<float>(k) / kCornerSteps) * Mathf::Deg2Rad;
            out.push_back({corner.centre.x + rx * std::cos(angle), corner.centre.y + ry * std::sin(angle)});
        }
}

// The round-rect material's corner radii in the element's own space: "_RoundRadius" is in the
// units of "_Width" and "_Height", so a drawn rectangle of another size scales its corners.
bool RoundRadii(const Material& material, const Rect& rect, float& rx, float& ry)
{
    const float radius = material.GetFloat("_RoundRadius");
    if (radius <= 0)
        return false;
    const float width = material.GetFloat("_Width"), height = material.GetFloat("_Height");
    rx = width > 0 ? radius * rect.width / width : radius;
    ry = height > 0 ? radius * rect.height / height : radius;
    return true;
}

// Shrinks `rect` to the sprite's aspect ratio, keeping the pivot's place in it.
void PreserveAspect(Rect& rect, float spriteRatio)
{
    if (rect.width <= 0 || rect.height <= 0 || spriteRatio <= 0)
        return;
    const Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    if (spriteRatio > rect.width / rect.height)
    {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    else
    {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
}

// Where a point of the element's own space lands: pixels, top-left origin.
Vector2 ToScreen(const UIDrawItem& item, Vector2 local, float screenHeight)
{
    const Vector2 p = item.origin + item.axisX * local.x + item.axisY * local.y;
    return {p.x, screenHeight - p.y};
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The four diagonal offsets an Outline draws at.
constexpr Vector2 kDiagonals[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

void SceneRenderer::BuildUI(World& world, DrawList& out)
{
    Scratch& s = *m_Scratch;
    s.raycaster.CollectDrawList(world, s.uiItems);
    for (const UIDrawItem& item : s.uiItems)
    {
        BuildUIItem(world, item, out);
        // A form camera paints right over the graphic it stands on, before what follows it.
        if (!s.formCameras.empty() && item.alpha > 0)
            BuildFormCamera(world, item, out);
    }
}

void SceneRenderer::BuildUIItem(World& world, const UIDrawItem& item, DrawList& out)
{
    Scratch& s = *m_Scratch;
    const float screenHeight = out.screenSize.y;
    if (item.alpha <= 0)
        return;
    const Rect bounds = ScreenBounds(item, screenHeight);
    ClipRect clip;
    if (item.clipped)
    {
        clip.enabled = true;
        clip.rect = {item.clip.x, screenHeight - item.clip.YMax(), item.clip.width, item.clip.height};
        if (!Overlaps(bounds, clip.rect))
            return;  // clipped away entirely
    }
    const Graphic& graphic = *item.graphic;
    // Graphic alpha times group alpha is the item's; the group's share alone, for the parts
    // that do not fade with the graphic.
    const float groupAlpha = graphic.GetAlpha() > 0 ? item.alpha / graphic.GetAlpha() : 0;
    const Outline* outline = FindEffects(graphic.GetSceneObject(), s.meshEffects);

    if (const auto* image = dynamic_cast<const Image*>(&graphic))
    {
        Rect rect = item.localRect;
        if (m_Catalog && image->GetPreserveAspect() && image->HasSprite())
            if (const SpriteInfo* info = m_Catalog->FindSprite(image->GetAtlas(), image->GetSprite()))
                PreserveAspect(rect, static_cast<float>(info->w) / static_cast<float>(info->h));
        image->GetFillPolygon(rect, s.fillPolygon);
        if (s.fillPolygon.size() < 3 || rect.width <= 0 || rect.height <= 0)
            return;
        // Rounded corners cut the whole rectangle; a partly filled image keeps its own outline.
        float rx = 0, ry = 0;
        const Material* material = graphic.GetMaterial().get();
        if (material && material->GetName() == Graphic::kRoundRectMaterial &&
            (image->GetType() == Image::Type::Simple || image->GetFillAmount() >= 1) &&
            RoundRadii(*material, rect, rx, ry))
            RoundCorners(rect, rx, ry, s.fillPolygon);

        const Color tint = graphic.GetColor();
        s.mesh.clear();
        auto vertex = [&](Vector2 p) -> UIVertex {
            return {p, {(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height}, tint};
        };
        for (std::size_t k = 1; k + 1 < s.fillPolygon.size(); ++k)
        {
            s.mesh.push_back(vertex(s.fillPolygon[0]));
            s.mesh.push_back(vertex(s.fillPolygon[k]));
            s.mesh.push_back(vertex(s.fillPolygon[k + 1]));
        }
        for (BaseMeshEffect* effect : s.meshEffects)
            world.Guarded("UI mesh effect", [&] { effect->ModifyMesh(graphic, s.mesh); });
        const std::size_t count = s.mesh.size() - s.mesh.size() % 3;
        if (count == 0)
            return;

        const SpriteKey sprite{image->GetAtlas(), image->GetSprite()};
        if (outline)
        {
            const Color effect = outline->GetEffectColor();
            const Vector2 d = outline->GetEffectDistance() * item.scaleFactor;
            if (effect.a * groupAlpha > 0)
            {
                const auto first = static_cast<std::uint32_t>(out.vertices.size());
                for (Vector2 diagonal : kDiagonals)
                {
                    const Vector2 shift{diagonal.x * d.x, diagonal.y * d.y};
                    for (std::size_t k = 0; k < count; ++k)
                    {
                        const UIVertex& v = s.mesh[k];
                        Color c = effect;
                        c.a *= groupAlpha * (outline->GetUseGraphicAlpha() ? v.color.a : 1);
                        out.vertices.push_back({ToScreen(item, v.position, screenHeight) + shift, v.uv, c});
                    }
                }
                AppendTriangles(out, first, sprite, image->IsGrey(), clip);
            }
        }
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (std::size_t k = 0; k < count; ++k)
        {
            const UIVertex& v = s.mesh[k];
            out.vertices.push_back({ToScreen(item, v.position, screenHeight),
                                    v.uv,
                                    {v.color.r, v.color.g, v.color.b, v.color.a * groupAlpha}});
        }
        AppendTriangles(out, first, sprite, image->IsGrey(), clip);
        ++out.uiElements;
    }
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
    {
        // Without a texture a plain rectangle in the colour; a released (empty) one shows nothing.
        const Texture2D* texture = raw->GetTexture().get();
        const Rect& rect = item.localRect;
        if ((texture && texture->IsEmpty()) || rect.width <= 0 || rect.height <= 0)
            return;
        Color tint = graphic.GetColor();
        tint.a *= groupAlpha;
        // Corners bottom-left, top-left, top-right, bottom-right (y up), fanned from the first.
        const Vector2 corners[4] = {
            {rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
        const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (int k : {0, 1, 2, 0, 2, 3})
            out.vertices.push_back({ToScreen(item, corners[k], screenHeight), uvs[k], tint});
        AppendTriangles(out, first, {}, false, clip, texture);
        ++out.uiElements;
    }
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
    {
        const std::vector<TextRun>& runs = text->GetRuns();
        if (runs.empty())
            return;
        // Pixels per unit of the text's own space: the canvas scale times the scales of the
        // transforms above it, so the letters grow and shrink with their element (a speech bubble
        // popping in from nothing brings its words with it). Scaled to nothing, nothing shows.
        const float pixelsPerUnit = std::hypot(item.axisY.x, item.axisY.y);
        if (pixelsPerUnit < 1e-3f)
            return;
        DrawText block;
        block.rect = bounds;
        block.runs = &runs;
        block.fontSize = static_cast<float>(text->GetFontSize()) * pixelsPerUnit;
        block.runScale = pixelsPerUnit;
        block.style = text->GetFontStyle();
        block.alignment = text->GetAlignment();
        block.lineSpacing = text->GetLineSpacing();
        block.color = graphic.GetColor();
        block.alpha = groupAlpha;
        block.source = text;
        if (outline)
        {
            // The painter fades the outline with each run's alpha (the text's colour alpha
            // included), as useGraphicAlpha asks; so the effect colour goes as it is.
            const Color effect = outline->GetEffectColor();
            if (effect.a > 0)
            {
                block.outline = true;
                block.outlineColor = effect;
                // Canvas y points up, the draw list's down.
                const Vector2 d = outline->GetEffectDistance() * pixelsPerUnit;
                block.outlineDistance = {d.x, -d.y};
            }
        }
        if (!s.meshEffects.empty())
        {
            TextEffects& effects = block.effects;
            for (BaseMeshEffect* effect : s.meshEffects)
                world.Guarded("UI mesh effect", [&] { effect->ModifyText(*text, effects); });
            effects.underlineOffset *= pixelsPerUnit;
            effects.underlineThickness *= pixelsPerUnit;
        }
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.first = static_cast<std::uint32_t>(out.texts.size());
        command.count = 1;
        command.clip = clip;
        out.texts.push_back(block);
        out.commands.push_back(command);
        ++out.uiElements;
    }
}

}  // namespace Engine
