// Whole table files. Text (.txt): one row a line (CR, LF or CR LF), empty lines and lines
// starting with "#" skipped. Binary (.bytes), little-endian:
//   int32 P (offset of the string pool) | 7-bit N | N x (7-bit length L, L bytes of row)
//   | at P: 7-bit S, S pool strings
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/DataCodec.h"
#include "platform/framework/DataTableBase.h"

namespace Mirova::DataTableFormat
{

using TextRowSink = std::function<bool(std::string_view dataRowText, std::string& error)>;
using BinaryRowSink =
    std::function<bool(std::span<const std::uint8_t> dataRowBytes, std::span<const std::string_view> pool, std::string& error)>;

// Hands each row to `addRow` in file order; false (with `error`) on a format fault or as soon
// as `addRow` answers false.
bool SplitText(std::string_view text, const TextRowSink& addRow, std::string& error);
bool SplitBinary(std::span<const std::uint8_t> bytes, const BinaryRowSink& addRow, std::string& error);

inline std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Rows of one type from a whole file; false with the reason (row and column) on any fault,
// a repeated id included. Nothing is kept on failure.
template <class Row>
bool ParseText(std::string_view text, std::vector<Row>& rows, std::string& error);
template <class Row>
bool ParseBinary(std::span<const std::uint8_t> bytes, std::vector<Row>& rows, std::string& error);
// The binary form of `rows`, string pool de-duplicated.
template <class Row>
std::string WriteBinary(const std::vector<Row>& rows);

namespace detail
{
// The string pool (views into `bytes`) and where the rows start; false (with `error`) when malformed.
bool ReadBinaryHeader(std::span<const std::uint8_t> bytes, std::vector<std::string_view>& pool, std::size_t& firstRow,
                      std::int32_t& rowCount, std::size_t& poolOffset, std::string& error);
// Tells a repeated id as the game's loader does: the first row, in file order, whose id an
// earlier row has, and the table as the loader names it (its row type, "DRTheme").
class RepeatedIds
{
public:
    void Reserve(std::size_t rowCount) { m_Seen.reserve(rowCount); }
    template <class Row>
    bool Add(const Row& row, std::string& error)
    {
        if (m_Seen.insert(row.Id()).second)
            return true;
        error = Framework::DataTableBase::RepeatedIdMessage(row.Id(), Row::kRowTypeName);
        return false;
    }

private:
    std::unordered_set<int> m_Seen;
};

// Walks a binary table: prepare(rowCount) once, then row(bytes, pool) per row in file order,
// stopping when it answers false. A template, so the load path pays no call through a
// std::function per row.
template <class Prepare, class RowFn>
bool WalkBinary(std::span<const std::uint8_t> bytes, std::string& error, Prepare&& prepare, RowFn&& row)
{
    std::vector<std::string_view> pool;
    std::size_t position = 0, poolOffset = 0;
    std::int32_t rowCount = 0;
    if (!ReadBinaryHeader(bytes, pool, position, rowCount, poolOffset, error))
        return false;
    prepare(static_cast<std::size_t>(rowCount));
    DataCodec::ByteReader reader(bytes.first(poolOffset));
    reader.Seek(position);
    for (std::int32_t i = 0; i < rowCount; ++i)
    {
        std::int32_t length;
        if (!reader.Read7BitInt(length) || length < 0 || static_cast<std::size_t>(length) > reader.Remaining())
        {
            error = "row " + std::to_string(i + 1) + " is truncated";
            return false;
        }
        auto rowBytes = bytes.subspan(reader.Position(), static_cast<std::size_t>(length));
        reader.Seek(reader.Position() + static_cast<std::size_t>(length));
        if (!row(rowBytes, std::span<const std::string_view>(pool)))
            return false;
    }
    return true;
}
std::string AssembleBinary(const std::vector<std::string>& rowBytes, const std::vector<std::string>& pool);
}  // namespace detail

template <class Row>
bool ParseText(std::string_view text, std::vector<Row>& rows, std::string& error)
{
    std::vector<Row> parsed;
    detail::RepeatedIds ids;
    bool ok = SplitText(
        text,
        [&](std::string_view rowText, std::string& why) {
            Row row;
            if (!row.ParseDataRow(rowText))
            {
                why = std::string("table '") + Row::kTableName + "': " + row.GetParseError();
                return false;
            }
            if (!ids.Add(row, why))
                return false;
            parsed.push_back(std::move(row));
            return true;
        },
        error);
    if (!ok)
        return false;
    rows = std::move(parsed);
    return true;
}

template <class Row>
bool ParseBinary(std::span<const std::uint8_t> bytes, std::vector<Row>& rows, std::string& error)
{
    // The hot load path: the rows sized once, pool strings read in place.
    std::vector<Row> parsed;
    detail::RepeatedIds ids;
    bool ok = detail::WalkBinary(
        bytes, error,
        [&](std::size_t rowCount) {
            parsed.reserve(rowCount);
            ids.Reserve(rowCount);
        },
        [&](std::span<const std::uint8_t> rowBytes, std::span<const std::string_view> pool) {
            Row& row = parsed.emplace_back();
            if (!row.ParseDataRow(rowBytes, pool))
            {
                error = std::string("table '") + Row::kTableName + "': " + row.GetParseError();
                return false;
            }
            return ids.Add(row, error);
        });
    if (!ok)
        return false;
    rows = std::move(parsed);
    return true;
}

template <class Row>
std::string WriteBinary(const std::vector<Row>& rows)
{
    DataCodec::StringPoolBuilder pool;
    std::vector<std::string> rowBytes;
    rowBytes.reserve(rows.size());
    for (const Row& row : rows)
    {
        std::string bytes;
        row.WriteBinary(bytes, pool);
        rowBytes.push_back(std::move(bytes));
    }
    return detail::AssembleBinary(rowBytes, pool.Strings());
}

}  // namespace Mirova::DataTableFormat
