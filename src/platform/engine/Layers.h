// Scene layers: 32 numbered layers, some of them named. Game code asks for a layer by name
// once and keeps the number; masks are bit sets of layer numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

class LayerMask
{
public:
    static constexpr int kLayerCount = 32;

    // The layer number of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer number; empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    static std::uint32_t GetMask(std::string_view name);
};

}  // namespace Engine
