/*
 * Ties a downloadable file's version record to its copy on disk.
 */
#include "assets/contents/AssetData.h"

#include <filesystem>
#include <system_error>

namespace Brevant::Core::Manager {

AssetData::AssetData(std::string localFilePath, std::string serverHash, std::uint64_t size)
    : version(std::move(serverHash)), LocalFilePath(std::move(localFilePath)), FileSize(size) {}

// The file goes first, so a removal that throws leaves the hash untouched.
void AssetData::Delete() {
    std::filesystem::remove(LocalFilePath);
    version.Clean();
}

// With the error code, a failed check answers false instead of throwing.
bool AssetData::IsExist() const {
    std::error_code error;
    return std::filesystem::exists(LocalFilePath, error);
}

}  // namespace Brevant::Core::Manager
