/*
 * Puts the path in the shipped-files folder first; LocalUrl then keeps the result as it is, even
 * when it holds "://".
 */
#include "network/url/StreamingAssetsUrl.h"

#include "network/url/PlatformFilePath.h"

namespace Solvane::Http {

StreamingAssetsUrl::StreamingAssetsUrl(const std::string& path)
    : LocalUrl(inFolder(path, PlatformFilePath::streamingAssetsPath(),
                        PlatformFilePath::streamingAssetsPathUrl())) {}

}  // namespace Solvane::Http
