// The sprite atlases the build made: Resources/SpriteAtlas/<Name>#<id>.asset (the index, where the
// asset table's atlas rows point) beside <Name>#<id>.png (the picture). Each index names its
// atlas, its asset id, its picture and, per sprite, the rectangle in the picture and the pivot.
// The scene renderer reads sizes from it (preserveAspect); a backend reads the picture paths and
// rectangles to cut its textures.
//
// Index format (JSON):
//   {"atlas": "Clothes", "assetId": 40005, "image": "Clothes#40005.png", "width": 1024, "height": 512,
//    "sprites": {"top_beach_1": {"x": 0, "y": 0, "w": 96, "h": 96, "pivot": [0.5, 0.5],
//                                "trim": [10, 4, 70, 88]}, ...}}
// x, y are the sprite's top-left corner in the picture's pixels (y downwards); the pivot is a
// fraction of the sprite from its bottom-left corner; the optional trim [x, y, w, h] is the
// sprite's visible part in its own pixels (written by mirova-art-trim after rasterising).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine
{

struct SpriteInfo
{
    int x = 0, y = 0, w = 0, h = 0;
    Vector2 pivot{0.5f, 0.5f};
    // The part of the sprite that is not fully transparent, in its pixels from its top-left
    // corner (the whole sprite unless the index says otherwise; tw = 0: nothing shows).
    // World quads are cut down to it, so a small piece in a large frame costs little to paint.
    int tx = 0, ty = 0, tw = -1, th = -1;
    bool Trimmed() const { return tw >= 0; }
};

// Lets the maps below be searched by string_view without building a std::string.
struct SpriteNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
using SpriteNameMap = std::unordered_map<std::string, T, SpriteNameHash, std::equal_to<>>;

struct AtlasInfo
{
    std::string name;
    int assetId = 0;
    std::filesystem::path image;  // the picture, beside its index
    int width = 0, height = 0;
    SpriteNameMap<SpriteInfo> sprites;
};

class SpriteCatalog
{
public:
    // Reads every "<root>/SpriteAtlas/*.asset". A damaged index is logged and skipped; answers the
    // number of atlases read.
    int LoadFolder(const std::filesystem::path& resourceRoot);
    // Reads one index; false (and a log line) when it cannot be read or is malformed.
    bool LoadIndex(const std::filesystem::path& indexFile);
    // Reads an index from its text into `atlas` (its picture path as the index names it, not yet
    // placed beside the index); false with the reason in `why` when it is malformed.
    static bool ParseIndex(std::string_view text, AtlasInfo& atlas, std::string& why);

    // By asset id as text ("40005") or by name ("Clothes"); null when unknown.
    const AtlasInfo* FindAtlas(std::string_view key) const;
    const SpriteInfo* FindSprite(std::string_view atlas, std::string_view sprite) const;
    const std::vector<AtlasInfo>& GetAtlases() const { return m_Atlases; }

private:
    std::vector<AtlasInfo> m_Atlases;
    SpriteNameMap<std::size_t> m_ByKey;  // name and id text -> index
};

}  // namespace Engine
