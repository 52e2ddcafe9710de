/*
 * Runs queued downloads through a chain: StartDownload starts the first jobs, and each delivered
 * body starts the next waiting one until none waits or works, when the queue is emptied and the
 * completion is called. Jobs are shared between the queue and the handlers of their transfers, so
 * a transfer can end after its job has left the queue. The byte counts are adjusted with each
 * report instead of being summed again.
 */
#include "assets/contents/DownloadManager.h"

#include <algorithm>

#include "assets/contents/IResourceDownloadHost.h"
#include "engine/core/AtomicFile.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;

// The fraction of a byte is cut off: half of 1001 gives 500.
std::uint64_t fractionOf(std::uint64_t size, float fraction) {
    return static_cast<std::uint64_t>(static_cast<float>(size) * fraction);
}

}  // namespace

void DownloadManager::Enqueue(std::string url, std::uint64_t size, OnDownload onDonwload,
                              OnProgress onProgress, std::function<void()> onCancel, std::string file) {
    auto entry = std::make_shared<QueuedJob>();
    entry->job.Url = std::move(url);
    entry->job.File = std::move(file);
    entry->job.FileSize.totalSize = size;
    // The job owns its task, so a strong pointer inside the task would keep the job alive in a
    // cycle.
    std::weak_ptr<QueuedJob> weak = entry;
    entry->job.Task =
        [this, weak, handlers = Handlers{std::move(onDonwload), std::move(onProgress), std::move(onCancel)}] {
            if (std::shared_ptr<QueuedJob> queued = weak.lock()) {
                run(queued, handlers);
            }
        };
    downloadQueue.push_back(std::move(entry));
}

void DownloadManager::StartDownload(std::int32_t parallel, std::function<void()> onComplete) {
    onCompleteCallback = std::move(onComplete);
    // The counts start over from what is queued now: two fresh jobs of 100 and 300 bytes give a
    // total of 400 with 0 done.
    downloadSizeCache = {};
    for (const std::shared_ptr<QueuedJob>& entry : downloadQueue) {
        downloadSizeCache.TotalSize += entry->job.FileSize.totalSize;
        downloadSizeCache.Size += entry->job.FileSize.downloadSize;
    }
    // Each call takes one waiting job, so surplus workers find none and leave while another job
    // works.
    for (std::int32_t i = 0; i < std::max<std::int32_t>(1, parallel); ++i) {
        startProcess();
    }
}

std::int32_t DownloadManager::QueueCount() const {
    return static_cast<std::int32_t>(
        std::count_if(downloadQueue.begin(), downloadQueue.end(), [](const auto& entry) {
            return entry->job.Status == Job::State::Wait || entry->job.Status == Job::State::Working;
        }));
}

void DownloadManager::startProcess() {
    for (const std::shared_ptr<QueuedJob>& entry : downloadQueue) {
        if (entry->job.Status == Job::State::Wait) {
            // The task is copied because a discard during the call clears the job's own task,
            // which would destroy the closure while it runs.
            std::function<void()> task = entry->job.Task;
            ActionExtension::SafeCall(task);
            return;
        }
    }
    const bool working = std::any_of(downloadQueue.begin(), downloadQueue.end(), [](const auto& entry) {
        return entry->job.Status == Job::State::Working;
    });
    // The job still working calls back here when its body arrives, so the last one to finish
    // completes the run.
    if (working) {
        return;
    }
    // The queue is emptied before the completion is told, so that a run the completion starts keeps
    // its jobs.
    std::function<void()> complete = std::move(onCompleteCallback);
    // This also clears the completion callback, which is why it was moved out beforehand.
    dispose();
    ActionExtension::SafeCall(complete);
}

// The transfer's handlers outlive a discard and keep their job; they reach the manager of the
// session that is current when they run.
void DownloadManager::run(const std::shared_ptr<QueuedJob>& entry, const Handlers& handlers) {
    // Set before the request, so that the next worker passes over this job.
    entry->job.Status = Job::State::Working;
    auto report = [entry, handlers](std::uint64_t done) {
        DownloadManager& self = Instance();
        self.setDone(*entry, done);
        ActionExtension::SafeCall(handlers.onProgress, self.downloadSizeCache.TotalSize,
                                  self.GetDownloadSize());
    };
    auto onBody = [entry, handlers, report](const Bytes& bytes) {
        // The expected size counts as done, whatever the length of the body.
        report(fractionOf(entry->job.FileSize.totalSize, 1.0f));
        // The job must have left Working before startProcess looks at the queue, or the last job
        // would hold back the completion. The caller's handler comes between the two, so it has
        // the last body before the run completes.
        entry->job.Status = Job::State::Complete;
        ActionExtension::SafeCall(handlers.onDownload, entry->job.Url, bytes);
        Instance().startProcess();
    };
    auto onFraction = [entry, report](float fraction) {
        report(fractionOf(entry->job.FileSize.totalSize, fraction));
    };
    // What a given-up transfer wrote into the file is of no use to anyone.
    auto onGivenUp = [entry, handlers] {
        entry->job.Status = Job::State::Cancel;
        if (!entry->job.File.empty()) {
            Engine::AtomicFile::Discard(entry->job.File);
        }
        ActionExtension::SafeCall(handlers.onCancel);
    };
    const std::shared_ptr<IResourceDownloadHost> host = IResourceDownloadHost::Bound();
    if (entry->job.File.empty()) {
        host->RequestDownloadByCdn(entry->job.Url, std::move(onBody), std::move(onFraction), std::move(onGivenUp),
                                   nullptr);
        return;
    }
    host->RequestDownloadToFileByCdn(
        entry->job.Url,
        Http::DownloadTarget{Engine::AtomicFile::TemporaryPath(entry->job.File).string(),
                             entry->job.FileSize.totalSize},
        std::move(onBody), std::move(onFraction), std::move(onGivenUp));
}

void DownloadManager::setDone(QueuedJob& entry, std::uint64_t bytes) {
    if (entry.queued) {
        // The job's former share is taken out before the new one goes in: with 400 done in all, a
        // job going from 100 to 250 gives 550. After a discard the sum no longer holds that share,
        // and the unsigned subtraction would wrap, hence the check.
        downloadSizeCache.Size = downloadSizeCache.Size - entry.job.FileSize.downloadSize + bytes;
    }
    entry.job.FileSize.downloadSize = bytes;
}

// Jobs under way live on through their handlers, marked as no longer queued so that their reports
// leave the sum alone. The total stays as it was until the next StartDownload.
void DownloadManager::dispose() {
    onCompleteCallback = nullptr;
    for (const std::shared_ptr<QueuedJob>& entry : downloadQueue) {
        entry->job.Task = nullptr;
        entry->queued = false;
    }
    downloadQueue.clear();
    downloadSizeCache.Size = 0;
}

}  // namespace Brevant::Core::Manager
