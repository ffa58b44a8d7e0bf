/*
 * Passes a mesh's vertex count and colours through a FieldVisitor and checks what comes back
 * before storing it. VisitFields serves writing and reading alike: it hands out copies, and goes
 * on to parse and store only when the visitor changed them. Parsing runs from the list to its
 * entries, each either hex text or a number array. Bad colours cost the mesh its colours, but not
 * its vertex count.
 */
#include "platform/engine/MeshFilter.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"

namespace Engine
{
namespace
{
// "#RRGGBB" or "#RRGGBBAA" (the leading '#' is required here).
bool ParseHexColor(const std::string& text, Color& out)
{
    // Material::ParseHexColor also accepts text without '#', so the stricter rule has to be
    // applied before calling it.
    if (text.empty() || text[0] != '#')
        return false;
    const std::optional<Color> color = Material::ParseHexColor(text);
    if (color)
        out = *color;
    return color.has_value();
}

// [r, g, b] or [r, g, b, a], each 0..1.
bool ParseArrayColor(const nlohmann::json& value, Color& out)
{
    if (value.size() != 3 && value.size() != 4)
        return false;
    // Alpha stays 1 when only three numbers are given: [1, 0, 0] is opaque red.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        if (!value[i].is_number())
            return false;
        channels[i] = value[i].get<float>();
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// False with the first bad entry's position in `badIndex` (the list's size when it is no list).
bool ParseColors(const nlohmann::json& value, std::vector<Color>& out, std::size_t& badIndex)
{
    out.clear();
    // Null counts as an empty list, which is a valid way to say the mesh has no colours.
    if (value.is_null())
        return true;
    if (!value.is_array())
    {
        badIndex = 0;
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        Color color;
        const nlohmann::json& entry = value[i];
        const bool ok = entry.is_string()  ? ParseHexColor(entry.get<std::string>(), color)
                        : entry.is_array() ? ParseArrayColor(entry, color)
                                           : false;
        if (!ok)
        {
            // Entries before the bad one are already in `out`, so the caller must clear it on
            // failure.
            badIndex = i;
            return false;
        }
        out.push_back(color);
    }
    return true;
}
}  // namespace

// Starts with a record of its own, because VisitFields uses the pointer without a null check.
MeshFilter::MeshFilter() : m_SharedMesh(std::make_shared<Mesh>()) {}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_SharedMesh = mesh ? std::move(mesh) : std::make_shared<Mesh>();
}

void MeshFilter::VisitFields(FieldVisitor& v)
{
    int vertexCount = m_SharedMesh->vertexCount;
    nlohmann::json colors = nlohmann::json::array();
    for (const Color& c : m_SharedMesh->colors)
        colors.push_back({c.r, c.g, c.b, c.a});
    // Snapshots taken before the visit are the only way to tell whether the visitor read or wrote,
    // as Field returns nothing.
    const int writtenCount = vertexCount;
    const nlohmann::json writtenColors = colors;
    v.Field("vertexCount", vertexCount);
    v.Field("vertexColors", colors);
    if (vertexCount == writtenCount && colors == writtenColors)
        return;  // written out, or read back unchanged: the record stays as it is

    const std::string where = "MeshFilter on '" + GetSceneObject().GetName() + "'";
    if (vertexCount < 0)
    {
        Log::Warning(where + ": vertexCount " + std::to_string(vertexCount) +
                     " is below 0; the mesh has no vertices.");
        vertexCount = 0;
    }
    std::vector<Color> parsed;
    std::size_t badIndex = 0;
    if (!ParseColors(colors, parsed, badIndex))
    {
        Log::Warning(where + ": vertexColors" +
                     (colors.is_array() ? "[" + std::to_string(badIndex) +
                                              "] is not \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"
                                        : " is not a list") +
                     "; the mesh keeps no vertex colours.");
        parsed.clear();
    }
    else if (!parsed.empty() && parsed.size() != static_cast<std::size_t>(vertexCount))
    {
        Log::Warning(where + ": " + std::to_string(parsed.size()) + " vertexColors for " +
                     std::to_string(vertexCount) + " vertices; the mesh keeps no vertex colours.");
        parsed.clear();
    }
    // Changes the existing record rather than replacing it, so other holders of the pointer see
    // the new values.
    m_SharedMesh->vertexCount = vertexCount;
    m_SharedMesh->colors = std::move(parsed);
}

}  // namespace Engine
