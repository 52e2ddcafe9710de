#pragma once

#include <string>

namespace Brevant::Core::Manager {

// Keeps the device copy of the downloadable content. For now only its folder is known here.
class ResourceDownloadManager {
public:
    // The folder that holds downloaded content: the application's temporary-cache folder.
    static std::string LocalAssetPath();
};

}  // namespace Brevant::Core::Manager
