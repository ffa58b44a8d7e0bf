// Paints an Engine::DrawList with an SDL_Renderer: triangles through SDL_RenderGeometry with
// per-vertex colours, textured from the sprite atlases (each vertex's uv across its sprite
// mapped into the sprite's rectangle of the atlas picture), grey commands from a desaturated
// copy of the atlas, clip rectangles, and text through SdlTextPainter.
// Atlas pictures are loaded with SDL2_image the first time a sprite of theirs is drawn; a
// sprite the catalog does not know is drawn untextured in its vertex colours (logged once).
// A sprite with no atlas is a picture of its own: its short name is resolved in the resource
// tree as a .png (BuiltinResources, so it never leaves the tree) and loaded once; one that is
// missing draws untextured (logged once).
// A picture of memory (a RawImage's Texture2D: video frames) has a streaming texture of its
// own, refreshed only when the picture's version changed (its Apply) and freed after a frame
// that did not draw it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <cstdint>

#include <SDL.h>

#include "platform/backends/sdl/SdlTextPainter.h"

namespace Engine
{

class Texture2D;
class SpriteCatalog;
struct AtlasInfo;
struct DrawList;

class SdlPainter
{
public:
    // `catalog` may be null (everything untextured) and must outlive the painter.
    SdlPainter(SDL_Renderer* renderer, const SpriteCatalog* catalog);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears with the list's background and paints its commands in order. The list's screen
    // size is scaled to the renderer's output size (they are equal unless the window was
    // resized since the frame was built).
    void Paint(const DrawList& list);
    SdlTextPainter& GetText() { return m_Text; }

    struct Stats
    {
        int drawCalls = 0;  // geometry batches and text blocks
        int triangles = 0;
        int texts = 0;
    };
    const Stats& GetLastStats() const { return m_Stats; }

private:
    // An atlas's picture, or a picture of its own (no info).
    struct AtlasTexture
    {
        const AtlasInfo* info = nullptr;
        std::filesystem::path image;
        SDL_Texture* normal = nullptr;
        SDL_Texture* grey = nullptr;
        bool loadFailed = false;
        bool greyFailed = false;
    };
    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    // The atlas of a key (asset id text or name), or null when the catalog does not know it.
    AtlasTexture* FindAtlas(std::string_view key);
    // The picture of a short name, or null when the resource tree has none (warned once).
    AtlasTexture* FindPicture(std::string_view name);
    SDL_Texture* TextureOf(AtlasTexture& atlas, bool grey);
    // The streaming texture of a run-time picture, up to date; null when SDL cannot make one.
    SDL_Texture* StreamOf(const Texture2D& picture);
    // Frees the streaming textures the frame did not draw.
    void DropUnusedStreams();
    void Flush();
    void SetClip(bool enabled, const SDL_Rect& rect);
    void WarnOnce(std::string_view atlas, std::string_view sprite, const char* why);

    SDL_Renderer* m_Renderer;
    const SpriteCatalog* m_Catalog;
    SdlTextPainter m_Text;
    std::unordered_map<std::string, AtlasTexture, StringHash, std::equal_to<>> m_Atlases;
    std::unordered_map<std::string, AtlasTexture, StringHash, std::equal_to<>> m_Pictures;
    struct StreamTexture
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        bool used = false;
        bool failed = false;
    };
    std::unordered_map<std::uint64_t, StreamTexture> m_Streams;  // by Texture2D::GetId()
    std::unordered_set<std::string> m_Warned;
    std::string m_WarnKey;
    // The batch being gathered: one texture (or none) under one clip.
    std::vector<SDL_Vertex> m_Batch;
    SDL_Texture* m_BatchTexture = nullptr;
    bool m_BatchOpaque = false;  // untextured and every vertex fully opaque: drawn without blending
    bool m_ClipEnabled = false;
    SDL_Rect m_Clip{0, 0, 0, 0};
    Stats m_Stats;
};

}  // namespace Engine
