// mirova-pngstat: what a picture (a window screenshot) shows, for tests that check it is not
// blank: its size, the number of distinct colours, the most common colour and its share, and
// the share of pixels near each asked colour. One JSON line on stdout.
//
//   mirova-pngstat FILE [--near RRGGBB[:TOLERANCE]]... [--region X,Y,W,H]
//   {"width":540,"height":960,"distinct":812,"dominant":"#3F2039","dominantShare":0.7132,
//    "near":{"#F2D7A0":0.1841}}
// A pixel is near a colour when no channel differs by more than TOLERANCE (0..255, default 24).
// With --region only the pixels of that rectangle (X, Y from the top left, clipped to the picture)
// are counted, and the answer ends with the clipped "region":[X,Y,W,H]; width and height stay
// the picture's.
// Alpha is ignored. Exit 0; 2 on a bad command line or a file that cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
struct Target
{
    std::string name;  // "#RRGGBB"
    int r = 0, g = 0, b = 0;
    int tolerance = 24;
    long count = 0;
};

bool ParseTarget(const std::string& text, Target& out)
{
    const std::string hex = text.substr(0, text.find(':'));
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const long value = std::strtol(hex.c_str(), nullptr, 16);
    out.r = static_cast<int>((value >> 16) & 0xFF);
    out.g = static_cast<int>((value >> 8) & 0xFF);
    out.b = static_cast<int>(value & 0xFF);
    char name[8];
    std::snprintf(name, sizeof name, "#%02X%02X%02X", out.r, out.g, out.b);
    out.name = name;
    if (const auto colon = text.find(':'); colon != std::string::npos)
    {
        char* end = nullptr;
        const long tolerance = std::strtol(text.c_str() + colon + 1, &end, 10);
        if (end == text.c_str() + colon + 1 || *end != '\0' || tolerance < 0 || tolerance > 255)
            return false;
        out.tolerance = static_cast<int>(tolerance);
    }
    return true;
}

struct Region
{
    int x = 0, y = 0, w = 0, h = 0;
};

bool ParseRegion(const std::string& text, Region& out)
{
    char tail = 0;
    return std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &out.x, &out.y, &out.w, &out.h, &tail) == 4 &&
           out.w >= 0 && out.h >= 0;
}

int Usage(const char* why)
{
    std::fprintf(
        stderr,
        "mirova-pngstat: %s\nusage: mirova-pngstat FILE [--near RRGGBB[:TOLERANCE]]... [--region X,Y,W,H]\n",
        why);
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage("no picture given");
    std::vector<Target> targets;
    std::optional<Region> region;
    for (int i = 2; i < argc; ++i)
    {
        const std::string arg = argv[i];
        Target target;
        Region rect;
        if (arg == "--near" && i + 1 < argc && ParseTarget(argv[i + 1], target))
            targets.push_back(target);
        else if (arg == "--region" && i + 1 < argc && ParseRegion(argv[i + 1], rect))
            region = rect;
        else
            return Usage(("bad argument '" + arg + "'").c_str());
        ++i;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded)
    {
        std::fprintf(stderr, "mirova-pngstat: cannot read '%s': %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
    {
        std::fprintf(stderr, "mirova-pngstat: cannot convert '%s': %s\n", argv[1], SDL_GetError());
        return 2;
    }
    Region counted{0, 0, rgba->w, rgba->h};
    if (region)
    {
        const int x0 = std::clamp(region->x, 0, rgba->w);
        const int y0 = std::clamp(region->y, 0, rgba->h);
        const int x1 = std::clamp(region->x + region->w, x0, rgba->w);
        const int y1 = std::clamp(region->y + region->h, y0, rgba->h);
        counted = {x0, y0, x1 - x0, y1 - y0};
    }
    std::unordered_map<Uint32, long> histogram;
    const long pixels = static_cast<long>(counted.w) * counted.h;
    for (int y = counted.y; y < counted.y + counted.h; ++y)
    {
        const auto* row =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = counted.x; x < counted.x + counted.w; ++x)
        {
            const Uint8* p = row + x * 4;
            ++histogram[(static_cast<Uint32>(p[0]) << 16) | (static_cast<Uint32>(p[1]) << 8) | p[2]];
            for (Target& t : targets)
                if (std::abs(p[0] - t.r) <= t.tolerance && std::abs(p[1] - t.g) <= t.tolerance &&
                    std::abs(p[2] - t.b) <= t.tolerance)
                    ++t.count;
        }
    }
    Uint32 dominant = 0;
    long dominantCount = 0;
    for (const auto& [colour, count] : histogram)
        if (count > dominantCount)
        {
            dominant = colour;
            dominantCount = count;
        }
    const double share = pixels > 0 ? static_cast<double>(dominantCount) / static_cast<double>(pixels) : 0;
    std::printf(
        "{\"width\":%d,\"height\":%d,\"distinct\":%zu,\"dominant\":\"#%06X\",\"dominantShare\":%.4f,\"near\":"
        "{",
        rgba->w, rgba->h, histogram.size(), dominant, share);
    for (std::size_t i = 0; i < targets.size(); ++i)
        std::printf("%s\"%s\":%.4f", i ? "," : "", targets[i].name.c_str(),
                    pixels > 0 ? static_cast<double>(targets[i].count) / static_cast<double>(pixels) : 0.0);
    std::printf("}");
    if (region)
        std::printf(",\"region\":[%d,%d,%d,%d]", counted.x, counted.y, counted.w, counted.h);
    std::printf("}\n");
    SDL_FreeSurface(rgba);
    return 0;
}
