/*
 * Builds a LocalUrl from a path under the streaming assets folder, given both as file path and as
 * URL.
 */
#include "network/StreamingAssetsUrl.h"

#include "network/PlatformFilePath.h"

namespace Solvane::Http {

StreamingAssetsUrl::StreamingAssetsUrl(const std::string& path)
    : LocalUrl(inFolder(path, PlatformFilePath::streamingAssetsPath(),
                        PlatformFilePath::streamingAssetsPathUrl())) {}

}  // namespace Solvane::Http
