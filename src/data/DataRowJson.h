// Rows as JSON objects keyed by column name ("Id" first), for the data tool and tests.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace Mirova
{

template <class Row>
nlohmann::ordered_json RowToJson(const Row& row)
{
    nlohmann::ordered_json out;
    out["Id"] = row.Id();
    row.VisitColumns([&](const char* name, const auto& value) { out[name] = value; });
    return out;
}

template <class Row>
nlohmann::ordered_json RowsToJson(const std::vector<Row>& rows)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Row& row : rows)
        out.push_back(RowToJson(row));
    return out;
}

}  // namespace Mirova
