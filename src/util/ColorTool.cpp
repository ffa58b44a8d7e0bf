// ColorTool: hex colour parsing.
#include "util/ColorTool.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Material.h"

namespace Mirova
{
Engine::Color ColorTool::HexToColor(std::string_view hex)
{
    // Six or eight hex digits, without the '#' that material files use.
    if (!hex.empty() && hex.front() != '#')
        if (std::optional<Engine::Color> color = Engine::Material::ParseHexColor(hex))
            return *color;
    Engine::Log::Warning(
        fmt::format("ColorTool: \"{0}\" is not a colour of six or eight hex digits; using white.", hex));
    return Engine::Color::White();
}

}  // namespace Mirova
