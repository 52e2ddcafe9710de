#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/contents/ProgressSize.h"
#include "foundation/locator/SolvaneSingleton.h"
#include "network/download/HttpDownload.h"

namespace Brevant::Core::Manager {

// One queue of content downloads run by a fixed number of chained workers: a worker whose job ends
// starts the next waiting one. Progress is counted in bytes over the whole run, and the run completes
// once, when no job waits or runs. The asset list runs it with 3 workers, the sound banks with 2, never
// both at once. Main thread only.
class DownloadManager : public Solvane::Common::SolvaneSingleton<DownloadManager> {
public:
    using Bytes = Http::HttpDownload::Bytes;
    using OnDownload = std::function<void(const std::string& url, const Bytes& bytes)>;
    // The run's total and done bytes.
    using OnProgress = std::function<void(std::uint64_t total, std::uint64_t done)>;

    struct DownloadSizeCache {
        std::uint64_t TotalSize = 0;
        std::uint64_t Size = 0;
    };

    class Job {
    public:
        enum class State : std::int32_t { Wait = 0, Working = 1, Complete = 2, Cancel = 3 };

        std::string Url;
        // Empty: the body comes to onDonwload in memory. Otherwise it streams to the temporary file of
        // this path (Engine::AtomicFile::TemporaryPath), bounded by the expected size (or, for a size
        // of 0, by the setting "download.max_file_bytes"), and onDonwload is handed no bytes: the caller
        // checks the file and moves it into place.
        std::string File;
        ProgressSize FileSize;
        State Status = State::Wait;
        // Starts the transfer; none once the queue is discarded.
        std::function<void()> Task;
    };

    // Appends a job in Wait, for the file when one is given (Job::File); nothing starts yet.
    void Enqueue(std::string url, std::uint64_t size, OnDownload onDonwload, OnProgress onProgress,
                 std::function<void()> onCancel, std::string file = {});
    // Starts a run over the queued jobs with max(1, parallel) workers. The run's total is fixed here.
    void StartDownload(std::int32_t parallel = 1, std::function<void()> onComplete = {});
    // Jobs waiting or running.
    std::int32_t QueueCount() const;
    // The done bytes of the queued jobs.
    std::uint64_t GetDownloadSize() const { return downloadSizeCache.Size; }
    // Empties the queue and drops the completion: the run never completes. Transfers under way go on,
    // and their handlers still report to their callers.
    void Discard() { dispose(); }

    const std::function<void()>& onCompleteDL() const { return onCompleteCallback; }
    void SetOnCompleteDL(std::function<void()> onComplete) { onCompleteCallback = std::move(onComplete); }

private:
    friend class Solvane::Common::SolvaneSingleton<DownloadManager>;
    DownloadManager() = default;

    struct Handlers {
        OnDownload onDownload;
        OnProgress onProgress;
        std::function<void()> onCancel;
    };
    // A job as the manager keeps it: whether it still counts towards the run's done bytes.
    struct QueuedJob {
        Job job;
        bool queued = true;
    };

    void startProcess();
    void run(const std::shared_ptr<QueuedJob>& entry, const Handlers& handlers);
    void setDone(QueuedJob& entry, std::uint64_t bytes);
    void dispose();

    std::vector<std::shared_ptr<QueuedJob>> downloadQueue;
    std::function<void()> onCompleteCallback;
    // Size is kept equal to the sum of the queued jobs' done bytes as they change, so a report costs
    // the same however long the queue.
    DownloadSizeCache downloadSizeCache;
};

}  // namespace Brevant::Core::Manager
