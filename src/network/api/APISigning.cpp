#include "network/api/APISigning.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "foundation/data/Base64.h"
#include "foundation/data/CryptographicError.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {
namespace {

using FetchedDigest = std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)>;

// Fetched once: the digest that EVP_sha1() names is looked up by name again at every use, which costs
// as much as hashing a small body.
const EVP_MD* sha1() {
    static const FetchedDigest digest(EVP_MD_fetch(nullptr, "SHA1", nullptr), &EVP_MD_free);
    if (!digest) {
        throw Crypto::CryptographicError("SHA-1 is not available");
    }
    return digest.get();
}

}  // namespace

void APISigning::Sign(Http::IDorroAPI& api, std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // An unchecked failure would sign an empty digest, and the server would refuse the call for a
    // reason no log names.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, sha1(), nullptr) != 1) {
        throw Crypto::CryptographicError("SHA-1 of the request body failed");
    }
    const std::string digestText = Base64::Encode(std::span(digest).first(length));
    api.RequestHeader()[kHeader] = QuentaGameLib::Payment::sign(digestText);
}

}  // namespace Solvane::GameLib
