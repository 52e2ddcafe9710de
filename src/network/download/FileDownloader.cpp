#include "network/download/FileDownloader.h"

#include "foundation/operations/DefaultOperationScheduler.h"
#include "network/download/FileCopyOperation.h"
#include "network/download/FileDownloadOperation.h"
#include "network/http/ConnectionOperationScheduler.h"
#include "network/url/ILocalUrl.h"
#include "network/url/RemoteUrl.h"

namespace Solvane::Http {

FileDownloader::FileDownloader(std::shared_ptr<IUrl> srcUrl, std::string destPath,
                               std::optional<HeaderTable> headers)
    : srcUrl_(std::move(srcUrl)), destPath_(std::move(destPath)), headers_(std::move(headers)) {}

std::shared_ptr<Common::IOperation<>> FileDownloader::Start() {
    if (srcUrl_ && srcUrl_->IsLocalPath()) {
        auto local = std::dynamic_pointer_cast<ILocalUrl>(srcUrl_);
        auto operation =
            std::make_shared<FileCopyOperation>(local ? local->LocalPath() : std::string(), destPath_);
        Common::DefaultOperationScheduler::Enqueue(operation);
        return operation;
    }
    auto operation = std::make_shared<FileDownloadOperation>(std::dynamic_pointer_cast<RemoteUrl>(srcUrl_),
                                                             destPath_, headers_);
    ConnectionOperationScheduler::Enqueue(operation);
    return operation;
}

}  // namespace Solvane::Http
