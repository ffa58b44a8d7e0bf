// mirova-art-trim: writes into sprite atlas indices the visible part of each sprite (the
// bounding box of its pixels that are not fully transparent), so the renderer paints world
// sprites as quads cut down to what shows. Run by the build after the atlases are rasterised.
//
//   mirova-art-trim FOLDER       every "<FOLDER>/*.asset" whose sprites are not all trimmed yet
//
// The index keeps everything it held; each sprite gains "trim": [x, y, w, h] in its own pixels
// from its top-left corner ([0, 0, 0, 0] for a sprite with no visible pixel). An index is
// rewritten atomically (a temporary file renamed over it). Exit 0; 1 when an index or its picture
// cannot be read or written (the message names it).
#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
};

// The visible part of the sprite at (sx, sy, sw, sh) of an RGBA32 surface.
Box VisibleBox(const SDL_Surface& surface, int sx, int sy, int sw, int sh)
{
    int left = sw, top = sh, right = -1, bottom = -1;
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int y = 0; y < sh; ++y)
    {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(sy + y) * surface.pitch;
        for (int x = 0; x < sw; ++x)
        {
            Uint32 value;
            std::memcpy(&value, row + static_cast<std::ptrdiff_t>(sx + x) * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
            if (a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool AllTrimmed(const json& index)
{
    const auto sprites = index.find("sprites");
    if (sprites == index.end() || !sprites->is_object())
        return false;
    for (const auto& [name, entry] : sprites->items())
        if (!entry.is_object() || !entry.contains("trim"))
            return false;
    return true;
}

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "mirova-art-trim: %s\n", message.c_str());
    return false;
}

bool TrimIndex(const fs::path& indexFile)
{
    json index;
    {
        std::ifstream in(indexFile);
        if (!in)
            return Fail(indexFile.string() + ": cannot be read");
        index = json::parse(in, nullptr, false);
    }
    if (index.is_discarded() || !index.is_object() || !index.contains("image") || !index["image"].is_string() ||
        !index.contains("sprites") || !index["sprites"].is_object())
        return Fail(indexFile.string() + ": not an atlas index");
    if (AllTrimmed(index))
        return true;
    const fs::path picture = indexFile.parent_path() / index["image"].get<std::string>();
    if (picture.filename() != picture.lexically_relative(indexFile.parent_path()))
        return Fail(indexFile.string() + ": the picture must lie beside its index");
    SDL_Surface* loaded = IMG_Load(picture.string().c_str());
    if (!loaded)
        return Fail(picture.string() + ": " + IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface)
        return Fail(picture.string() + ": " + SDL_GetError());
    bool sound = true;
    for (auto& [name, entry] : index["sprites"].items())
    {
        const int x = entry.value("x", -1), y = entry.value("y", -1), w = entry.value("w", 0), h = entry.value("h", 0);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > surface->w || y + h > surface->h)
        {
            sound = Fail(indexFile.string() + ": sprite '" + name + "' lies outside its picture");
            break;
        }
        const Box box = VisibleBox(*surface, x, y, w, h);
        entry["trim"] = json::array({box.x, box.y, box.w, box.h});
    }
    SDL_FreeSurface(surface);
    if (!sound)
        return false;
    const fs::path temporary = indexFile.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << index.dump(1) << "\n";
        if (!out)
            return Fail(temporary.string() + ": cannot be written");
    }
    std::error_code ec;
    fs::rename(temporary, indexFile, ec);
    if (ec)
        return Fail(indexFile.string() + ": " + ec.message());
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: mirova-art-trim FOLDER\n");
        return 2;
    }
    std::error_code ec;
    std::vector<fs::path> indices;
    for (const auto& entry : fs::directory_iterator(argv[1], ec))
        if (entry.is_regular_file() && entry.path().extension() == ".asset")
            indices.push_back(entry.path());
    if (ec)
    {
        std::fprintf(stderr, "mirova-art-trim: %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0)
    {
        std::fprintf(stderr, "mirova-art-trim: %s\n", IMG_GetError());
        return 1;
    }
    bool sound = true;
    for (const fs::path& index : indices)
        sound = TrimIndex(index) && sound;
    IMG_Quit();
    return sound ? 0 : 1;
}
