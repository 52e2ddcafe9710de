#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/data/KeyedHashAlgorithm.h"

namespace Solvane::Crypto {

// Keys and salt of the client's cryptography, resolved from the service locator at each use.
class ICryptoConfig {
public:
    virtual ~ICryptoConfig() = default;
    // The default key of BasicCrypto.
    virtual std::string CryptoKey() = 0;
    // Put in front of every text Hash hashes.
    virtual std::string HashSalt() = 0;
    // Its UTF-8 bytes key Hash.
    virtual std::string HashKey() = 0;
    virtual std::unique_ptr<KeyedHashAlgorithm> GetHashAlgorithm(std::span<const std::uint8_t> secretKey) = 0;
};

}  // namespace Solvane::Crypto
