#include "network/api/APISigning.h"

#include <openssl/evp.h>

#include <array>

#include "foundation/data/Base64.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {

void APISigning::Sign(Http::IDorroAPI& api, std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha1(), nullptr);
    const std::string digestText = Base64::Encode(std::span(digest).first(length));
    api.RequestHeader()[kHeader] = QuentaGameLib::Payment::sign(digestText);
}

}  // namespace Solvane::GameLib
