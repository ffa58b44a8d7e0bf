// CryptoUtils: SHA-1 digests as 40 lower-case hex digits (used to name cached files).
// Backed by OpenSSL libcrypto in the .cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Mirova
{

class CryptoUtils
{
public:
    // The digest of the text's bytes (UTF-8 text is hashed as is).
    static std::string Sha1(std::string_view text);
    static std::string Sha1(std::span<const std::uint8_t> bytes);
};

}  // namespace Mirova
