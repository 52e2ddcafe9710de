#include "network/config/LoginCryptoConfig.h"

#include "engine/core/Settings.h"
#include "network/wire/Hash.h"
#include "network/wire/HmacSha256.h"

namespace Brevant::Core::Config {

std::string LoginCryptoConfig::CryptoKey() {
    std::lock_guard lock(mutex);
    if (!cryptoKey) {
        cryptoKey = Solvane::Crypto::Hash::HashString(Engine::Settings::Get("crypto.crypto_key_seed"), 16);
    }
    return *cryptoKey;
}

std::string LoginCryptoConfig::HashSalt() {
    return Engine::Settings::Get("crypto.hash_salt");
}

std::string LoginCryptoConfig::HashKey() {
    return Engine::Settings::Get("crypto.hash_key");
}

std::unique_ptr<Solvane::Crypto::KeyedHashAlgorithm> LoginCryptoConfig::GetHashAlgorithm(
    std::span<const std::uint8_t> secretKey) {
    return std::make_unique<Solvane::Crypto::HmacSha256>(secretKey);
}

}  // namespace Brevant::Core::Config
