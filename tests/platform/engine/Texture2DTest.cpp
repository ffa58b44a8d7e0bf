// The picture codec: PNG and JPEG bytes decode into a texture of the picture's size (a failed
// decode leaves the texture as it was), and the PNG encoder gives the same pixels back.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Texture2D.h"

using Engine::Texture2D;

namespace
{
// A PNG claiming `width` pixels a row: a 1 x 1 file with its header's width (and CRC) rewritten.
std::string PngClaimingWidth(std::uint32_t width)
{
    // A PNG starts with 8 signature bytes and the header chunk's 4-byte length. Its type "IHDR"
    // therefore sits at 12, its 13 data bytes at 16, with the width first, and its CRC at 29.
    std::string png = *Texture2D(1, 1).EncodeToPNG();
    // PNG numbers are big-endian: 4097 is written as 00 00 10 01.
    for (int i = 0; i < 4; ++i)
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    // The CRC has to match the new width, or a decoder could refuse the file for its checksum
    // before the size is looked at.
    std::uint32_t crc = 0xFFFFFFFF;  // over "IHDR" and its 13 bytes
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i)
    {
        crc ^= static_cast<std::uint8_t>(png[i]);
        // The bracket is all ones when the lowest bit is set and 0 otherwise, so the polynomial is
        // applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

// The sides differ, so swapped width and height would show. The colours are packed as RGBA with
// red in the top byte, and alpha 0x80 in the first pixel shows whether transparency survives.
Texture2D Checker()
{
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, 0xFF000080);
    texture.SetPixel(1, 0, 0x00FF00FF);
    texture.SetPixel(2, 1, 0x0000FFFF);
    return texture;
}
}  // namespace

TEST(EngineTexture2D, PngRoundTripKeepsSizeAndPixels)
{
    const Texture2D original = Checker();
    const auto png = original.EncodeToPNG();
    ASSERT_TRUE(png);
    // The first byte of a PNG is not a letter, so the comparison starts at the second.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    // Starts at another size, so the decode has to resize the texture.
    Texture2D decoded(1, 1);
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(*png, &error)) << error;
    EXPECT_EQ(decoded.GetWidth(), 3);
    EXPECT_EQ(decoded.GetHeight(), 2);
    EXPECT_EQ(decoded.GetPixels(), original.GetPixels());
}

TEST(EngineTexture2D, JpegDecodesToItsSizeAndOpaqueColours)
{
    Texture2D red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            red.SetPixel(x, y, 0xFF0000FF);
    // JPEG is lossy, so the colours below are checked against limits. It stores no alpha, so that
    // must come back as exactly 0xFF.
    const auto jpg = red.EncodeToJPG(95);
    ASSERT_TRUE(jpg);
    Texture2D decoded(1, 1);
    std::string error;
    ASSERT_TRUE(decoded.LoadImage(*jpg, &error)) << error;
    EXPECT_EQ(decoded.GetWidth(), 4);
    EXPECT_EQ(decoded.GetHeight(), 4);
    const std::uint32_t pixel = decoded.GetPixel(1, 1);
    EXPECT_GT(pixel >> 24, 0xF0u);           // red
    EXPECT_LT((pixel >> 16) & 0xFF, 0x10u);  // no green
    EXPECT_EQ(pixel & 0xFF, 0xFFu);          // opaque
}

TEST(EngineTexture2D, BytesThatAreNoReadablePictureLeaveTheTextureAsItWas)
{
    const std::string png = *Checker().EncodeToPNG();
    struct Case
    {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    // The JPEG bytes hold a zero, so that string is given its length of 10; a plain literal would
    // end at the zero. The "too wide" picture is one pixel over the limit, which is 4096.
    const Case cases[] = {
        {"gif", "GIF89a\x01\x00\x01\x00", "GIF pictures are not read"},
        {"text", "<html>not found</html>", "the bytes are neither PNG nor JPEG"},
        {"empty", "", "the bytes are neither PNG nor JPEG"},
        {"truncated png", png.substr(0, png.size() / 2), "the PNG cannot be"},
        {"too wide", PngClaimingWidth(Texture2D::kMaxSide + 1), "at most 4096 a side"},
        {"truncated jpeg", std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10), "the JPEG cannot be decoded"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Texture2D texture(1, 1);
        // A recognisable pixel: if a failed decode cleared or resized the texture, the checks at
        // the end of the loop would notice.
        texture.SetPixel(0, 0, 0x11223344);
        std::string error;
        EXPECT_FALSE(texture.LoadImage(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(texture.GetWidth(), 1);
        EXPECT_EQ(texture.GetPixel(0, 0), 0x11223344u);
    }
}

TEST(EngineTexture2D, ReinitializeResizesToTransparentBlackAndEveryChangeIsAppliedByANewVersion)
{
    Engine::Texture2D texture(2, 2);
    texture.SetPixel(1, 1, 0x11223344);
    const std::uint64_t before = texture.GetVersion();
    texture.Apply();
    EXPECT_GT(texture.GetVersion(), before);

    texture.Reinitialize(3, 1);
    EXPECT_EQ(texture.GetWidth(), 3);
    EXPECT_EQ(texture.GetHeight(), 1);
    // 3 x 1 pixels of 4 bytes make 12, and the old pixel must not show through.
    EXPECT_EQ(texture.GetPixels(), std::vector<std::uint8_t>(12, 0));
    // Pixel (1, 0) starts at byte 4, after the four bytes of pixel (0, 0). Its alpha stays 0, so
    // the packed value is 0xAB000000.
    texture.GetRawPixels()[4] = 0xAB;  // pixel (1, 0), red
    EXPECT_EQ(texture.GetPixel(1, 0), 0xAB000000u);

    const std::uint64_t sized = texture.GetVersion();
    texture.Reinitialize(0, 5);  // released: no pixels at all
    EXPECT_TRUE(texture.IsEmpty());
    // One side of 0 empties both: the height reads 0 as well, not the 5 asked for.
    EXPECT_EQ(texture.GetWidth(), 0);
    EXPECT_EQ(texture.GetHeight(), 0);
    EXPECT_GT(texture.GetVersion(), sized);

    // Ids are never shared, not even by a copy.
    const Engine::Texture2D copy = texture;
    const Engine::Texture2D other(1, 1);
    EXPECT_NE(copy.GetId(), texture.GetId());
    EXPECT_NE(other.GetId(), texture.GetId());
}
