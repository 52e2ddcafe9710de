/*
 * Builds a LocalUrl from a path under the persistent data folder, given both as file path and as
 * URL.
 */
#include "network/PersistentDataUrl.h"

#include "network/PlatformFilePath.h"

namespace Solvane::Http {

PersistentDataUrl::PersistentDataUrl(const std::string& path)
    : LocalUrl(inFolder(path, PlatformFilePath::persistentDataPath(),
                        PlatformFilePath::persistentDataPathUrl())) {}

}  // namespace Solvane::Http
