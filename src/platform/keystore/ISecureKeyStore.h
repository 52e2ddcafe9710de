#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// The device's storage for the keys that protect secrets the game keeps (on a phone, the system's key
// store).
class ISecureKeyStore {
public:
    virtual ~ISecureKeyStore() = default;
    // The key kept under name, made of length random bytes at first use. A name is letters, digits,
    // "_", "-" and "."; any other is std::invalid_argument. Throws std::runtime_error when no key can be
    // kept.
    virtual std::vector<std::uint8_t> GetOrCreateKey(const std::string& name, std::size_t length) = 0;
};

}  // namespace Platform
