#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Bytes from the system's cryptographic generator (OpenSSL's), for keys, IVs, nonces and codes that
// must not be guessed. Safe on any thread.
class SecureRandom {
public:
    // Throws std::runtime_error when the generator has none to give, so that no caller goes on with
    // bytes that are not random.
    static std::vector<uint8_t> Bytes(std::size_t count);
    // Fills the bytes; false when the generator has none to give, the bytes are then not to be used.
    static bool TryFill(std::span<uint8_t> bytes);
};

}  // namespace Engine
