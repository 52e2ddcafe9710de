#include "network/download/HttpDownload.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/core/WholeNumber.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/download/FileDownloadHandler.h"
#include "network/download/IDownloadErrorHandler.h"
#include "network/http/GetConnection.h"
#include "network/http/IConnectionConfig.h"

namespace Brevant::Http {
namespace {

using Extensions::ActionExtension;
using Solvane::Http::SolvaneHttpException;

// A download is a content file, far larger than any API answer may be, so it has a bound of its own.
constexpr std::uint64_t kDefaultMaxFileBytes = std::uint64_t{512} << 20;

std::uint64_t maxFileBytes() {
    return Engine::WholeNumber<std::uint64_t>(Engine::Settings::GetOr("download.max_file_bytes", ""))
        .value_or(kDefaultMaxFileBytes);
}

std::size_t downloaderBufferSize() {
    return static_cast<std::size_t>(
        Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IConnectionConfig>()->GetDownloaderBufferSize());
}

// Each start writes the file afresh. When the disk fails (the file cannot be made or written), the
// file is removed and `diskFailed` set, for the job to end as a write failure rather than one of the
// network.
Solvane::Http::Connection::ReceiveHandlerFactory writerOf(const DownloadTarget& target, std::size_t bufferSize,
                                                          std::shared_ptr<bool> diskFailed) {
    const std::uint64_t bound = target.maxBytes > 0 ? target.maxBytes : maxFileBytes();
    return [file = std::filesystem::path(target.file), bufferSize, bound,
            diskFailed = std::move(diskFailed)]() -> Engine::WebReceiveHandler {
        *diskFailed = false;
        std::shared_ptr<Solvane::Http::FileDownloadHandler> writer;
        try {
            if (file.has_parent_path()) {
                std::filesystem::create_directories(file.parent_path());
            }
            writer = std::make_shared<Solvane::Http::FileDownloadHandler>(file, bufferSize, bound);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[HttpDownload] ") + error.what());
            *diskFailed = true;
            return {.onData = [](std::span<const std::uint8_t>) { return false; }};
        }
        auto ended = [writer, file, diskFailed](bool whole) {
            if (!whole && writer->WriteFailed()) {
                *diskFailed = true;
                std::error_code ignored;
                std::filesystem::remove(file, ignored);
            }
            return whole;
        };
        return {
            .onData = [writer, ended](std::span<const std::uint8_t> data) { return ended(writer->ReceiveData(data)); },
            .onContentLength = [writer](std::uint64_t length) { writer->ReceiveContentLength(length); },
            .onVerify = [writer, ended]() -> std::optional<std::string> {
                if (ended(writer->CompleteContent())) {
                    return std::nullopt;
                }
                return "Cannot write the downloaded file";
            },
            .onComplete = [writer] { writer->CompleteContent(); },
        };
    };
}

bool retryMayFix(SolvaneHttpException::Reason reason) {
    return reason <= SolvaneHttpException::Reason::NetworkError;
}

struct DownloadJobs {
    std::vector<std::shared_ptr<HttpDownload>> jobs;
};

}  // namespace

std::vector<std::shared_ptr<HttpDownload>>& HttpDownload::jobList() {
    return Engine::Session::Current().Get<DownloadJobs>().jobs;
}

HttpDownload::HttpDownload(std::shared_ptr<Solvane::Http::Connection> connection, RequestCallback onSuccess,
                           RequestCallback onProgress, CancelCallback onCancel)
    : connection(std::move(connection)),
      callbackSuccess(std::move(onSuccess)),
      callbackProgress(std::move(onProgress)),
      callbackCancel(std::move(onCancel)) {}

std::shared_ptr<HttpDownload> HttpDownload::Request(std::string url, RequestCallback onSuccess,
                                                    RequestCallback onProgress, CancelCallback onCancel) {
    return add(Solvane::Http::GetConnection::Create(std::move(url)), std::move(onSuccess),
               std::move(onProgress), std::move(onCancel));
}

std::shared_ptr<HttpDownload> HttpDownload::Request(std::string url, DownloadTarget target,
                                                    RequestCallback onSuccess, RequestCallback onProgress,
                                                    CancelCallback onCancel) {
    return add(Solvane::Http::GetConnection::Create(std::move(url)), std::move(onSuccess),
               std::move(onProgress), std::move(onCancel), std::move(target));
}

std::shared_ptr<HttpDownload> HttpDownload::Request(std::string url, std::optional<Bytes> data,
                                                    HeaderTable header, RequestCallback onSuccess,
                                                    RequestCallback onProgress, CancelCallback onCancel) {
    Engine::WebRequest::SharedBytes body;
    if (data) {
        body = std::make_shared<const Bytes>(std::move(*data));
    }
    return add(Solvane::Http::PostConnection::Create(std::move(url), std::move(body), std::move(header)),
               std::move(onSuccess), std::move(onProgress), std::move(onCancel));
}

std::shared_ptr<HttpDownload> HttpDownload::add(std::shared_ptr<Solvane::Http::Connection> connection,
                                                RequestCallback onSuccess, RequestCallback onProgress,
                                                CancelCallback onCancel, std::optional<DownloadTarget> target) {
    auto diskFailed = std::make_shared<bool>(false);
    if (target) {
        const std::size_t bufferSize = downloaderBufferSize();
        connection->SetReceiveHandler(writerOf(*target, bufferSize, diskFailed), bufferSize);
    } else {
        connection->SetMaxAnswerBytes(maxFileBytes());
    }
    std::shared_ptr<HttpDownload> job(new HttpDownload(std::move(connection), std::move(onSuccess),
                                                       std::move(onProgress), std::move(onCancel)));
    job->target = std::move(target);
    job->diskFailed = std::move(diskFailed);
    job->relayTo(Solvane::Common::DefaultContainer::Resolve<IDownloadErrorHandler>());
    jobList().push_back(job);
    if (!hasError()) {
        job->start();
    }
    return job;
}

// The relays hold the job weakly: the list keeps it, and a connection must not keep a dropped job.
void HttpDownload::relayTo(const std::shared_ptr<IDownloadErrorHandler>& handler) {
    std::weak_ptr<HttpDownload> weak = weak_from_this();
    connection->SetEventHandlers(
        [weak](const WebRequest& request) {
            if (auto job = weak.lock()) {
                job->delivered(request);
            }
        },
        // No retry mends a disk that failed: the job ends, and the caller's check of the file it left
        // (none) reports the failed write.
        [weak, handler](const SolvaneHttpException& exception) {
            if (auto job = weak.lock()) {
                if (*job->diskFailed) {
                    job->delivered(job->connection->Www());
                } else {
                    job->failed(exception, handler);
                }
            }
        },
        [weak, handler] {
            if (auto job = weak.lock()) {
                handler->OnCancel();
                job->Dispose();
            }
        },
        [weak](const WebRequest& request) {
            if (auto job = weak.lock()) {
                RequestCallback progress = job->callbackProgress;
                ActionExtension::SafeCall(progress, request);
            }
        });
}

void HttpDownload::delivered(const WebRequest& request) {
    RequestCallback success = callbackSuccess;
    ActionExtension::SafeCall(success, request);
    Dispose();
}

// Only the first failure of a batch asks the player; the answer settles every failed job at once.
void HttpDownload::failed(const SolvaneHttpException& exception,
                          const std::shared_ptr<IDownloadErrorHandler>& handler) {
    bool batchAsked = hasError();
    status = Status::Error;
    if (batchAsked) {
        return;
    }
    if (retryMayFix(exception.ErrorReason)) {
        handler->OnNetworkError(exception, shared_from_this());
    } else {
        handler->OnNonRecoverableError(exception, shared_from_this());
    }
}

void HttpDownload::start() {
    status = Status::Connecting;
    connection->Start();
}

HttpDownload::RetryCache HttpDownload::retryRecord() const {
    RetryCache record{connection->Url(), callbackSuccess, callbackProgress, callbackCancel, retryCount + 1};
    record.Target = target;
    if (auto post = std::dynamic_pointer_cast<Solvane::Http::PostConnection>(connection)) {
        record.IsPost = true;
        record.PostData = post->PostData();
        record.Headers = post->Headers();
    }
    return record;
}

void HttpDownload::Retry() {
    std::vector<RetryCache> records;
    for (const std::shared_ptr<HttpDownload>& job : std::vector(jobList())) {
        if (job->isError()) {
            records.push_back(job->retryRecord());
            job->Dispose();
        }
    }
    for (RetryCache& record : records) {
        std::shared_ptr<Solvane::Http::Connection> connection =
            record.IsPost ? std::shared_ptr<Solvane::Http::Connection>(Solvane::Http::PostConnection::Create(
                                std::move(record.Url), std::move(record.PostData), std::move(record.Headers)))
                          : Solvane::Http::GetConnection::Create(std::move(record.Url));
        std::shared_ptr<HttpDownload> job =
            add(std::move(connection), std::move(record.OnSuccess), std::move(record.OnProgress),
                std::move(record.OnCancel), std::move(record.Target));
        job->retryCount = record.RetryCount;
    }
    for (const std::shared_ptr<HttpDownload>& job : std::vector(jobList())) {
        if (job->status == Status::Wait) {
            job->start();
        }
    }
}

void HttpDownload::Abandon() {
    for (const std::shared_ptr<HttpDownload>& job : std::vector(jobList())) {
        if (!job->IsConnecting()) {
            CancelCallback cancel = job->callbackCancel;
            ActionExtension::SafeCall(cancel);
            job->Dispose();
        }
    }
}

std::int32_t HttpDownload::ConnectCount() {
    return static_cast<std::int32_t>(std::count_if(jobList().begin(), jobList().end(),
                                                   [](const auto& job) { return job->IsConnecting(); }));
}

bool HttpDownload::hasError() {
    return std::any_of(jobList().begin(), jobList().end(), [](const auto& job) { return job->isError(); });
}

void HttpDownload::OnCancel() const {
    ActionExtension::SafeCall(callbackCancel);
}

void HttpDownload::Dispose() {
    callbackSuccess = nullptr;
    callbackProgress = nullptr;
    callbackCancel = nullptr;
    std::erase_if(jobList(), [this](const auto& job) { return job.get() == this; });
}

}  // namespace Brevant::Http
