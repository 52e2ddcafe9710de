#include "assets/loaders/LoaderPaths.h"

#include <filesystem>

#include "assets/contents/ResourceDownloadManager.h"
#include "foundation/data/Crypto.h"

namespace Brevant::Core::Manager {
namespace {

std::string scrambledFileName(const std::string& assetName) {
    return Brevant::Common::Utility::Crypto::Encrypto(assetName + ".dat");
}

}  // namespace

std::string LoaderPaths::DevicePath(const std::string& directory, const std::string& assetName) {
    std::filesystem::path folder = ResourceDownloadManager::LocalAssetPath();
    if (!directory.empty()) {
        folder /= directory;
    }
    return (folder / scrambledFileName(assetName)).string();
}

std::string LoaderPaths::DownloadName(const std::string& directory, const std::string& assetName) {
    return directory + "/" + scrambledFileName(assetName);
}

}  // namespace Brevant::Core::Manager
