#include "engine/core/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Engine {

bool SecureRandom::TryFill(std::span<uint8_t> bytes) {
    // RAND_bytes takes an int count; a larger request is filled a part at a time.
    while (!bytes.empty()) {
        const std::size_t part = std::min<std::size_t>(bytes.size(), INT_MAX);
        if (RAND_bytes(bytes.data(), static_cast<int>(part)) != 1) {
            return false;
        }
        bytes = bytes.subspan(part);
    }
    return true;
}

std::vector<uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    if (!TryFill(bytes)) {
        throw std::runtime_error("the system's cryptographic generator gave no random bytes");
    }
    return bytes;
}

}  // namespace Engine
