// ColorTool: colours from hex text ("RRGGBB" or "RRGGBBAA", no leading mark). Answers the
// engine's Color.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace Mirova
{

class ColorTool
{
public:
    // Each pair is a byte divided by 255; alpha is 1 for six digits. Any other text (wrong length,
    // a non-hex digit, a leading '#') is logged and answers opaque white, which leaves a tinted
    // image unchanged.
    static Engine::Color HexToColor(std::string_view hex);
};

}  // namespace Mirova
