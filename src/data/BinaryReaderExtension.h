// Binary readers of the column encodings beyond int, float, bool and string.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataCodec.h"
#include "platform/engine/Math.h"

namespace Mirova::BinaryReaderExtension
{

// Each answers false when the bytes run out.
bool ReadColor32(DataCodec::ByteReader& reader, Engine::Color32& value);
bool ReadColor(DataCodec::ByteReader& reader, Engine::Color& value);
// int64 ticks (100 ns since 0001-01-01).
bool ReadDateTime(DataCodec::ByteReader& reader, std::int64_t& ticks);
bool ReadQuaternion(DataCodec::ByteReader& reader, Engine::Quaternion& value);
bool ReadRect(DataCodec::ByteReader& reader, Engine::Rect& value);
bool ReadVector2(DataCodec::ByteReader& reader, Engine::Vector2& value);
bool ReadVector3(DataCodec::ByteReader& reader, Engine::Vector3& value);
bool ReadVector4(DataCodec::ByteReader& reader, Engine::Vector4& value);
// int32 count, then that many int32 values.
bool ReadInt32Array(DataCodec::ByteReader& reader, std::vector<int>& values);

}  // namespace Mirova::BinaryReaderExtension
