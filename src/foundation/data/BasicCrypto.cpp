/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP interface. The public overloads turn
 * text and the configured key into byte views and meet in one core per direction: encryptInto
 * behind Encrypt and EncryptInPlace, and the span form of Decrypt. Each operation has its own
 * context, while the cipher object is fetched once and shared. A context goes through start,
 * update and final in that order, and the byte counts returned set where the next step writes.
 */
#include "foundation/data/BasicCrypto.h"

#include <openssl/evp.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/SecureRandom.h"
#include "foundation/data/CryptographicError.h"
#include "foundation/data/ICryptoConfig.h"
#include "foundation/locator/DefaultContainer.h"

namespace Solvane::Crypto {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A view, not a copy: the text must outlive every use of the result.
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

using FetchedCipher = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// Fetched once: the cipher that EVP_aes_128_cbc() names is looked up by name again at every start,
// which costs more than encrypting a small body.
const EVP_CIPHER* aes128Cbc() {
    // Initialisation of a local static runs once even when threads race. A failed fetch is kept as
    // null, so every later call throws as well.
    static const FetchedCipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    if (!cipher) {
        throw CryptographicError("AES-128-CBC is not available");
    }
    return cipher.get();
}

// iv must point to kBlockLength readable bytes. Padding stays at OpenSSL's default, on, and both
// final calls depend on it.
CipherContext newContext(bool encrypt, std::span<const std::uint8_t> key, const std::uint8_t* iv) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) {
        throw CryptographicError("cannot create a cipher context");
    }
    if (EVP_CipherInit_ex2(context.get(), aes128Cbc(), key.data(), iv, encrypt ? 1 : 0, nullptr) != 1) {
        throw CryptographicError("cannot start the cipher");
    }
    return context;
}

int update(EVP_CIPHER_CTX* context, std::uint8_t* out, std::span<const std::uint8_t> in) {
    // The library counts in int; a longer input would be cut short without a word.
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw CryptographicError("cannot encrypt or decrypt 2 GiB or more at once");
    }
    int written = 0;
    if (EVP_CipherUpdate(context, out, &written, in.data(), static_cast<int>(in.size())) != 1) {
        throw CryptographicError("cipher update failed");
    }
    return written;
}

// Asks the locator on every call and keeps no copy of the key here.
std::string configuredKey() {
    return Common::DefaultContainer::Resolve<ICryptoConfig>()->CryptoKey();
}

// A random IV block, then data, encrypted under that IV into out, which has room for
// EncryptedLength(|data|) bytes. data may lie at out + kBlockLength: each block is read before it is
// written over.
void encryptInto(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data, std::uint8_t* out) {
    checkKey(key);
    std::array<std::uint8_t, BasicCrypto::kBlockLength> iv{};
    if (!Engine::SecureRandom::TryFill(iv)) {
        throw CryptographicError("no random bytes for the IV");
    }
    CipherContext context = newContext(true, key, iv.data());
    // The IV is one whole block, so its 16 cipher bytes come out at once. The data's output then
    // starts exactly at out + kBlockLength, where EncryptInPlace has its input; OpenSSL allows
    // encrypting a buffer onto itself but not a partial overlap.
    int written = update(context.get(), out, iv);
    written += update(context.get(), out + written, data);
    int last = 0;
    // The final call writes the padded block: 20 bytes of data leave 4 waiting, which become 16,
    // making 16 + 16 + 16 = 48 in all.
    if (EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1) {
        throw CryptographicError("cipher final block failed");
    }
}

}  // namespace

BasicCrypto::Bytes BasicCrypto::Encrypt(std::span<const std::uint8_t> cryptoKey,
                                        std::span<const std::uint8_t> data) {
    Bytes out(EncryptedLength(data.size()));
    encryptInto(cryptoKey, data, out.data());
    return out;
}

void BasicCrypto::EncryptInPlace(std::span<const std::uint8_t> cryptoKey, Bytes& buffer) {
    if (buffer.size() < kBlockLength) {
        throw std::invalid_argument("BasicCrypto::EncryptInPlace needs the room for the IV block in front");
    }
    const std::size_t dataLength = buffer.size() - kBlockLength;
    // Resizing may move the buffer, so the span over the data is taken afterwards. A buffer of 36
    // bytes holds 20 of data and grows to 48.
    buffer.resize(EncryptedLength(dataLength));
    encryptInto(cryptoKey, std::span(buffer).subspan(kBlockLength, dataLength), buffer.data());
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::span<const std::uint8_t> cryptoKey,
                                        std::span<const std::uint8_t> data) {
    // Empty input returns before the key is checked, so a key of the wrong length does not throw
    // here.
    if (data.empty()) {
        return {};
    }
    checkKey(cryptoKey);
    // Padding adds at least one byte, so even empty data encrypts to two blocks, and 32 bytes is
    // the smallest valid input.
    if (data.size() < 2 * kBlockLength || data.size() % kBlockLength != 0) {
        throw CryptographicError("encrypted data of " + std::to_string(data.size()) +
                                 " bytes is not an IV block and whole cipher blocks");
    }
    const std::span<const std::uint8_t> body = data.subspan(kBlockLength);
    CipherContext context = newContext(false, cryptoKey, data.data());
    // The library keeps the last block back until the final call; a block of room covers either split.
    Bytes out(body.size() + kBlockLength);
    int written = update(context.get(), out.data(), body);
    int last = 0;
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &last) != 1) {
        throw CryptographicError("bad padding: wrong key or damaged data");
    }
    // Cuts off the spare room and the padding: a 48-byte input with 20 bytes of data gives 16 from
    // the update and 4 from the final call.
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

BasicCrypto::Bytes BasicCrypto::Encrypt(std::span<const std::uint8_t> data) {
    // The temporary key string lives until the whole call expression ends, so the view made of it
    // stays valid throughout.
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

void BasicCrypto::EncryptInPlace(std::string_view cryptoKey, Bytes& buffer) {
    EncryptInPlace(bytesOf(cryptoKey), buffer);
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::span<const std::uint8_t> data) {
    return Decrypt(configuredKey(), data);
}

BasicCrypto::Bytes BasicCrypto::Decrypt(std::string_view cryptoKey, std::span<const std::uint8_t> data) {
    return Decrypt(bytesOf(cryptoKey), data);
}

}  // namespace Solvane::Crypto
