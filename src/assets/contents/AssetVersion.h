#pragma once

#include <string>
#include <utility>

namespace Brevant::Core::Manager {

// The two hashes of one downloadable file: of the copy on the device and of the server's list. They
// are opaque version texts, compared as text only.
class AssetVersion {
public:
    explicit AssetVersion(std::string serverHash) : ServerHash(std::move(serverHash)) {}

    // The empty text when the device has no copy.
    std::string LocalHash;
    std::string ServerHash;

    bool IsDiff() const { return LocalHash != ServerHash; }
    // The device's copy is now the server's.
    void SyncVersion() { LocalHash = ServerHash; }
    // The device has no copy any more.
    void Clean() { LocalHash.clear(); }
};

}  // namespace Brevant::Core::Manager
