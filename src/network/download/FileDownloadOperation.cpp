#include "network/download/FileDownloadOperation.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/loop/Time.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/http/IConnectionConfig.h"
#include "network/http/SolvaneHttpException.h"

namespace Solvane::Http {

namespace fs = std::filesystem;

FileDownloadOperation::FileDownloadOperation(std::shared_ptr<IRemoteUrl> srcUrl, std::string destPath,
                                             std::optional<HeaderTable> headers)
    : srcUrl_(std::move(srcUrl)),
      destPath_(std::move(destPath)),
      temporaryPath_(Engine::AtomicFile::TemporaryPath(destPath_)),
      headers_(std::move(headers)) {}

FileDownloadOperation::~FileDownloadOperation() {
    abandon();
}

void FileDownloadOperation::update() {
    if (!started_) {
        started_ = true;
        start();
    }
    if (request_ && request_->IsDone()) {
        finish();
    } else if (request_ && stalled()) {
        auto request = request_;
        abandon();
        SetError(std::make_exception_ptr(
            SolvaneHttpException(SolvaneHttpException::Reason::Timeout, "Request timeout", *request)));
    }
}

bool FileDownloadOperation::stalled() {
    const double now = Engine::MonotonicClock::Now();
    if (request_->BytesReceived() != lastReceived_) {
        lastReceived_ = request_->BytesReceived();
        lastActivity_ = now;
    }
    return now - lastActivity_ >= inactivityLimit_;
}

bool FileDownloadOperation::cancel() {
    abandon();
    return true;
}

std::size_t FileDownloadOperation::getDownloadBufferSize() const {
    return static_cast<std::size_t>(
        Common::DefaultContainer::Resolve<IConnectionConfig>()->GetDownloaderBufferSize());
}

void FileDownloadOperation::start() {
    if (!srcUrl_) {
        throw std::invalid_argument("FileDownloadOperation has no remote source to download from");
    }
    const fs::path destination(destPath_);
    if (destination.has_parent_path()) {
        fs::create_directories(destination.parent_path());
    }
    const std::size_t bufferSize = getDownloadBufferSize();
    inactivityLimit_ = Common::DefaultContainer::Resolve<IConnectionConfig>()->GetRequestTimeout();
    lastActivity_ = Engine::MonotonicClock::Now();
    handler_ = std::make_shared<FileDownloadHandler>(temporaryPath_, bufferSize);
    request_ = Engine::WebRequest::Get(srcUrl_->AbsoluteUrl(), headers_.value_or(HeaderTable{}));
    request_->SetReceiveBufferSize(bufferSize);
    auto handler = handler_;
    request_->SetReceiveHandler({
        .onData = [handler](std::span<const std::uint8_t> data) { return handler->ReceiveData(data); },
        .onContentLength = [handler](std::uint64_t length) { handler->ReceiveContentLength(length); },
        .onVerify = [handler]() -> std::optional<std::string> {
            if (handler->CompleteContent()) {
                return std::nullopt;
            }
            return "Cannot write the downloaded file";
        },
        .onComplete = [handler] { handler->CompleteContent(); },
    });
    request_->Send();
}

void FileDownloadOperation::finish() {
    const auto request = std::move(request_);
    handler_.reset();
    if (const auto& failure = request->Error()) {
        abandon();
        SetError(std::make_exception_ptr(
            SolvaneHttpException(SolvaneHttpException::Reason::Unknown, *failure, *request)));
        return;
    }
    std::error_code error;
    fs::rename(temporaryPath_, destPath_, error);
    if (error) {
        abandon();
        SetError(std::make_exception_ptr(fs::filesystem_error("cannot move the download into place",
                                                              temporaryPath_, fs::path(destPath_), error)));
        return;
    }
    resultStatus = Common::OperationResultStatus::Succeeded;
}

void FileDownloadOperation::abandon() {
    if (request_) {
        request_->Dispose();
        request_.reset();
    }
    handler_.reset();
    if (started_) {
        std::error_code ignored;
        fs::remove(temporaryPath_, ignored);
    }
}

}  // namespace Solvane::Http
