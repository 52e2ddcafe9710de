#pragma once

#include <cstdint>
#include <string>

#include "assets/contents/AssetVersion.h"

namespace Brevant::Core::Manager {

// One downloadable file of a server list: where its copy lies on the device, its hashes and its
// listed size. Base of the asset package and sound bank records.
class AssetData {
public:
    AssetData(std::string localFilePath, std::string serverHash, std::uint64_t size);
    virtual ~AssetData() = default;

    AssetVersion version;
    std::string LocalFilePath;
    std::uint64_t FileSize;

    // Deletes the device's copy, when there is one, and forgets its hash. Throws
    // std::filesystem::filesystem_error when the file is there and cannot be deleted.
    virtual void Delete();
    virtual bool IsExist() const;

    const std::string& LocalHash() const { return version.LocalHash; }
    void SetLocalHash(std::string hash) { version.LocalHash = std::move(hash); }
    // The copy on the device is missing or not the listed one.
    bool IsDownload() const { return version.IsDiff() || !IsExist(); }
    void Sync() { version.SyncVersion(); }
};

}  // namespace Brevant::Core::Manager
