#pragma once

#include <cstdint>
#include <span>

#include "network/api/IDorroAPI.h"

namespace Solvane::GameLib {

// Signs a request body through the payment and account service: the Base64 of the body's SHA-1 goes to
// the service's sign, and its answer becomes the call's "X-post-signature" header, replacing an earlier
// one. The body is signed as sent, that is encrypted. Main thread only.
class APISigning {
public:
    static constexpr const char* kHeader = "X-post-signature";

    static void Sign(Http::IDorroAPI& api, std::span<const std::uint8_t> data);
};

}  // namespace Solvane::GameLib
