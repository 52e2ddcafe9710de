#pragma once

#include <string>

namespace Brevant::Core::Manager {

// Where a typed loader's package lies: on the device below the local asset folder, and on the content
// network under the name the content list knows it by. Both use the scrambled file name.
class LoaderPaths {
public:
    // The local asset folder, the directory (when there is one) and the scrambled "<asset name>.dat",
    // joined the platform's way.
    static std::string DevicePath(const std::string& directory, const std::string& assetName);
    // "<directory>/<scrambled name>", always with a forward slash: the key of the content list.
    static std::string DownloadName(const std::string& directory, const std::string& assetName);
};

}  // namespace Brevant::Core::Manager
