/*
 * Each folder's listing is kept as a set of names, so only the first question about a folder
 * touches the disk and later ones are set look-ups.
 */
#include "assets/contents/FolderSnapshot.h"

#include <filesystem>
#include <system_error>

#include "assets/contents/AssetName.h"

namespace Brevant::Core::Manager {

bool FolderSnapshot::Holds(std::string_view assetName) {
    const Names& names = namesIn(AssetName::DirectoryPart(assetName));
    return names.find(AssetName::FilePart(assetName)) != names.end();
}

// A folder that cannot be read holds nothing.
const FolderSnapshot::Names& FolderSnapshot::namesIn(std::string_view folder) {
    if (auto found = folders.find(folder); found != folders.end()) {
        return found->second;
    }
    // The set is stored before the listing starts, so a folder that fails to open stays cached as
    // empty and is not tried again.
    Names& names = folders[std::string(folder)];
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::path(root) / folder, error), end;
         !error && it != end; it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

}  // namespace Brevant::Core::Manager
