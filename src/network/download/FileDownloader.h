#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/operations/IOperation.h"
#include "network/url/IUrl.h"

namespace Solvane::Http {

// Puts the content of an address into a file: a local source is copied (FileCopyOperation, on the
// default scheduler), a remote one downloaded (FileDownloadOperation, on the connection scheduler,
// where it counts against the limit of transfers at once).
class FileDownloader {
public:
    using HeaderTable = std::map<std::string, std::string>;

    FileDownloader(std::shared_ptr<IUrl> srcUrl, std::string destPath,
                   std::optional<HeaderTable> headers = std::nullopt);

    // Makes the operation, queues it and returns it. A remote source must be a RemoteUrl (or derive
    // from it); with any other kind the operation fails at its first step.
    std::shared_ptr<Common::IOperation<>> Start();

private:
    std::shared_ptr<IUrl> srcUrl_;
    std::string destPath_;
    std::optional<HeaderTable> headers_;
};

}  // namespace Solvane::Http
