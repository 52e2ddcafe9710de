#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/download/DownloadTarget.h"
#include "network/http/Connection.h"
#include "network/http/PostConnection.h"

namespace Brevant::Http {

class IDownloadErrorHandler;

// A plain download outside the API client: a GET, or a POST with a body and headers. All jobs share one
// list. The first failure of a batch goes to the download error handler, which asks the player; until
// the answer, further failures only mark their jobs and new jobs wait. Retry sends every failed job
// again and starts the waiting ones; Abandon cancels every job that is not running. A job's answer is
// bounded by the setting "download.max_file_bytes" (512 MiB when unset), not by the API answers' bound;
// a job with a target streams its body to the target's file, bounded by the target, and holds none of it.
// A target's file that the disk cannot take ends the job at once, as delivered without a file, never
// asking the player. Main thread only.
class HttpDownload : public std::enable_shared_from_this<HttpDownload> {
public:
    enum class Status : std::int32_t { Wait = 0, Connecting = 1, Error = 2 };

    using WebRequest = Solvane::Http::Connection::Request;
    using RequestCallback = std::function<void(const WebRequest&)>;
    using CancelCallback = std::function<void()>;
    using Bytes = Solvane::Http::PostConnection::Bytes;
    using HeaderTable = Solvane::Http::Connection::HeaderTable;

    // What a failed job leaves for its replacement. A POST keeps its body (the same bytes, not a copy)
    // and headers, so that the retried job sends the same request.
    struct RetryCache {
        std::string Url;
        RequestCallback OnSuccess;
        RequestCallback OnProgress;
        CancelCallback OnCancel;
        std::int32_t RetryCount = 0;
        bool IsPost = false;
        Engine::WebRequest::SharedBytes PostData;
        HeaderTable Headers;
        std::optional<DownloadTarget> Target;
    };

    // A GET job. It starts at once unless some job waits for the player's answer.
    static std::shared_ptr<HttpDownload> Request(std::string url, RequestCallback onSuccess,
                                                 RequestCallback onProgress, CancelCallback onCancel);
    // A GET job whose body goes to the target's file; onSuccess's request then holds no body.
    static std::shared_ptr<HttpDownload> Request(std::string url, DownloadTarget target, RequestCallback onSuccess,
                                                 RequestCallback onProgress, CancelCallback onCancel);
    // A POST job with the body (none: a single zero byte) and the headers.
    static std::shared_ptr<HttpDownload> Request(std::string url, std::optional<Bytes> data,
                                                 HeaderTable header, RequestCallback onSuccess,
                                                 RequestCallback onProgress, CancelCallback onCancel);

    // Replaces every failed job by a new one for the same request, then starts the waiting jobs.
    static void Retry();
    // Runs the cancel callback of every waiting or failed job and drops it; running jobs go on.
    static void Abandon();

    // The live jobs, in the order they were made.
    static const std::vector<std::shared_ptr<HttpDownload>>& JobList() { return jobList(); }
    static std::int32_t ConnectCount();
    static bool hasError();

    bool IsConnecting() const { return status == Status::Connecting; }
    bool isError() const { return status == Status::Error; }
    Status GetStatus() const { return status; }
    std::int32_t RetryCount() const { return retryCount; }
    const std::shared_ptr<Solvane::Http::Connection>& Connection() const { return connection; }

    void OnCancel() const;
    // Drops the callbacks and leaves the list; the connection is left alone.
    void Dispose();

private:
    HttpDownload(std::shared_ptr<Solvane::Http::Connection> connection, RequestCallback onSuccess,
                 RequestCallback onProgress, CancelCallback onCancel);

    static std::shared_ptr<HttpDownload> add(std::shared_ptr<Solvane::Http::Connection> connection,
                                             RequestCallback onSuccess, RequestCallback onProgress,
                                             CancelCallback onCancel,
                                             std::optional<DownloadTarget> target = std::nullopt);
    void relayTo(const std::shared_ptr<IDownloadErrorHandler>& handler);
    // Tells the caller the job has ended with the request, and leaves the list.
    void delivered(const WebRequest& request);
    void failed(const Solvane::Http::SolvaneHttpException& exception,
                const std::shared_ptr<IDownloadErrorHandler>& handler);
    void start();
    RetryCache retryRecord() const;

    static std::vector<std::shared_ptr<HttpDownload>>& jobList();

    std::shared_ptr<Solvane::Http::Connection> connection;
    RequestCallback callbackSuccess;
    RequestCallback callbackProgress;
    CancelCallback callbackCancel;
    std::optional<DownloadTarget> target;
    // Set by the target's writer when the disk failed at the latest start.
    std::shared_ptr<bool> diskFailed;
    std::int32_t retryCount = 0;
    Status status = Status::Wait;
};

}  // namespace Brevant::Http
