/*
 * Decodes composite column values as runs of plain fields, read in the order they are stored. Each
 * && chain stops at the first failed read, so after a false answer some members may be written
 * already and the reader has moved on; the value must then be dropped.
 */
#include "data/BinaryReaderExtension.h"

namespace Mirova::BinaryReaderExtension
{

bool ReadColor32(DataCodec::ByteReader& reader, Engine::Color32& value)
{
    return reader.ReadByte(value.r) && reader.ReadByte(value.g) && reader.ReadByte(value.b) && reader.ReadByte(value.a);
}

bool ReadColor(DataCodec::ByteReader& reader, Engine::Color& value)
{
    return reader.ReadSingle(value.r) && reader.ReadSingle(value.g) && reader.ReadSingle(value.b) &&
           reader.ReadSingle(value.a);
}

bool ReadDateTime(DataCodec::ByteReader& reader, std::int64_t& ticks) { return reader.ReadInt64(ticks); }

bool ReadQuaternion(DataCodec::ByteReader& reader, Engine::Quaternion& value)
{
    return reader.ReadSingle(value.x) && reader.ReadSingle(value.y) && reader.ReadSingle(value.z) &&
           reader.ReadSingle(value.w);
}

bool ReadRect(DataCodec::ByteReader& reader, Engine::Rect& value)
{
    return reader.ReadSingle(value.x) && reader.ReadSingle(value.y) && reader.ReadSingle(value.width) &&
           reader.ReadSingle(value.height);
}

bool ReadVector2(DataCodec::ByteReader& reader, Engine::Vector2& value)
{
    return reader.ReadSingle(value.x) && reader.ReadSingle(value.y);
}

bool ReadVector3(DataCodec::ByteReader& reader, Engine::Vector3& value)
{
    return reader.ReadSingle(value.x) && reader.ReadSingle(value.y) && reader.ReadSingle(value.z);
}

bool ReadVector4(DataCodec::ByteReader& reader, Engine::Vector4& value)
{
    return reader.ReadSingle(value.x) && reader.ReadSingle(value.y) && reader.ReadSingle(value.z) &&
           reader.ReadSingle(value.w);
}

bool ReadInt32Array(DataCodec::ByteReader& reader, std::vector<int>& values)
{
    std::int32_t count;
    // Bounds the count before memory is taken for it, and dividing avoids the overflow that count
    // * 4 could meet. With 10 bytes left 10 / 4 is 2, so a count of 3 fails.
    if (!reader.ReadInt32(count) || count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / 4)
        return false;
    values.resize(static_cast<std::size_t>(count));
    // The check above proved that the bytes are there, so these results need no test.
    for (int& v : values)
        reader.ReadInt32(v);
    return true;
}

}  // namespace Mirova::BinaryReaderExtension
