// AssetExtension: the kinds of asset file the asset table names, with their lower-case names
// as written in the table's "EXT" attribute and in file names. Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Mirova
{

// Values are stable: tooling and saved data may hold the numbers.
enum class AssetExtension
{
    none = 0,
    meta = 1,
    prefab = 2,  // object templates
    asset = 3,
    bytes = 4,
    txt = 5,
    xml = 6,
    anim = 7,
    controller = 8,
    mat = 9,
    otf = 10,
    ttf = 11,
    shader = 12,
    fbx = 13,
    scn = 14,  // scenes
    png = 15,
    tga = 16,
    jpg = 17,
    jpeg = 18,
    exr = 19,
    ogg = 20,
    mp3 = 21,
    wav = 22,
};

namespace detail
{
inline constexpr std::array<std::string_view, 23> kAssetExtensionNames{
    "none",   "meta", "prefab", "asset", "bytes", "txt", "xml",  "anim", "controller", "mat", "otf", "ttf",
    "shader", "fbx",  "scn",    "png",   "tga",   "jpg", "jpeg", "exr",  "ogg",        "mp3", "wav"};

constexpr char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace detail

// The value's name ("png", "none"); "none" for a number outside the enumeration.
constexpr std::string_view AssetExtensionName(AssetExtension extension)
{
    const auto index = static_cast<std::size_t>(extension);
    return index < detail::kAssetExtensionNames.size() ? detail::kAssetExtensionNames[index] : "none";
}

// Matches a name without regard to ASCII case and without a leading dot ("PNG" -> png).
// Empty or unknown text is none.
constexpr AssetExtension ParseAssetExtension(std::string_view text)
{
    for (std::size_t index = 0; index < detail::kAssetExtensionNames.size(); ++index)
    {
        const std::string_view name = detail::kAssetExtensionNames[index];
        if (name.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = detail::ToLowerAscii(text[i]) == name[i];
        if (same)
            return static_cast<AssetExtension>(index);
    }
    return AssetExtension::none;
}

}  // namespace Mirova
