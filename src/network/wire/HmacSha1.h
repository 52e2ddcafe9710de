#pragma once

#include "foundation/data/KeyedHashAlgorithm.h"

namespace Solvane::Crypto {

// The keyed hash OAuth 1.0a signs with.
class HmacSha1 : public KeyedHashAlgorithm {
public:
    explicit HmacSha1(std::span<const std::uint8_t> key) : key_(key.begin(), key.end()) {}

    // 20 bytes.
    std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data) override;

private:
    std::vector<std::uint8_t> key_;
};

}  // namespace Solvane::Crypto
