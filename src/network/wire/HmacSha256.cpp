#include "network/wire/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "foundation/data/CryptographicError.h"

namespace Solvane::Crypto {

std::vector<std::uint8_t> HmacSha256::ComputeHash(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), data.data(), data.size(),
             digest.data(), &length) == nullptr) {
        throw CryptographicError("HMAC-SHA256 failed");
    }
    digest.resize(length);
    return digest;
}

}  // namespace Solvane::Crypto
