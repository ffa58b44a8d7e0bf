// The byte-level pieces of the table, configuration and dictionary formats: the 7-bit
// encoded int, little-endian readers and writers, the string pool, and the column codecs
// that row types use. Reads never allocate beyond the values they produce.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Mirova::DataCodec
{

// Appends the 7-bit encoding of `value` (negative values take five bytes).
void Write7BitInt(std::string& out, std::int32_t value);

// Reads from a byte span, front to back; every read answers false when the bytes run out or
// are malformed and leaves the position where the fault was.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    bool Read7BitInt(std::int32_t& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadInt64(std::int64_t& value);
    bool ReadSingle(float& value);
    bool ReadByte(std::uint8_t& value);
    // A pool string: 7-bit byte length, then the UTF-8 bytes.
    bool ReadString(std::string& value);
    // The same, as a view into the bytes being read.
    bool ReadStringView(std::string_view& value);

    std::size_t Position() const { return m_Position; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Position; }
    bool Seek(std::size_t position);

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};

void WriteInt32(std::string& out, std::int32_t value);
void WriteSingle(std::string& out, float value);
void WriteString(std::string& out, std::string_view value);

// Text column values. Numbers may carry surrounding blanks and a sign; floats use ".".
bool ParseInt(std::string_view text, int& value);
bool ParseFloat(std::string_view text, float& value);
// "True" or "False", letter case ignored.
bool ParseBool(std::string_view text, bool& value);
// Integers separated by ","; an empty text is an empty array.
bool ParseIntArray(std::string_view text, std::vector<int>& values);
std::string FormatFloat(float value);
// Without leading and trailing blanks (space, tab, CR, LF).
std::string_view Trim(std::string_view text);

// The text without a leading UTF-8 byte-order mark (EF BB BF), which editors on some systems
// write at the front of a text file; the text files' first line starts after it.
constexpr std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

// Calls line(text) for every line, split at CR, LF or CR LF; stops early when it answers false.
template <class F>
bool ForEachLine(std::string_view text, F&& line)
{
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view current =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos
                    ? text.size()
                    : end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        if (!line(current))
            return false;
    }
    return true;
}

// Walks the columns of one text row: split at "|", each column without its leading and
// trailing double quotes.
class TextColumns
{
public:
    explicit TextColumns(std::string_view row) : m_Rest(row) {}
    // False when the row has no more columns.
    bool Next(std::string_view& column);

private:
    std::string_view m_Rest;
    bool m_Done = false;
};

// Builds a de-duplicated string pool while rows are written.
class StringPoolBuilder
{
public:
    std::int32_t Index(std::string_view text);
    const std::vector<std::string>& Strings() const { return m_Strings; }

private:
    std::vector<std::string> m_Strings;
    std::vector<std::pair<std::string, std::int32_t>> m_Sorted;  // text -> index, kept sorted
};

}  // namespace Mirova::DataCodec
