#pragma once

#include <string>

namespace Solvane::Http {

// The app's four platform folders and their address forms, read from the engine when first used. The
// address form of a folder is the folder itself when it already holds "://" (files shipped inside an
// app package), otherwise "file://" and the folder.
class PlatformFilePath {
public:
    static void Initialize();

    static const std::string& dataPath();
    static const std::string& dataPathUrl();
    static const std::string& persistentDataPath();
    static const std::string& persistentDataPathUrl();
    static const std::string& streamingAssetsPath();
    static const std::string& streamingAssetsPathUrl();
    static const std::string& temporaryCachePath();
    static const std::string& temporaryCachePathUrl();
};

}  // namespace Solvane::Http
