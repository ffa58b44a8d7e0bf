/*
 * Converts materials to and from JSON and colors to and from hex text, and keeps a small list of
 * named floats. FromJson fills a local Material and returns it only when each field it reads has
 * an accepted form; otherwise it answers none and puts the reason in the optional error string.
 * Missing fields keep their defaults.
 */
#include "platform/engine/Material.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine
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

void SetError(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
}
}  // namespace

std::optional<Color> Material::ParseHexColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque color.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i)
    {
        int high = HexDigit(text[2 * i]);
        int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Material::ToHexColor(Color color)
{
    // Clamping keeps each channel within two digits, so the text fits its ten bytes: "#", eight
    // digits and the final null. Rounding lets a parsed byte come back unchanged.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

std::optional<Material> Material::FromJson(const nlohmann::json& json, std::string* error)
{
    if (!json.is_object())
    {
        SetError(error, "a material must be a JSON object");
        return std::nullopt;
    }
    Material material;
    if (auto it = json.find("name"); it != json.end())
    {
        if (!it->is_string())
        {
            SetError(error, "material 'name' must be text");
            return std::nullopt;
        }
        material.m_Name = it->get<std::string>();
    }
    // A null texture counts as absent, whereas a null name or color is an error.
    if (auto it = json.find("texture"); it != json.end() && !it->is_null())
    {
        if (!it->is_string())
        {
            SetError(error, "material 'texture' must be text");
            return std::nullopt;
        }
        material.m_Texture = it->get<std::string>();
    }
    if (auto it = json.find("color"); it != json.end())
    {
        if (it->is_string())
        {
            auto color = ParseHexColor(it->get_ref<const std::string&>());
            if (!color)
            {
                SetError(error,
                         "material 'color' \"" + it->get<std::string>() + "\" is not #RRGGBB or #RRGGBBAA");
                return std::nullopt;
            }
            material.m_Color = *color;
        }
        else if (it->is_array() && (it->size() == 3 || it->size() == 4) &&
                 std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); }))
        {
            // Array values are taken as they are, so they may lie outside 0 to 1, which the hex
            // form cannot express.
            material.m_Color = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
        }
        else
        {
            SetError(error, "material 'color' must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
            return std::nullopt;
        }
    }
    return material;
}

float Material::GetFloat(std::string_view name, float fallback) const
{
    for (const auto& [key, value] : m_Floats)
        if (key == name)
            return value;
    return fallback;
}

void Material::SetFloat(std::string_view name, float value)
{
    // Overwriting an existing entry keeps names unique, so the first match in GetFloat is the only
    // one.
    for (auto& [key, stored] : m_Floats)
        if (key == name)
        {
            stored = value;
            return;
        }
    m_Floats.emplace_back(std::string(name), value);
}

bool Material::HasFloat(std::string_view name) const
{
    // Tells a stored value apart from a GetFloat fallback that happens to equal it.
    return std::any_of(m_Floats.begin(), m_Floats.end(),
                       [name](const auto& entry) { return entry.first == name; });
}

nlohmann::json Material::ToJson() const
{
    // Color is written as numbers, not hex, so values outside 0 to 1 are not clamped. The named
    // floats are not part of this format.
    return {{"name", m_Name},
            {"color", nlohmann::json::array({m_Color.r, m_Color.g, m_Color.b, m_Color.a})},
            {"texture", m_Texture}};
}

}  // namespace Engine
