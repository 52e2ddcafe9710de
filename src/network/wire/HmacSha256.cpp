/*
 * Computes HMAC-SHA256 through OpenSslHmac with the stored key; an OpenSSL failure surfaces as
 * CryptographicError.
 */
#include "network/wire/HmacSha256.h"

#include "network/wire/OpenSslHmac.h"

namespace Solvane::Crypto {

std::vector<std::uint8_t> HmacSha256::ComputeHash(std::span<const std::uint8_t> data) {
    return OpenSslHmac::Compute(OpenSslHmac::Digest::Sha256, key_, data);
}

}  // namespace Solvane::Crypto
