// The UI part of the frame. UIRaycaster::CollectDrawList walks the canvases in drawing order
// (sorting order, then tree order), with group alpha, mask clips and placement on screen; this
// turns each graphic into triangles (Image) or a text block (Text), flipped to top-left pixels.
#include <algorithm>
#include <typeinfo>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/render/SceneRendererDetail.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/Text.h"

namespace Engine
{

namespace
{
using namespace detail;

const Outline* FindOutline(const SceneObject& object)
{
    for (const auto& component : object.GetComponents())
        if (typeid(*component) == typeid(Outline) && component->IsActiveAndEnabled())
            return static_cast<const Outline*>(component.get());
    return nullptr;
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
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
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
    const float screenHeight = out.screenSize.y;
    for (const UIDrawItem& item : s.uiItems)
    {
        if (item.alpha <= 0)
            continue;
        const Rect bounds = ScreenBounds(item, screenHeight);
        ClipRect clip;
        if (item.clipped)
        {
            clip.enabled = true;
            clip.rect = {item.clip.x, screenHeight - item.clip.YMax(), item.clip.width, item.clip.height};
            if (!Overlaps(bounds, clip.rect))
                continue;  // clipped away entirely
        }
        const Graphic& graphic = *item.graphic;
        // Graphic alpha times group alpha is the item's; the group's share alone, for the parts
        // that do not fade with the graphic.
        const float groupAlpha = graphic.GetAlpha() > 0 ? item.alpha / graphic.GetAlpha() : 0;
        const Outline* outline = FindOutline(graphic.GetSceneObject());

        if (const auto* image = dynamic_cast<const Image*>(&graphic))
        {
            Rect rect = item.localRect;
            if (m_Catalog && image->GetPreserveAspect() && image->HasSprite())
                if (const SpriteInfo* info = m_Catalog->FindSprite(image->GetAtlas(), image->GetSprite()))
                    PreserveAspect(rect, static_cast<float>(info->w) / static_cast<float>(info->h));
            image->GetFillPolygon(rect, s.fillPolygon);
            if (s.fillPolygon.size() < 3 || rect.width <= 0 || rect.height <= 0)
                continue;
            const Color tint = graphic.GetColor();
            const Color color{tint.r, tint.g, tint.b, item.alpha};
            s.polygon.clear();
            for (const Vector2& p : s.fillPolygon)
                s.polygon.push_back({ToScreen(item, p, screenHeight),
                                     {(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height},
                                     color});
            const SpriteKey sprite{image->GetAtlas(), image->GetSprite()};
            const int n = static_cast<int>(s.polygon.size());
            if (outline)
            {
                Color effect = outline->GetEffectColor();
                effect.a *= groupAlpha * (outline->GetUseGraphicAlpha() ? tint.a : 1);
                const Vector2 d = outline->GetEffectDistance() * item.scaleFactor;
                if (effect.a > 0)
                {
                    const auto first = static_cast<std::uint32_t>(out.vertices.size());
                    for (Vector2 diagonal : kDiagonals)
                    {
                        const Vector2 shift{diagonal.x * d.x, diagonal.y * d.y};
                        const std::size_t start = out.vertices.size();
                        FanTriangles(s.polygon.data(), n, out.vertices);
                        for (std::size_t k = start; k < out.vertices.size(); ++k)
                        {
                            out.vertices[k].position += shift;
                            out.vertices[k].color = effect;
                        }
                    }
                    AppendTriangles(out, first, sprite, image->IsGrey(), clip);
                }
            }
            const auto first = static_cast<std::uint32_t>(out.vertices.size());
            FanTriangles(s.polygon.data(), n, out.vertices);
            AppendTriangles(out, first, sprite, image->IsGrey(), clip);
            ++out.uiElements;
        }
        else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        {
            const std::vector<TextRun>& runs = text->GetRuns();
            if (runs.empty())
                continue;
            DrawText block;
            block.rect = bounds;
            block.runs = &runs;
            block.fontSize = static_cast<float>(text->GetFontSize()) * item.scaleFactor;
            block.runScale = item.scaleFactor;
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
                    const Vector2 d = outline->GetEffectDistance() * item.scaleFactor;
                    block.outlineDistance = {d.x, -d.y};
                }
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
}

}  // namespace Engine
