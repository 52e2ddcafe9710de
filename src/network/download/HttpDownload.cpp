#include "network/download/HttpDownload.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/core/WholeNumber.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/download/IDownloadErrorHandler.h"
#include "network/http/GetConnection.h"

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
                                                CancelCallback onCancel) {
    connection->SetMaxAnswerBytes(maxFileBytes());
    std::shared_ptr<HttpDownload> job(new HttpDownload(std::move(connection), std::move(onSuccess),
                                                       std::move(onProgress), std::move(onCancel)));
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
                RequestCallback success = job->callbackSuccess;
                ActionExtension::SafeCall(success, request);
                job->Dispose();
            }
        },
        [weak, handler](const SolvaneHttpException& exception) {
            if (auto job = weak.lock()) {
                job->failed(exception, handler);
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
        std::shared_ptr<HttpDownload> job = add(std::move(connection), std::move(record.OnSuccess),
                                                std::move(record.OnProgress), std::move(record.OnCancel));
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
