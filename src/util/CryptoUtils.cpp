// CryptoUtils: SHA-1 through libcrypto's EVP digest API.
#include "util/CryptoUtils.h"

#include <array>

#include <openssl/evp.h>

#include "platform/engine/Log.h"

namespace Mirova
{
namespace
{

std::string Sha1Hex(const void* data, std::size_t size)
{
    // Sized for the largest digest EVP can write; SHA-1 fills the first 20 bytes and digestSize
    // receives that count.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_Digest(data, size, digest.data(), &digestSize, EVP_sha1(), nullptr) != 1)
    {
        Engine::Log::Error("CryptoUtils: SHA-1 digest failed.");
        // A failure gives an empty text instead of 40 digits, so callers naming files by it must
        // check.
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digestSize * 2);
    for (unsigned int i = 0; i < digestSize; ++i)
    {
        // High nibble first: byte 0x3a becomes "3a".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace

std::string CryptoUtils::Sha1(std::string_view text)
{
    return Sha1Hex(text.data(), text.size());
}

std::string CryptoUtils::Sha1(std::span<const std::uint8_t> bytes)
{
    return Sha1Hex(bytes.data(), bytes.size());
}

}  // namespace Mirova
