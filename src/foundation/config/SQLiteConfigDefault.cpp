/*
 * Turns the hook's Base64 text into the plain cipher key by decoding and then decrypting it.
 */
#include "foundation/config/SQLiteConfigDefault.h"

#include "foundation/data/Base64.h"
#include "foundation/data/BasicCrypto.h"

namespace Solvane::SQLite {

std::string SQLiteConfigDefault::CryptoKey() {
    // The lock is held while getCryptoKey runs, so an override must not call CryptoKey.
    std::lock_guard lock(mutex_);
    if (!cryptoKey_) {
        const std::string hooked = getCryptoKey();
        if (hooked.empty()) {
            cryptoKey_.emplace();
        } else {
            const std::vector<std::uint8_t> plain = Crypto::BasicCrypto::Decrypt(Base64::Decode(hooked));
            cryptoKey_.emplace(plain.begin(), plain.end());
        }
    }
    return *cryptoKey_;
}

}  // namespace Solvane::SQLite
