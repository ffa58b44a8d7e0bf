// ColorTool: hex colour parsing.
#include "util/ColorTool.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Mirova
{
namespace
{

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte of the pair at `offset` as a 0..1 channel, or a negative value for a non-hex pair.
float Channel(std::string_view hex, std::size_t offset)
{
    int high = HexDigit(hex[offset]);
    int low = HexDigit(hex[offset + 1]);
    if (high < 0 || low < 0)
        return -1.0f;
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

Engine::Color ColorTool::HexToColor(std::string_view hex)
{
    if (hex.size() == 6 || hex.size() == 8)
    {
        float r = Channel(hex, 0);
        float g = Channel(hex, 2);
        float b = Channel(hex, 4);
        float a = hex.size() == 8 ? Channel(hex, 6) : 1.0f;
        if (r >= 0 && g >= 0 && b >= 0 && a >= 0)
            return {r, g, b, a};
    }
    Engine::Log::Warning(
        fmt::format("ColorTool: \"{0}\" is not a colour of six or eight hex digits; using white.", hex));
    return Engine::Color::White();
}

}  // namespace Mirova
