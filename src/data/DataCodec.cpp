/*
 * Converts between values and the bytes or text columns of the data formats. The write functions
 * append to a string, and ByteReader takes the same encodings apart, checking the remaining length
 * before it touches the bytes. The text parsers trim a column, convert it and accept it only when
 * the whole column was used. Failures are reported by a false result, and an output argument is
 * meaningful only after true.
 */
#include "data/DataCodec.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstring>

namespace Mirova::DataCodec
{
std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

namespace
{

// from_chars does not accept a leading plus, so one is removed here. "+-5" keeps its plus and is
// therefore refused, as is a lone "+".
std::string_view WithoutPlus(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}
}  // namespace

void Write7BitInt(std::string& out, std::int32_t value)
{
    // The unsigned copy makes the shift bring in zeros and lets negative values enter the loop.
    // 300 is written as AC 02: the low seven bits 2C with the continue bit 80, then 300 >> 7 = 2.
    // -1 becomes FF FF FF FF 0F.
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80)
    {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

bool ByteReader::Read7BitInt(std::int32_t& value)
{
    std::uint32_t result = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (m_Position >= m_Bytes.size())
            return false;
        std::uint8_t b = m_Bytes[m_Position++];
        // Groups arrive lowest first: AC 02 gives 2C + (2 << 7) = 44 + 256 = 300.
        result |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0)
        {
            value = static_cast<std::int32_t>(result);
            return true;
        }
    }
    return false;  // a sixth byte would be needed: malformed
}

bool ByteReader::ReadInt32(std::int32_t& value)
{
    // The length is checked up front, so a failed read leaves the position unchanged.
    if (Remaining() < 4)
        return false;
    std::uint32_t v = 0;
    // Assembling the bytes by shifts gives the same result on any host byte order: 01 02 00 00
    // reads as 1 + 2 * 256 = 513.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(m_Bytes[m_Position + i]) << (8 * i);
    m_Position += 4;
    value = static_cast<std::int32_t>(v);
    return true;
}

bool ByteReader::ReadInt64(std::int64_t& value)
{
    if (Remaining() < 8)
        return false;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(m_Bytes[m_Position + i]) << (8 * i);
    m_Position += 8;
    value = static_cast<std::int64_t>(v);
    return true;
}

bool ByteReader::ReadSingle(float& value)
{
    std::int32_t bits;
    if (!ReadInt32(bits))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool ByteReader::ReadByte(std::uint8_t& value)
{
    if (Remaining() < 1)
        return false;
    value = m_Bytes[m_Position++];
    return true;
}

bool ByteReader::ReadString(std::string& value)
{
    std::int32_t length;
    // The length is checked against what remains before any copy, so a malformed length can't
    // cause a read past the end or a huge allocation.
    if (!Read7BitInt(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
        return false;
    value.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), static_cast<std::size_t>(length));
    m_Position += static_cast<std::size_t>(length);
    return true;
}

// The view points into the reader's bytes and is valid only as long as they are.
bool ByteReader::ReadStringView(std::string_view& value)
{
    std::int32_t length;
    if (!Read7BitInt(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
        return false;
    value = {reinterpret_cast<const char*>(m_Bytes.data() + m_Position), static_cast<std::size_t>(length)};
    m_Position += static_cast<std::size_t>(length);
    return true;
}

bool ByteReader::Seek(std::size_t position)
{
    // The end itself is a valid position. Keeping the position at or below the size is what stops
    // the unsigned subtraction in Remaining from wrapping round.
    if (position > m_Bytes.size())
        return false;
    m_Position = position;
    return true;
}

void WriteInt32(std::string& out, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void WriteSingle(std::string& out, float value) { WriteInt32(out, std::bit_cast<std::int32_t>(value)); }

void WriteString(std::string& out, std::string_view value)
{
    Write7BitInt(out, static_cast<std::int32_t>(value.size()));
    out.append(value);
}

bool ParseInt(std::string_view text, int& value)
{
    text = WithoutPlus(Trim(text));
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses "12x". from_chars has already stored 12 by then, so
    // value may have changed even though the result is false. A number outside the int range is
    // refused as well.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& value)
{
    text = WithoutPlus(Trim(text));
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& value)
{
    text = Trim(text);
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // tolower is undefined for negative char values, hence the casts to unsigned
                   // char.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    if (equalsIgnoringCase(text, "true"))
        value = true;
    else if (equalsIgnoringCase(text, "false"))
        value = false;
    else
        return false;
    return true;
}

bool ParseIntArray(std::string_view text, std::vector<int>& values)
{
    values.clear();
    if (Trim(text).empty())
        return true;
    while (true)
    {
        // Without a comma, substr takes the rest as the last number. Each piece must be a number,
        // so "1,,2" and "1,2," both fail, and values then holds the numbers read before the fault.
        std::size_t comma = text.find(',');
        int v;
        if (!ParseInt(text.substr(0, comma), v))
            return false;
        values.push_back(v);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

std::string FormatFloat(float value)
{
    char buffer[32];
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // float, so 0.1f gives "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool TextColumns::Next(std::string_view& column)
{
    // The flag is needed because an empty rest can still be a column: "a|" yields "a", then an
    // empty column, then false. An empty row yields one empty column.
    if (m_Done)
        return false;
    std::size_t bar = m_Rest.find('|');
    std::string_view raw = m_Rest.substr(0, bar);
    if (bar == std::string_view::npos)
        m_Done = true;
    else
        m_Rest.remove_prefix(bar + 1);
    // Strips every quote at either end, not just one pair; quotes inside the column stay. The
    // split comes first, so a "|" between quotes still separates columns.
    while (!raw.empty() && raw.front() == '"')
        raw.remove_prefix(1);
    while (!raw.empty() && raw.back() == '"')
        raw.remove_suffix(1);
    column = raw;
    return true;
}

// Indexes follow first appearance: "b", "a", "b" give 0, 1, 0. The sorted list serves only the
// binary search, so m_Strings keeps its order and indexes already handed out stay valid.
std::int32_t StringPoolBuilder::Index(std::string_view text)
{
    auto it = std::lower_bound(m_Sorted.begin(), m_Sorted.end(), text,
                               [](const auto& entry, std::string_view t) { return entry.first < t; });
    if (it != m_Sorted.end() && it->first == text)
        return it->second;
    auto index = static_cast<std::int32_t>(m_Strings.size());
    m_Strings.emplace_back(text);
    // Inserting at the lower_bound position keeps m_Sorted ordered, which the next search depends
    // on.
    m_Sorted.insert(it, {std::string(text), index});
    return index;
}

}  // namespace Mirova::DataCodec
