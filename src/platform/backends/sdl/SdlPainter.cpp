/*
 * Draws a frame's command list with an SDL renderer. Paint walks the commands in order, finds a
 * texture for each and gathers triangles into a batch, which Flush sends off when the texture, the
 * blending or the clip changes or when text comes in between. Atlas and picture files are loaded
 * on first use and kept until destruction, with failures remembered so they are not retried.
 * Pictures held in memory get streaming textures that last only while they are drawn in each
 * frame. Whatever cannot be textured is drawn in its vertex colours.
 */
#include "platform/backends/sdl/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SpriteCatalog.h"

namespace Engine
{
namespace
{
Uint8 ToByte(float v)
{
    // Rounds to nearest after clamping, so 0.5 becomes 128 and 1.7 becomes 255.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c)
{
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The picture as 32-bit RGBA, or null (logged).
SDL_Surface* LoadPicture(const std::filesystem::path& file, const char* what)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
    {
        Log::Error(std::string("Painter: cannot load the ") + what + " '" + file.string() +
                   "': " + IMG_GetError() + "; drawn untextured.");
        return nullptr;
    }
    // One fixed byte layout lets Desaturate work on any file's pixels. The caller owns the
    // returned surface and must free it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        Log::Error(std::string("Painter: cannot convert the ") + what + " '" + file.string() +
                   "': " + SDL_GetError());
    return rgba;
}

// In place: each pixel's colour becomes its luminance (alpha kept), as the UI grey material.
void Desaturate(SDL_Surface& surface)
{
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y)
    {
        // Rows are stepped by the pitch, since a row may be padded beyond width * 4 bytes.
        auto* row = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
        {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a in memory order
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 +
            // 500) / 1000 = 76, and white stays 255.
            const auto grey = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
            p[0] = p[1] = p[2] = grey;
        }
    }
    SDL_UnlockSurface(&surface);
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const SpriteCatalog* catalog)
    : m_Renderer(renderer), m_Catalog(catalog), m_Text(renderer)
{
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error(std::string("Painter: SDL_image cannot read PNG: ") + IMG_GetError());
}

SdlPainter::~SdlPainter()
{
    // The textures belong to the renderer passed in, so the painter must be destroyed while that
    // renderer still exists.
    for (auto* textures : {&m_Atlases, &m_Pictures})
        for (auto& [key, atlas] : *textures)
        {
            if (atlas.normal)
                SDL_DestroyTexture(atlas.normal);
            if (atlas.grey)
                SDL_DestroyTexture(atlas.grey);
        }
    for (auto& [id, stream] : m_Streams)
        if (stream.texture)
            SDL_DestroyTexture(stream.texture);
    IMG_Quit();
}

SdlPainter::AtlasTexture* SdlPainter::FindAtlas(std::string_view key)
{
    // An unknown key is kept as an entry without info, so the catalog is asked once per key.
    if (auto it = m_Atlases.find(key); it != m_Atlases.end())
        return it->second.info ? &it->second : nullptr;
    AtlasTexture& atlas = m_Atlases[std::string(key)];
    // Without a catalog each lookup ends in null. A non-null result therefore means m_Catalog is
    // set, which Paint relies on when it looks up the sprite.
    atlas.info = m_Catalog ? m_Catalog->FindAtlas(key) : nullptr;
    if (atlas.info)
        atlas.image = atlas.info->image;
    return atlas.info ? &atlas : nullptr;
}

SdlPainter::AtlasTexture* SdlPainter::FindPicture(std::string_view name)
{
    // An entry with an empty image path records a failed lookup, so the warning below is logged
    // once per name.
    if (auto it = m_Pictures.find(name); it != m_Pictures.end())
        return it->second.image.empty() ? nullptr : &it->second;
    AtlasTexture& picture = m_Pictures[std::string(name)];
    std::string error;
    if (auto file = BuiltinResources::Resolve(name, AssetType::Picture, "png", &error))
        picture.image = *file;
    else
        Log::Warning("Painter: picture '" + std::string(name) + "': " + error);
    return picture.image.empty() ? nullptr : &picture;
}

// Returns the normal or grey texture of a file, loading it at the first request. The two variants
// are made separately, each with its own failure flag, so an atlas never drawn grey does not pay
// for a second texture.
SDL_Texture* SdlPainter::TextureOf(AtlasTexture& atlas, bool grey)
{
    // A variant that was made or has failed is answered from the entry; after a failure that
    // answer is null.
    if (grey ? atlas.grey || atlas.greyFailed : atlas.normal || atlas.loadFailed)
        return grey ? atlas.grey : atlas.normal;
    // Only atlas entries have info, so it selects the wording for the log.
    SDL_Surface* picture = LoadPicture(atlas.image, atlas.info ? "atlas picture" : "picture");
    SDL_Texture* texture = nullptr;
    if (picture)
    {
        if (grey)
            Desaturate(*picture);
        texture = SDL_CreateTextureFromSurface(m_Renderer, picture);
        if (!texture)
            Log::Error("Painter: cannot make a texture of '" + atlas.image.string() + "': " + SDL_GetError());
        else
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The texture has its own copy of the pixels, so the surface is no longer needed.
        SDL_FreeSurface(picture);
    }
    (grey ? atlas.grey : atlas.normal) = texture;
    (grey ? atlas.greyFailed : atlas.loadFailed) = texture == nullptr;
    return texture;
}

// Gives the streaming texture for a picture held in memory, creating it when the size changes and
// copying pixels when the version changes. An unchanged picture costs no upload.
SDL_Texture* SdlPainter::StreamOf(const Texture2D& picture)
{
    StreamTexture& stream = m_Streams[picture.GetId()];
    // Marked before the early returns, so DropUnusedStreams keeps the entry, and its failed flag,
    // while the picture is still in the list.
    stream.used = true;
    const int width = picture.GetWidth(), height = picture.GetHeight();
    if (picture.IsEmpty())
        return nullptr;
    if (!stream.texture || stream.width != width || stream.height != height)
    {
        if (stream.texture)
            SDL_DestroyTexture(stream.texture);
        stream.texture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!stream.texture)
        {
            // Creation is tried again at the next draw, but the error is logged once for the life
            // of the entry.
            if (!stream.failed)
                Log::Error("Painter: cannot make a " + std::to_string(width) + " x " +
                           std::to_string(height) + " streaming texture: " + SDL_GetError() +
                           "; drawn untextured.");
            stream.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(stream.texture, SDL_BLENDMODE_BLEND);
        stream.width = width;
        stream.height = height;
        stream.version = picture.GetVersion() - 1;  // anything but the picture's: copied below
    }
    if (stream.version != picture.GetVersion())
    {
        // The last argument is the length of a row in bytes, at 4 bytes per pixel.
        SDL_UpdateTexture(stream.texture, nullptr, picture.GetPixels().data(), width * 4);
        stream.version = picture.GetVersion();
    }
    return stream.texture;
}

// Called once per Paint, after all commands. Entries used in that frame have their mark cleared
// for the next one, and the rest are destroyed. A picture left out of one frame is therefore
// created and uploaded again when it returns.
void SdlPainter::DropUnusedStreams()
{
    for (auto it = m_Streams.begin(); it != m_Streams.end();)
    {
        if (it->second.used)
        {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        // Erasing returns the next entry, so the loop only advances by itself for the entries it
        // keeps.
        it = m_Streams.erase(it);
    }
}

void SdlPainter::WarnOnce(std::string_view atlas, std::string_view sprite, const char* why)
{
    m_WarnKey.assign(atlas);
    m_WarnKey += '/';
    m_WarnKey += sprite;
    // Inserting succeeds only for a new key, so an atlas and sprite pair is reported once, even if
    // the reason changes later.
    if (m_Warned.insert(m_WarnKey).second)
        Log::Warning("Painter: sprite '" + m_WarnKey + "' " + why + "; drawn untextured.");
}

// Sends the gathered vertices as one draw call and empties the batch. It must run before any
// renderer state the batch depends on changes.
void SdlPainter::Flush()
{
    if (m_Batch.empty())
        return;
    // Opaque untextured geometry (the world's boxes, backgrounds) skips blending: a software
    // rasteriser fills it at about twice the speed.
    SDL_SetRenderDrawBlendMode(m_Renderer, m_BatchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // There is no index list: each three vertices form a triangle, so a quad arrives as 6 vertices
    // and counts as 2 triangles.
    SDL_RenderGeometry(m_Renderer, m_BatchTexture, m_Batch.data(), static_cast<int>(m_Batch.size()), nullptr,
                       0);
    m_Stats.triangles += static_cast<int>(m_Batch.size() / 3);
    ++m_Stats.drawCalls;
    m_Batch.clear();
}

void SdlPainter::SetClip(bool enabled, const SDL_Rect& rect)
{
    // An unchanged clip returns early and lets the batch go on growing. The rectangle does not
    // matter while clipping is off.
    if (enabled == m_ClipEnabled &&
        (!enabled || (rect.x == m_Clip.x && rect.y == m_Clip.y && rect.w == m_Clip.w && rect.h == m_Clip.h)))
        return;
    // The waiting triangles belong to the old clip, so they are drawn before it changes.
    Flush();
    m_ClipEnabled = enabled;
    m_Clip = rect;
    SDL_RenderSetClipRect(m_Renderer, enabled ? &m_Clip : nullptr);
}

void SdlPainter::Paint(const DrawList& list)
{
    m_Stats = Stats();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_Renderer, &outW, &outH);
    // Ratio of the output to the size the list was made for: a 1600 pixel output for an 800 wide
    // list gives 2. An empty screen size gives 1 instead of dividing by zero.
    const float sx = list.screenSize.x > 0 ? static_cast<float>(outW) / list.screenSize.x : 1;
    const float sy = list.screenSize.y > 0 ? static_cast<float>(outH) / list.screenSize.y : 1;
    SDL_RenderSetScale(m_Renderer, 1, 1);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    // Must match the renderer's clip just switched off, or SetClip could wrongly find nothing to
    // change.
    m_ClipEnabled = false;
    const SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(m_Renderer);
    // Painting in the list's pixels keeps text crisp; a resized window is scaled until its next frame.
    if (sx != 1 || sy != 1)
        SDL_RenderSetScale(m_Renderer, sx, sy);
    // The previous frame's texture may have been destroyed by DropUnusedStreams, so its pointer is
    // not carried over.
    m_BatchTexture = nullptr;

    for (const DrawCommand& command : list.commands)
    {
        SDL_Rect clip{0, 0, 0, 0};
        if (command.clip.enabled)
        {
            const Rect& r = command.clip.rect;
            // Rounds outwards so that partly covered pixels stay visible: x from 10.4 to 20.2
            // becomes 10 to 21, a width of 11. An inverted rectangle gets size 0.
            const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
            clip = {x0, y0, std::max(0, static_cast<int>(std::ceil(r.XMax())) - x0),
                    std::max(0, static_cast<int>(std::ceil(r.YMax())) - y0)};
        }
        SetClip(command.clip.enabled, clip);
        if (command.kind == DrawCommand::Kind::Text)
        {
            // Text is drawn outside the batch, so the triangles listed before it must go first to
            // stay underneath.
            Flush();
            if (command.first < list.texts.size())
            {
                m_Text.Draw(list.texts[command.first]);
                ++m_Stats.texts;
                ++m_Stats.drawCalls;
            }
            continue;
        }
        // Skips a command whose vertices reach past the end of the list, or which has too few for
        // one triangle.
        if (command.first + command.count > list.vertices.size() || command.count < 3)
            continue;

        SDL_Texture* texture = nullptr;
        const SpriteInfo* sprite = nullptr;
        const AtlasInfo* info = nullptr;
        bool wholePicture = false;  // a picture of its own: the uvs span all of it
        // The source is chosen in this order: a picture in memory, a named picture without an
        // atlas, then a sprite in an atlas. If none yields a texture, the triangles are still
        // drawn.
        if (command.texture)
        {
            texture = StreamOf(*command.texture);
            wholePicture = texture != nullptr;
        }
        else if (!command.sprite.Empty() && command.sprite.atlas.empty())
        {
            AtlasTexture* picture = FindPicture(command.sprite.sprite);
            texture = picture ? TextureOf(*picture, command.grey) : nullptr;
            wholePicture = texture != nullptr;
        }
        else if (!command.sprite.Empty())
        {
            AtlasTexture* atlas = FindAtlas(command.sprite.atlas);
            sprite = atlas ? m_Catalog->FindSprite(command.sprite.atlas, command.sprite.sprite) : nullptr;
            if (!atlas)
                WarnOnce(command.sprite.atlas, command.sprite.sprite,
                         "is in an atlas the catalog does not know");
            else if (!sprite)
                WarnOnce(command.sprite.atlas, command.sprite.sprite, "is not in its atlas");
            else if (!(texture = TextureOf(*atlas, command.grey)))
                sprite = nullptr;
            info = atlas ? atlas->info : nullptr;
        }
        // Only untextured geometry can count as opaque, and a single vertex with alpha below 1
        // brings blending back for the whole command.
        bool opaque = texture == nullptr;
        for (std::uint32_t i = command.first; opaque && i < command.first + command.count; ++i)
            opaque = list.vertices[i].color.a >= 1.0f;
        // Commands that agree on both texture and opacity share one draw call.
        if (texture != m_BatchTexture || opaque != m_BatchOpaque)
        {
            Flush();
            m_BatchTexture = texture;
            m_BatchOpaque = opaque;
        }
        // The sprite's rectangle in the picture's uv space.
        float u0 = 0, v0 = 0, du = 0, dv = 0;
        if (wholePicture)
            du = dv = 1;
        else if (texture && sprite && info->width > 0 && info->height > 0)
        {
            // With a 256 wide atlas, a sprite at x 64 and 32 wide gives u0 = 0.25 and du = 0.125,
            // so a vertex u of 0.5 lands at 0.3125.
            u0 = static_cast<float>(sprite->x) / static_cast<float>(info->width);
            v0 = static_cast<float>(sprite->y) / static_cast<float>(info->height);
            du = static_cast<float>(sprite->w) / static_cast<float>(info->width);
            dv = static_cast<float>(sprite->h) / static_cast<float>(info->height);
        }
        // Leaves out an incomplete last triangle: first 10 and count 8 end at 16, using 6
        // vertices. A leftover vertex would shift the grouping of all later triangles in the
        // batch.
        const std::uint32_t end = command.first + command.count - command.count % 3;
        for (std::uint32_t i = command.first; i < end; ++i)
        {
            const DrawVertex& v = list.vertices[i];
            SDL_Vertex out;
            out.position = {v.position.x, v.position.y};
            Color c = v.color;
            if (command.grey && !texture)
            {
                // Without a texture the vertex colour is all there is to see, so it is turned grey
                // here, with the same weights as Desaturate.
                const float grey = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
                c = {grey, grey, grey, c.a};
            }
            out.color = ToSdl(c);
            out.tex_coord = {u0 + v.uv.x * du, v0 + v.uv.y * dv};
            m_Batch.push_back(out);
        }
    }
    // The last batch has no later change to trigger it, and it must be drawn while its clip and
    // scale still apply.
    Flush();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_RenderSetScale(m_Renderer, 1, 1);
    m_Text.EndFrame();
    // Has to come after the whole list, because a stream not yet reached would look unused.
    DropUnusedStreams();
}

}  // namespace Engine
