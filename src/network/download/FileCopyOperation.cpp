#include "network/download/FileCopyOperation.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/thread/ThreadPool.h"

namespace Solvane::Http {
namespace {

namespace fs = std::filesystem;

// Moves the finished copy into place unless the destination appeared meanwhile.
void moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throw fs::filesystem_error("cannot move the copy into place", from, to,
                                   std::error_code(errno, std::generic_category()));
    }
    // A file system without that kind of rename.
    if (fs::exists(to)) {
        throw fs::filesystem_error("destination exists", to, std::make_error_code(std::errc::file_exists));
    }
    fs::rename(from, to);
}

void copy(const fs::path& source, const fs::path& destination) {
    if (destination.has_parent_path() && !fs::exists(destination.parent_path())) {
        fs::create_directories(destination.parent_path());
    }
    if (fs::exists(destination)) {
        throw fs::filesystem_error("destination exists", destination,
                                   std::make_error_code(std::errc::file_exists));
    }
    const fs::path temporary = Engine::AtomicFile::TemporaryPath(destination);
    try {
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
        moveWithoutReplacing(temporary, destination);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

}  // namespace

// Written by the worker and read by the main thread's steps, so it is guarded.
struct FileCopyOperation::Outcome {
    std::mutex mutex;
    bool done = false;
    std::exception_ptr error;
};

FileCopyOperation::FileCopyOperation(std::string srcPath, std::string destPath)
    : srcPath_(std::move(srcPath)), destPath_(std::move(destPath)), outcome_(std::make_shared<Outcome>()) {}

void FileCopyOperation::update() {
    if (!started_) {
        started_ = true;
        bool queued = Engine::ThreadPool::Shared().Enqueue(
            [source = srcPath_, destination = destPath_, outcome = outcome_] {
                std::exception_ptr error;
                try {
                    copy(source, destination);
                } catch (...) {
                    error = std::current_exception();
                }
                std::lock_guard lock(outcome->mutex);
                outcome->done = true;
                outcome->error = error;
            });
        if (!queued) {
            throw std::runtime_error("the thread pool is shutting down");
        }
        return;
    }
    std::lock_guard lock(outcome_->mutex);
    if (!outcome_->done) {
        return;
    }
    if (outcome_->error) {
        SetError(outcome_->error);
    } else {
        resultStatus = Common::OperationResultStatus::Succeeded;
    }
}

}  // namespace Solvane::Http
