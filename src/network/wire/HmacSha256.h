/*
 * Declares the SHA-256 keyed hash, which copies its key at construction so the caller's buffer
 * need not outlive it.
 */
#pragma once

#include "foundation/data/KeyedHashAlgorithm.h"

namespace Solvane::Crypto {

class HmacSha256 : public KeyedHashAlgorithm {
public:
    explicit HmacSha256(std::span<const std::uint8_t> key) : key_(key.begin(), key.end()) {}

    // 32 bytes.
    std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data) override;

private:
    std::vector<std::uint8_t> key_;
};

}  // namespace Solvane::Crypto
