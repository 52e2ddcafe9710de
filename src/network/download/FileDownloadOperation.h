#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "foundation/operations/BasicOperation.h"
#include "network/download/FileDownloadHandler.h"
#include "network/url/IRemoteUrl.h"

namespace Solvane::Http {

// Streams a remote address to a file. The bytes go to a temporary file beside the destination, which
// replaces the destination only when the whole answer has arrived; a failed, cancelled or dropped
// download deletes it, and an answer with an error status is a failure, never content. A missing
// destination folder is created. It has no network wait and never retries. A download that receives
// nothing for IConnectionConfig::GetRequestTimeout seconds (monotonic clock) fails with Timeout, so a
// stalled answer cannot hold one of the scheduler's few transfer slots for ever.
class FileDownloadOperation : public Common::BasicOperation<> {
public:
    using HeaderTable = std::map<std::string, std::string>;

    // Without a source the first step fails.
    FileDownloadOperation(std::shared_ptr<IRemoteUrl> srcUrl, std::string destPath,
                          std::optional<HeaderTable> headers);
    ~FileDownloadOperation() override;

    const std::string& DestPath() const { return destPath_; }
    const std::shared_ptr<Engine::WebRequest>& Request() const { return request_; }

protected:
    void update() override;
    bool cancel() override;
    // The size of the receive buffer: IConnectionConfig::GetDownloaderBufferSize.
    virtual std::size_t getDownloadBufferSize() const;

private:
    void start();
    void finish();
    void abandon();
    bool stalled();

    std::shared_ptr<IRemoteUrl> srcUrl_;
    std::string destPath_;
    std::filesystem::path temporaryPath_;
    std::optional<HeaderTable> headers_;
    bool started_ = false;
    double inactivityLimit_ = 0.0;
    double lastActivity_ = 0.0;
    std::uint64_t lastReceived_ = 0;
    std::shared_ptr<Engine::WebRequest> request_;
    std::shared_ptr<FileDownloadHandler> handler_;
};

}  // namespace Solvane::Http
