// A surface description a renderer draws with: a name, a tint colour, a texture name and named
// float parameters (what a UI shader reads, such as a rounded rectangle's "_RoundRadius"). Plain
// value (copy it to get an independent material); renderers and UI graphics hold materials
// through shared pointers so several of them, and a material asset, can share one.
//
// JSON form (inline in templates and in ".mat" files):
//   {"name": "skin", "color": "#F2C9A0" | "#F2C9A0FF" | [r, g, b, a], "texture": ""}
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine
{

class Material
{
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color::White(), std::string texture = {})
        : m_Name(std::move(name)), m_Color(color), m_Texture(std::move(texture))
    {
    }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    const std::string& GetTexture() const { return m_Texture; }
    void SetTexture(std::string texture) { m_Texture = std::move(texture); }
    // Float parameters by name; `fallback` for one never set. Not part of the JSON form.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    friend bool operator==(const Material&, const Material&) = default;

    // Reads the JSON form; none (with the reason in `error`) when it is not an object or a
    // member has the wrong shape. Missing members keep their defaults (white, no texture).
    static std::optional<Material> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    // Colour written as [r, g, b, a], so a copy keeps it exactly.
    nlohmann::json ToJson() const;

    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); none for any other text.
    static std::optional<Color> ParseHexColor(std::string_view text);
    static std::string ToHexColor(Color color);

private:
    std::string m_Name;
    Color m_Color = Color::White();
    std::string m_Texture;
    std::vector<std::pair<std::string, float>> m_Floats;  // a handful at most: searched in order
};

}  // namespace Engine
