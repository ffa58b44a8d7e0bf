/*
 * Turns a table name into a load request, and single column texts into engine values. The two
 * halves treat bad input differently: loading logs a warning and returns, while the parse helpers
 * throw std::invalid_argument. The float-based helpers share one fixed-size splitter, and the byte
 * colour goes through the int list parser.
 */
#include "data/DataTableExtension.h"

#include <array>
#include <stdexcept>

#include "data/AssetUtility.h"
#include "data/DataCodec.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"

namespace Mirova::DataTableExtension
{
namespace
{
// Splits at commas and demands exactly N numbers; the text for what is being parsed only serves
// the error message.
template <std::size_t N>
std::array<float, N> Floats(std::string_view value, const char* what)
{
    std::array<float, N> out{};
    std::size_t i = 0;
    while (true)
    {
        std::size_t comma = value.find(',');
        // The index is tested first, so a surplus number is refused before out[i] could be written
        // past the end: with N = 2, "1,2,3" throws when i is 2. For the last number comma is npos,
        // and substr then takes the whole rest.
        if (i >= N || !DataCodec::ParseFloat(value.substr(0, comma), out[i]))
            throw std::invalid_argument(std::string("'") + std::string(value) + "' is not a " + what);
        ++i;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    // Catches short input: "1,2" with N = 3 leaves the loop with i at 2.
    if (i != N)
        throw std::invalid_argument(std::string("too few numbers for a ") + what);
    return out;
}
}  // namespace

void LoadDataTable(const std::string& dataTableName, bool fromBytes, const std::any& userData)
{
    if (dataTableName.empty())
        return;
    // "Theme_Winter" gives type part "Theme", variant "Winter" and row type "DRTheme". Without an
    // underscore, substr(0, npos) keeps the whole name and the variant stays empty.
    std::size_t underscore = dataTableName.find('_');
    if (underscore != std::string::npos && dataTableName.find('_', underscore + 1) != std::string::npos)
    {
        Engine::Log::Warning("Data table '" + dataTableName + "' has more than one '_' in its name; not loaded.");
        return;
    }
    std::string typePart = dataTableName.substr(0, underscore);
    std::string variant = underscore == std::string::npos ? std::string() : dataTableName.substr(underscore + 1);
    std::string rowType = "DR" + typePart;
    auto* tables = GameEntry::DataTable;
    // A table service that is not set up yet ends in the same warning as an unknown type.
    if (!tables || !tables->HasRowType(rowType))
    {
        Engine::Log::Warning("Data table '" + dataTableName + "' names no row type '" + rowType + "'; not loaded.");
        return;
    }
    // The asset path is built from the full name, variant included, so each variant has its own
    // file.
    tables->LoadDataTable(rowType, variant, AssetUtility::GetDataTableAsset(dataTableName, fromBytes),
                          DataTablePriority, userData);
}

Engine::Color32 ParseColor32(std::string_view value)
{
    std::vector<int> v = ParseInt32Array(value);
    if (v.size() != 4)
        throw std::invalid_argument("'" + std::string(value) + "' is not four bytes");
    // Checked before the casts below, which would silently wrap: 256 would become 0.
    for (int c : v)
        if (c < 0 || c > 255)
            throw std::invalid_argument("'" + std::string(value) + "' holds a value outside 0..255");
    return {static_cast<unsigned char>(v[0]), static_cast<unsigned char>(v[1]), static_cast<unsigned char>(v[2]),
            static_cast<unsigned char>(v[3])};
}

Engine::Color ParseColor(std::string_view value)
{
    // The numbers keep their text order, as in the helpers below.
    auto f = Floats<4>(value, "colour");
    return {f[0], f[1], f[2], f[3]};
}

Engine::Quaternion ParseQuaternion(std::string_view value)
{
    auto f = Floats<4>(value, "quaternion");
    return {f[0], f[1], f[2], f[3]};
}

Engine::Rect ParseRect(std::string_view value)
{
    auto f = Floats<4>(value, "rectangle");
    return {f[0], f[1], f[2], f[3]};
}

Engine::Vector2 ParseVector2(std::string_view value)
{
    auto f = Floats<2>(value, "2-vector");
    return {f[0], f[1]};
}

Engine::Vector3 ParseVector3(std::string_view value)
{
    auto f = Floats<3>(value, "3-vector");
    return {f[0], f[1], f[2]};
}

Engine::Vector4 ParseVector4(std::string_view value)
{
    auto f = Floats<4>(value, "4-vector");
    return {f[0], f[1], f[2], f[3]};
}

std::vector<int> ParseInt32Array(std::string_view value)
{
    std::vector<int> out;
    if (!DataCodec::ParseIntArray(value, out))
        throw std::invalid_argument("'" + std::string(value) + "' is not a list of ints");
    return out;
}

}  // namespace Mirova::DataTableExtension
