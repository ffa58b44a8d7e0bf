// Base of every data-table row: the row key `Id` and the two parse entry points a table
// calls once per row (text line or binary record). Standard library only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Framework
{

class DataRowBase
{
public:
    virtual ~DataRowBase() = default;

    // The row key, unique in its table.
    int Id() const { return m_Id; }

    // Fills the row from one text line of its table file (the whole line, columns still
    // joined). Answers false when a column does not parse; the table then fails to load.
    virtual bool ParseDataRow(std::string_view dataRowText) = 0;
    // Fills the row from one binary record; string columns index into `stringPool`.
    virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes,
                              std::span<const std::string_view> stringPool) = 0;
    // Why the last ParseDataRow answered false (which column, what it held); may be empty.
    virtual std::string GetParseError() const { return {}; }

protected:
    DataRowBase() = default;
    DataRowBase(const DataRowBase&) = default;
    DataRowBase(DataRowBase&&) = default;
    DataRowBase& operator=(const DataRowBase&) = default;
    DataRowBase& operator=(DataRowBase&&) = default;

    int m_Id = 0;
};

}  // namespace Framework
