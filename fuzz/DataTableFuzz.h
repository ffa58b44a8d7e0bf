// The body of the data table targets: one row type's text or binary parser on the input.
// Depends on data/DataTableFormat.h.
#pragma once

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "data/DataTableFormat.h"

namespace MirovaFuzz
{

template <class Row>
void FuzzTableText(const std::uint8_t* data, std::size_t size)
{
    std::vector<Row> rows;
    std::string error;
    if (Mirova::DataTableFormat::ParseText(AsText(data, size), rows, error))
    {
        // What parsed must write and read back to the same number of rows.
        std::string binary = Mirova::DataTableFormat::WriteBinary(rows);
        std::vector<Row> again;
        if (!Mirova::DataTableFormat::ParseBinary(Mirova::DataTableFormat::AsBytes(binary), again, error) ||
            again.size() != rows.size())
            std::abort();
    }
}

template <class Row>
void FuzzTableBinary(const std::uint8_t* data, std::size_t size)
{
    std::vector<Row> rows;
    std::string error;
    Mirova::DataTableFormat::ParseBinary(AsBytes(data, size), rows, error);
}

}  // namespace MirovaFuzz
