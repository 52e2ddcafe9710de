#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "foundation/data/ICryptoConfig.h"

namespace Brevant::Core::Config {

// The keys of request signing: HMAC-SHA256, the hash key and salt (settings "crypto.hash_key",
// "crypto.hash_salt") and the crypto key, the keyed hash of the seed "crypto.crypto_key_seed" cut to
// 16 characters, worked out on first read and kept.
class LoginCryptoConfig : public Solvane::Crypto::ICryptoConfig {
public:
    std::string CryptoKey() override;
    std::string HashSalt() override;
    std::string HashKey() override;
    std::unique_ptr<Solvane::Crypto::KeyedHashAlgorithm> GetHashAlgorithm(
        std::span<const std::uint8_t> secretKey) override;

private:
    std::mutex mutex;  // the decoder threads read the key too
    std::optional<std::string> cryptoKey;
};

}  // namespace Brevant::Core::Config
