// What the data-table service knows of a table without its row type: names, size, and the
// type-erased row entry points its loader feeds. DataTable<T> (DataTable.h) is the typed table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace Framework
{

class DataTableBase
{
public:
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    // The table name (a variant such as "Theme_Alt" loads under "Alt"); empty for the main table.
    const std::string& Name() const { return m_Name; }
    // The registered row type name ("DRTheme").
    const std::string& RowTypeName() const { return m_RowTypeName; }
    // "DRTheme", or "DRTheme.Alt" for a named table; what messages call the table.
    std::string FullName() const { return FullName(m_RowTypeName, m_Name); }
    static std::string FullName(std::string_view rowTypeName, std::string_view name)
    {
        std::string full(rowTypeName);
        if (!name.empty())
            full.append(".").append(name);
        return full;
    }
    // What a repeated id fails a table with; the content tools say the same.
    static std::string RepeatedIdMessage(int id, std::string_view fullName)
    {
        return "Already exist '" + std::to_string(id) + "' in data table '" + std::string(fullName) + "'.";
    }
    virtual std::type_index RowType() const = 0;

    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;

    // Parse one row and append it (file order). False, with the reason in `error`, when the
    // row does not parse or its id is already in the table; the table is then unchanged.
    virtual bool AddDataRowFromText(std::string_view dataRowText, std::string& error) = 0;
    virtual bool AddDataRowFromBytes(std::span<const std::uint8_t> dataRowBytes,
                                     std::span<const std::string_view> stringPool, std::string& error) = 0;

protected:
    DataTableBase(std::string name, std::string rowTypeName)
        : m_Name(std::move(name)), m_RowTypeName(std::move(rowTypeName))
    {
    }

private:
    std::string m_Name;
    std::string m_RowTypeName;
};

}  // namespace Framework
