#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Http {

// Where a download puts its body instead of memory: the file, created or truncated at each start of
// the transfer (its folder made when missing), and the most bytes it may take (0: the setting
// "download.max_file_bytes"). A body over that stops the transfer as a failed one. The file is the
// caller's once the download has succeeded; it is left as the transfer left it when one fails.
struct DownloadTarget {
    std::string file;
    std::uint64_t maxBytes = 0;
};

}  // namespace Brevant::Http
