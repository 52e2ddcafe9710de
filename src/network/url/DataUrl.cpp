/*
 * Puts the path in the data folder before LocalUrl resolves and stores it.
 */
#include "network/url/DataUrl.h"

#include "network/url/PlatformFilePath.h"

namespace Solvane::Http {

DataUrl::DataUrl(const std::string& path)
    : LocalUrl(inFolder(path, PlatformFilePath::dataPath(), PlatformFilePath::dataPathUrl())) {}

}  // namespace Solvane::Http
