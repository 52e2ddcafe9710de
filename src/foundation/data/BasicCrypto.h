#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Solvane::Crypto {

// AES-128-CBC with PKCS7 padding and a hidden IV block. Encryption draws a random IV, puts it in front
// of the data and encrypts both under that IV, so the first cipher block is the encryption of a zero
// block and the body carries no plain IV; decryption takes the first block as the IV of the rest. Text
// keys and text data are taken as their UTF-8 bytes; the one-argument forms use ICryptoConfig's
// CryptoKey. Keys must be 16 bytes (std::invalid_argument otherwise); undecryptable input throws
// CryptographicError. Safe on any thread.
class BasicCrypto {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kKeyLength = 16;
    static constexpr std::size_t kBlockLength = 16;

    // 16 + 16 * (floor(dataLength / 16) + 1): the IV block and the padded data.
    static constexpr std::size_t EncryptedLength(std::size_t dataLength) {
        return kBlockLength + kBlockLength * (dataLength / kBlockLength + 1);
    }

    static Bytes Encrypt(std::span<const std::uint8_t> data);
    static Bytes Encrypt(std::string_view data);
    static Bytes Encrypt(std::string_view cryptoKey, std::span<const std::uint8_t> data);
    static Bytes Encrypt(std::string_view cryptoKey, std::string_view data);
    // The core: |result| = EncryptedLength(|data|).
    static Bytes Encrypt(std::span<const std::uint8_t> cryptoKey, std::span<const std::uint8_t> data);
    // As Encrypt, in the buffer itself, for a body that was made where it is to be sent from: buffer
    // holds kBlockLength bytes of room for the IV block, then the data; it ends as the encrypted body.
    // With a capacity of EncryptedLength(data) it is not moved.
    static void EncryptInPlace(std::span<const std::uint8_t> cryptoKey, Bytes& buffer);
    static void EncryptInPlace(std::string_view cryptoKey, Bytes& buffer);

    static Bytes Decrypt(std::span<const std::uint8_t> data);
    static Bytes Decrypt(std::string_view cryptoKey, std::span<const std::uint8_t> data);
    // The core; empty data comes back empty.
    static Bytes Decrypt(std::span<const std::uint8_t> cryptoKey, std::span<const std::uint8_t> data);
};

}  // namespace Solvane::Crypto
