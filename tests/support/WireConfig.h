#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Settings.h"
#include "foundation/DefaultContainer.h"
#include "network/Hash.h"
#include "network/HmacSha256.h"
#include "network/ICryptoConfig.h"
#include "network/IMsgPackConfig.h"

namespace TestSupport {

// The keys of the wire format, from the settings file the local game server reads as well.
class SettingsCryptoConfig : public Solvane::Crypto::ICryptoConfig {
public:
    std::string CryptoKey() override {
        return Solvane::Crypto::Hash::HashString(Engine::Settings::Get("crypto.crypto_key_seed"), 16);
    }
    std::string HashSalt() override { return Engine::Settings::Get("crypto.hash_salt"); }
    std::string HashKey() override { return Engine::Settings::Get("crypto.hash_key"); }
    std::unique_ptr<Solvane::Crypto::KeyedHashAlgorithm> GetHashAlgorithm(
        std::span<const std::uint8_t> secretKey) override {
        return std::make_unique<Solvane::Crypto::HmacSha256>(secretKey);
    }
};

class SettingsMsgPackConfig : public Solvane::Http::IMsgPackConfig {
public:
    std::string GetCryptKey() const override { return Engine::Settings::Get("api.crypt_key"); }
    std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override {
        return {"Solvane", "Brevant"};
    }
};

// Binds both configurations and forgets what Hash cached from an earlier binding.
inline void BindWireConfig() {
    Solvane::Common::DefaultContainer::Bind<Solvane::Crypto::ICryptoConfig>(
        std::make_shared<SettingsCryptoConfig>());
    Solvane::Common::DefaultContainer::Bind<Solvane::Http::IMsgPackConfig>(
        std::make_shared<SettingsMsgPackConfig>());
    Solvane::Crypto::Hash::ResetCachesForTests();
}

}  // namespace TestSupport
