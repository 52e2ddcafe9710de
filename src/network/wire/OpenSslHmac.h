#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Solvane::Crypto {

// HMAC over one of OpenSSL's digests, shared by the keyed hashes that differ only in their digest.
class OpenSslHmac {
public:
    enum class Digest { Sha1, Sha256 };

    // Throws CryptographicError when OpenSSL fails.
    static std::vector<std::uint8_t> Compute(Digest digest, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> data);
};

}  // namespace Solvane::Crypto
