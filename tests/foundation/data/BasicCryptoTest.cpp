/*
 * Pins the byte layout of the AES-128 encryption: one leading block for the IV, then the padded
 * data, chained block to block. Encrypt and Decrypt are checked against each other, and the first
 * block against OpenSSL called directly. EncryptInPlace must give the same bytes as Encrypt inside
 * the caller's own buffer. The error tests separate a key of the wrong length, which is an invalid
 * argument, from data that cannot be decrypted, which is a CryptographicError.
 */
#include "foundation/data/BasicCrypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/data/CryptographicError.h"
#include "support/WireConfig.h"

namespace {

using Solvane::Crypto::BasicCrypto;
using Solvane::Crypto::CryptographicError;
using Bytes = std::vector<std::uint8_t>;

const std::string kKey = "0123456789abcdef";

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The one block AES-128 makes of sixteen zero bytes under kKey, by the library directly.
Bytes zeroBlockUnderKey() {
    std::array<std::uint8_t, 16> zero{};
    // OpenSSL may write up to a block more than it is given, so the buffer has room for two and is
    // cut to 16 bytes at the end.
    Bytes out(32);
    int written = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // ECB chains nothing, so the result is the bare cipher of the one block.
    EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKey.data()), nullptr);
    EVP_CIPHER_CTX_set_padding(context, 0);
    // A whole block comes out of the update itself, so no final call is needed.
    EVP_EncryptUpdate(context, out.data(), &written, zero.data(), 16);
    EVP_CIPHER_CTX_free(context);
    out.resize(16);
    return out;
}

TEST(BasicCryptoTest, EncryptedLengthIsTheIvBlockAndThePaddedData) {
    struct Case {
        std::size_t plain;
        std::size_t encrypted;
    } cases[] = {{0, 32}, {1, 32}, {15, 32}, {16, 48}, {17, 48}, {1000, 1024}};
    // The length is 16 + (n / 16 + 1) * 16. Padding is added even to whole blocks: 15 bytes give
    // 16 + 16 = 32, but 16 bytes give 16 + 32 = 48, and 1000 give 16 + 1008 = 1024.
    for (const Case& c : cases) {
        const Bytes data(c.plain, 0x5a);
        const Bytes encrypted = BasicCrypto::Encrypt(kKey, data);
        EXPECT_EQ(encrypted.size(), c.encrypted) << c.plain;
        EXPECT_EQ(BasicCrypto::Decrypt(kKey, encrypted), data) << c.plain;
    }
}

TEST(BasicCryptoTest, TheIvIsHiddenInTheFirstBlock) {
    // The IV is both the chaining start and the first plain block, so the exclusive-or of the two
    // is zero whatever was drawn. The next block is chained to that constant result, and so on to
    // the end. Both texts are 16 bytes long, so they differ from the second block on.
    const Bytes first = BasicCrypto::Encrypt(kKey, bytesOf("same data, twice"));
    const Bytes second = BasicCrypto::Encrypt(kKey, bytesOf("same data, twice"));
    const Bytes other = BasicCrypto::Encrypt(kKey, bytesOf("other data......"));
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 16), zeroBlockUnderKey())
        << "the IV chained with itself is a zero block";
    EXPECT_EQ(first, second) << "nothing after the first block depends on the random IV";
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 16), Bytes(other.begin(), other.begin() + 16));
    EXPECT_NE(Bytes(first.begin() + 16, first.end()), Bytes(other.begin() + 16, other.end()));
}

// A request body is packed behind a block of room and encrypted where it lies.
TEST(BasicCryptoTest, InPlaceEncryptionIsTheSameBodyWithoutAMove) {
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u, 70000u}) {
        Bytes data(length);
        for (std::size_t i = 0; i < length; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 7);
        }
        Bytes buffer;
        // The full final length is reserved up front, because growing for the padding would
        // otherwise move the data. The first block is left free for the IV and the body starts at
        // byte 16.
        buffer.reserve(BasicCrypto::EncryptedLength(length));
        buffer.resize(BasicCrypto::kBlockLength);
        buffer.insert(buffer.end(), data.begin(), data.end());
        const std::uint8_t* storage = buffer.data();

        BasicCrypto::EncryptInPlace(kKey, buffer);
        EXPECT_EQ(buffer.data(), storage) << length;
        EXPECT_EQ(buffer.size(), BasicCrypto::EncryptedLength(length)) << length;
        EXPECT_EQ(buffer, BasicCrypto::Encrypt(kKey, data)) << length << ": the IV block hides the random IV";
        EXPECT_EQ(BasicCrypto::Decrypt(kKey, buffer), data) << length;
    }
    // One byte short of the leading block, so there is no place for the IV.
    Bytes noRoom(BasicCrypto::kBlockLength - 1);
    EXPECT_THROW(BasicCrypto::EncryptInPlace(kKey, noRoom), std::invalid_argument);
}

TEST(BasicCryptoTest, UndecryptableInputIsAnErrorNeverACrash) {
    const Bytes good = BasicCrypto::Encrypt(kKey, bytesOf("a payload that spans two blocks"));
    Bytes badPadding = good;
    // Changing one byte of the last cipher block scrambles that whole block when it is decrypted,
    // and with it the padding. The cipher text is the same in each run, so the outcome is too.
    badPadding.back() ^= 0x01;
    struct Case {
        const char* what;
        Bytes data;
        std::string key;
    } cases[] = {
        {"shorter than a key", Bytes(15, 1), kKey},
        {"the IV block alone", Bytes(good.begin(), good.begin() + 16), kKey},
        {"not whole blocks", Bytes(good.begin(), good.end() - 1), kKey},
        {"bad padding", badPadding, kKey},
        {"wrong key", good, "fedcba9876543210"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(BasicCrypto::Decrypt(c.key, c.data), CryptographicError) << c.what;
    }
    // Empty input is the exception: it is returned as it is, while 16 bytes alone are refused
    // because even empty data encrypts to 32.
    EXPECT_EQ(BasicCrypto::Decrypt(kKey, Bytes{}), Bytes{});
}

TEST(BasicCryptoTest, OnlySixteenByteKeys) {
    // 24 and 32 bytes are valid AES key lengths but are refused here as well. Decrypt looks at the
    // data first, so with empty data even a wrong key passes.
    for (const std::string& key :
         {std::string(), std::string(15, 'k'), std::string(24, 'k'), std::string(32, 'k')}) {
        EXPECT_THROW(BasicCrypto::Encrypt(key, bytesOf("x")), std::invalid_argument) << key.size();
        EXPECT_THROW(BasicCrypto::Decrypt(key, Bytes(32, 0)), std::invalid_argument) << key.size();
        EXPECT_EQ(BasicCrypto::Decrypt(key, Bytes{}), Bytes{}) << "nothing to decrypt comes back as it is";
    }
}

TEST(BasicCryptoTest, OneArgumentFormsUseTheConfiguredKey) {
    // The configuration must be bound first, as the forms without a key take theirs from it.
    TestSupport::BindWireConfig();
    const Bytes encrypted = BasicCrypto::Encrypt(std::string("text data"));
    EXPECT_EQ(BasicCrypto::Decrypt(encrypted), bytesOf("text data"));
    const std::string configured = Brevant::Core::Config::LoginCryptoConfig().CryptoKey();
    // Decrypting with the key passed explicitly shows that the short forms use this key and not
    // merely the same one as each other.
    EXPECT_EQ(BasicCrypto::Decrypt(configured, encrypted), bytesOf("text data"));
}

}  // namespace
