/*
 * Puts the path in the persistent data folder first, so LocalUrl does not take it from the current
 * folder.
 */
#include "network/url/PersistentDataUrl.h"

#include "network/url/PlatformFilePath.h"

namespace Solvane::Http {

PersistentDataUrl::PersistentDataUrl(const std::string& path)
    : LocalUrl(inFolder(path, PlatformFilePath::persistentDataPath(),
                        PlatformFilePath::persistentDataPathUrl())) {}

}  // namespace Solvane::Http
