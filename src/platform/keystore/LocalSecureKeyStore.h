#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/keystore/ISecureKeyStore.h"

namespace Platform {

// The local stand-in of the key store. It is NOT hardware-backed: each key is a file of its own, readable
// and writable by the owner only, in a folder only the owner may enter ("keys" below the persistent
// folder). That keeps a key from other users of the machine, not from the owner's own programs. A key
// file of the wrong size is replaced by a new key (logged): whatever it protected can no longer be read.
class LocalSecureKeyStore : public ISecureKeyStore {
public:
    std::vector<std::uint8_t> GetOrCreateKey(const std::string& name, std::size_t length) override;

    // Where the key of that name is kept.
    static std::filesystem::path KeyPath(const std::string& name);
};

}  // namespace Platform
