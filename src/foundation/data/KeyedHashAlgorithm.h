#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Solvane::Crypto {

// A keyed hash, made fresh for each use.
class KeyedHashAlgorithm {
public:
    virtual ~KeyedHashAlgorithm() = default;
    virtual std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data) = 0;
};

}  // namespace Solvane::Crypto
