#include "foundation/data/BasicCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/data/CryptographicError.h"
#include "foundation/data/ICryptoConfig.h"
#include "foundation/locator/DefaultContainer.h"

namespace Solvane::Crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Wider keys would need Rijndael with wider blocks, which nothing of ours uses.
void checkKey(std::span<const std::uint8_t> key) {
    if (key.size() != BasicCrypto::kKeyLength) {
        throw std::invalid_argument("BasicCrypto needs a 16-byte key, got " + std::to_string(key.size()) +
                                    " bytes");
    }
}

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw CryptographicError("cannot create a cipher context");
    }
    return context;
}

int update(EVP_CIPHER_CTX* context, std::uint8_t* out, std::span<const std::uint8_t> in) {
    int written = 0;
    if (EVP_CipherUpdate(context, out, &written, in.data(), static_cast<int>(in.size())) != 1) {
        throw CryptographicError("cipher update failed");
    }
    return written;
}

std::string configuredKey() {
    return Common::DefaultContainer::Resolve<ICryptoConfig>()->CryptoKey();
}

}  // namespace

BasicCrypto::Bytes BasicCrypto::Encrypt(std::span<const std::uint8_t> cryptoKey,
                                        std::span<const std::uint8_t> data) {
    checkKey(cryptoKey);
    std::array<std::uint8_t, kKeyLength> iv{};
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        throw CryptographicError("no random bytes for the IV");
    }
    CipherContext context = newContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, cryptoKey.data(), iv.data()) != 1) {
        throw CryptographicError("cannot start the cipher");
    }
    // The library asks for a block of room beyond what each call writes.
    Bytes out(kKeyLength + kKeyLength * (data.size() / kKeyLength + 1) + kKeyLength);
    int written = update(context.get(), out.data(), iv);
    written += update(context.get(), out.data() + written, data);
    int last = 0;
    if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
        throw CryptographicError("cipher final block failed");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::span<const std::uint8_t> cryptoKey,
                                        std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return {};
    }
    checkKey(cryptoKey);
    if (data.size() < 2 * kKeyLength || data.size() % kKeyLength != 0) {
        throw CryptographicError("encrypted data of " + std::to_string(data.size()) +
                                 " bytes is not an IV block and whole cipher blocks");
    }
    const std::span<const std::uint8_t> iv = data.first(kKeyLength);
    const std::span<const std::uint8_t> body = data.subspan(kKeyLength);
    CipherContext context = newContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, cryptoKey.data(), iv.data()) != 1) {
        throw CryptographicError("cannot start the cipher");
    }
    Bytes out(body.size() + kKeyLength);
    int written = update(context.get(), out.data(), body);
    int last = 0;
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
        throw CryptographicError("bad padding: wrong key or damaged data");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

BasicCrypto::Bytes BasicCrypto::Encrypt(std::span<const std::uint8_t> data) {
    return Encrypt(configuredKey(), data);
}

BasicCrypto::Bytes BasicCrypto::Encrypt(std::string_view data) {
    return Encrypt(configuredKey(), bytesOf(data));
}

BasicCrypto::Bytes BasicCrypto::Encrypt(std::string_view cryptoKey, std::span<const std::uint8_t> data) {
    return Encrypt(bytesOf(cryptoKey), data);
}

BasicCrypto::Bytes BasicCrypto::Encrypt(std::string_view cryptoKey, std::string_view data) {
    return Encrypt(bytesOf(cryptoKey), bytesOf(data));
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::span<const std::uint8_t> data) {
    return Decrypt(configuredKey(), data);
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::string_view cryptoKey, std::span<const std::uint8_t> data) {
    return Decrypt(bytesOf(cryptoKey), data);
}

}  // namespace Solvane::Crypto
