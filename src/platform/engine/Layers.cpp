/*
 * Translates between layer names and numbers through one constant table in which the index is the
 * layer number.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace Engine
{
namespace
{
// The project's layer table: built-in layers first, then the game's own.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Sign",    "UI3D",          "Player",         "", "",      "",   "", "",
    "",        "",              "",               "", "",      "",   "", "",
    "",        "",              "",               "", "",      "",   "", "",
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers are not to be found by name, so an empty name is refused before the scan.
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[i] == name)
            return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return kLayerNames[layer];
}

std::uint32_t LayerMask::GetMask(std::string_view name)
{
    int layer = NameToLayer(name);
    // "Water" is layer 4 and gives 16; an unknown name gives 0, a mask that selects no layer.
    return layer < 0 ? 0u : (1u << layer);
}

}  // namespace Engine
