/*
 * Binds the shared OpenSSL HMAC to SHA-1, using the key copied at construction.
 */
#include "network/wire/HmacSha1.h"

#include "network/wire/OpenSslHmac.h"

namespace Solvane::Crypto {

std::vector<std::uint8_t> HmacSha1::ComputeHash(std::span<const std::uint8_t> data) {
    return OpenSslHmac::Compute(OpenSslHmac::Digest::Sha1, key_, data);
}

}  // namespace Solvane::Crypto
