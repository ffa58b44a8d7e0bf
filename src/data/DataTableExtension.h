// Loading tables by name, and the text parse helpers of the other column encodings.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Mirova::DataTableExtension
{

inline constexpr char DataSplitSeparators[] = {'|'};
inline constexpr char DataTrimSeparators[] = {'"'};
inline constexpr int DataTablePriority = 100;

// "Type" or "Type_Variant": loads the table of row type "DR" + Type (named Variant when
// given) from GetDataTableAsset(name, fromBytes). An empty name, more than one "_" or an
// unknown row type loads nothing and reports nothing to the requester (a warning is logged).
void LoadDataTable(const std::string& dataTableName, bool fromBytes, const std::any& userData);

// Each takes one column's text; throw std::invalid_argument on a malformed value.
Engine::Color32 ParseColor32(std::string_view value);
Engine::Color ParseColor(std::string_view value);
Engine::Quaternion ParseQuaternion(std::string_view value);
Engine::Rect ParseRect(std::string_view value);
Engine::Vector2 ParseVector2(std::string_view value);
Engine::Vector3 ParseVector3(std::string_view value);
Engine::Vector4 ParseVector4(std::string_view value);
std::vector<int> ParseInt32Array(std::string_view value);

}  // namespace Mirova::DataTableExtension
