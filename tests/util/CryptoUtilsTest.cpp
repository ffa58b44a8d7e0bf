/*
 * Compares the SHA-1 helper, for text and for raw bytes, with fixed digests in lower-case hex.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "util/CryptoUtils.h"

using namespace Mirova;

TEST(CryptoUtilsSha1, TextDigestsMatchKnownVectors)
{
    struct Vector
    {
        const char* text;
        const char* digest;
    };
    for (const Vector& v :
         {Vector{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
          Vector{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
          Vector{"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
          Vector{"加载失败", "f6b7a41e56004ac0c7b6f6e39041ba9ae6bf7a9a"}})
        EXPECT_EQ(CryptoUtils::Sha1(v.text), v.digest) << v.text;
}

TEST(CryptoUtilsSha1, ByteDigestsHashEveryByteIncludingZeros)
{
    // The zero comes first, so code that stops at a zero byte would hash nothing and fail here.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    EXPECT_EQ(CryptoUtils::Sha1(bytes), "c62c27924f4c967f5eddb1850c091d54c7a2ab58");

    // The text and byte versions must agree on the same content.
    const std::string abc = "abc";
    const std::vector<std::uint8_t> abcBytes(abc.begin(), abc.end());
    EXPECT_EQ(CryptoUtils::Sha1(abcBytes), CryptoUtils::Sha1(abc));
}
