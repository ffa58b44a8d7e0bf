/*
 * Reads the id that opens a table row in text or binary form, and decodes the binary columns that
 * hold strings or integer arrays.
 */
#include "data/DataRow.h"

namespace Mirova::DataCodec
{

// The first column is skipped and the second holds the id, so "|7|x" gives 7.
bool TextRowReader::Begin(int& id)
{
    std::string_view column;
    return m_Columns.Next(column) && m_Columns.Next(column) && ParseInt(column, id);
}

bool BinaryRowReader::Begin(int& id) { return m_Reader.Read7BitInt(id); }

// The row stores an index into the shared string pool, not the text itself.
bool BinaryRowReader::Decode(std::string& v)
{
    std::int32_t index;
    if (!m_Reader.Read7BitInt(index) || index < 0 || static_cast<std::size_t>(index) >= m_Pool.size())
        return false;
    v.assign(m_Pool[static_cast<std::size_t>(index)]);
    return true;
}

bool BinaryRowReader::Decode(std::vector<int>& v)
{
    std::int32_t count;
    // The count is a plain four-byte int. Checking it against the remaining bytes before resize
    // bounds the allocation and guarantees that the reads below succeed, which is why their
    // results are not tested.
    if (!m_Reader.ReadInt32(count) || count < 0 || static_cast<std::size_t>(count) > m_Reader.Remaining() / 4)
        return false;
    v.resize(static_cast<std::size_t>(count));
    for (int& x : v)
        m_Reader.ReadInt32(x);
    return true;
}

}  // namespace Mirova::DataCodec
