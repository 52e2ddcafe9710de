/*
 * Runs OpenSSL's one-shot HMAC over the data and returns the digest, throwing when OpenSSL returns
 * null.
 */
#include "network/wire/OpenSslHmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "foundation/data/CryptographicError.h"

namespace Solvane::Crypto {

std::vector<std::uint8_t> OpenSslHmac::Compute(Digest digest, std::span<const std::uint8_t> key,
                                               std::span<const std::uint8_t> data) {
    const EVP_MD* md = digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256();
    // The buffer has room for OpenSSL's largest digest; HMAC reports the size written, and the
    // resize below trims to it: 20 or 32 bytes.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(md, key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &length) ==
        nullptr) {
        throw CryptographicError(digest == Digest::Sha1 ? "HMAC-SHA1 failed" : "HMAC-SHA256 failed");
    }
    out.resize(length);
    return out;
}

}  // namespace Solvane::Crypto
