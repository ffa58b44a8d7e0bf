/*
 * Cuts table files into rows and puts binary files together. Text is walked line by line; binary
 * goes through WalkBinary, which calls ReadBinaryHeader first because rows refer to strings in the
 * pool at the end of the file. Counts and offsets read from a file are checked before they size or
 * address anything. AssembleBinary writes the layout that ReadBinaryHeader reads, so the two must
 * change together.
 */
#include "data/DataTableFormat.h"

#include <algorithm>

namespace Mirova::DataTableFormat
{

bool SplitText(std::string_view text, const TextRowSink& addRow, std::string& error)
{
    text = DataCodec::WithoutByteOrderMark(text);
    return DataCodec::ForEachLine(text, [&](std::string_view line) {
        // True means carry on, so skipped lines answer true. The empty test must come first, as
        // front() needs at least one character.
        return line.empty() || line.front() == '#' || addRow(line, error);
    });
}

bool SplitBinary(std::span<const std::uint8_t> bytes, const BinaryRowSink& addRow, std::string& error)
{
    // Nothing is buffered here, so the row count is ignored.
    return detail::WalkBinary(
        bytes, error, [](std::size_t) {},
        [&](std::span<const std::uint8_t> row, std::span<const std::string_view> pool) {
            return addRow(row, pool, error);
        });
}

namespace detail
{
bool ReadBinaryHeader(std::span<const std::uint8_t> bytes, std::vector<std::string_view>& pool, std::size_t& firstRow,
                      std::int32_t& rowCount, std::size_t& poolOffset, std::string& error)
{
    DataCodec::ByteReader reader(bytes);
    std::int32_t offset;
    // The offset field itself fills the first 4 bytes, so a smaller value would point into it.
    // This also rules out negative values before the cast to an unsigned type.
    if (!reader.ReadInt32(offset) || offset < 4 || static_cast<std::size_t>(offset) > bytes.size())
    {
        error = "the string pool offset is missing or outside the file";
        return false;
    }
    poolOffset = static_cast<std::size_t>(offset);
    // The pool first: rows point into it.
    DataCodec::ByteReader poolReader(bytes);
    poolReader.Seek(poolOffset);
    std::int32_t stringCount;
    if (!poolReader.Read7BitInt(stringCount) || stringCount < 0)
    {
        error = "the string pool count is truncated or malformed";
        return false;
    }
    pool.clear();
    // Capped by the bytes left, so a damaged count cannot force a huge allocation: a count of
    // 1000000 with 50 bytes left reserves 50.
    pool.reserve(std::min<std::size_t>(static_cast<std::size_t>(stringCount), poolReader.Remaining()));
    for (std::int32_t i = 0; i < stringCount; ++i)
    {
        // After a failure the pool still holds the strings read so far, so it may be used only
        // when the function returns true.
        std::string_view& s = pool.emplace_back();
        if (!poolReader.ReadStringView(s))
        {
            error = "pool string " + std::to_string(i) + " is truncated or malformed";
            return false;
        }
    }
    if (!reader.Read7BitInt(rowCount) || rowCount < 0)
    {
        error = "the row count is truncated or malformed";
        return false;
    }
    // The min below keeps the subtraction from wrapping when the row count itself runs past the
    // pool offset: with offset 4 and firstRow 5 the room is 0, and any row is refused. With offset
    // 10 and firstRow 5, at most 5 rows pass.
    firstRow = reader.Position();
    // Every row takes at least its length byte: a larger count is a damaged file, and must
    // not size any buffer.
    if (static_cast<std::size_t>(rowCount) > poolOffset - std::min(firstRow, poolOffset))
    {
        error = "the row count " + std::to_string(rowCount) + " exceeds the file";
        return false;
    }
    return true;
}

std::string AssembleBinary(const std::vector<std::string>& rowBytes, const std::vector<std::string>& pool)
{
    // The body is built first because the offset in front of it depends on its size.
    std::string body;
    DataCodec::Write7BitInt(body, static_cast<std::int32_t>(rowBytes.size()));
    for (const std::string& row : rowBytes)
    {
        DataCodec::Write7BitInt(body, static_cast<std::int32_t>(row.size()));
        body += row;
    }
    std::string out;
    // The 4 counts the offset field itself: a 20-byte body puts the pool at 24.
    DataCodec::WriteInt32(out, static_cast<std::int32_t>(4 + body.size()));
    out += body;
    // Rows store strings as pool indexes, so the pool order must stay as given.
    DataCodec::Write7BitInt(out, static_cast<std::int32_t>(pool.size()));
    for (const std::string& s : pool)
        DataCodec::WriteString(out, s);
    return out;
}
}  // namespace detail

}  // namespace Mirova::DataTableFormat
