#include "network/download/FileDownloadHandler.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "foundation/text/CompositeFormat.h"

namespace Solvane::Http {
namespace {

struct BufferWarning {
    std::atomic<bool> given{false};
};

std::atomic<bool>& warned() {
    return Engine::Session::Current().Get<BufferWarning>().given;
}

}  // namespace

FileDownloadHandler::FileDownloadHandler(const std::filesystem::path& file, std::size_t bufferLength,
                                         std::uint64_t maxBytes)
    : fs_(std::fopen(file.c_str(), "wb")), bufLen_(bufferLength), maxBytes_(maxBytes) {
    if (!fs_) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
    }
}

FileDownloadHandler::~FileDownloadHandler() {
    CompleteContent();
}

bool FileDownloadHandler::ReceiveData(std::span<const std::uint8_t> data) {
    if (data.size() >= bufLen_ && !warned().exchange(true)) {
        Engine::Log::Warning(
            CompositeFormat::Format("[FileDownloadOperation] buffer is full. Consider to increase "
                                    "IConnectionConfig.GetDownloaderBufferSize({0})",
                                    bufLen_));
    }
    if (!refused_ && overBound(data.size())) {
        refuse(offset_ + data.size());
    }
    if (refused_ || failed_) {
        return false;
    }
    if (!fs_ || std::fwrite(data.data(), 1, data.size(), fs_) != data.size()) {
        failed_ = true;
        return false;
    }
    offset_ += data.size();
    return true;
}

void FileDownloadHandler::ReceiveContentLength(std::uint64_t contentLength) {
    length_ = contentLength;
    if (maxBytes_ > 0 && contentLength > maxBytes_ && !refused_) {
        refuse(contentLength);
    }
}

bool FileDownloadHandler::overBound(std::size_t more) const {
    return maxBytes_ > 0 && more > maxBytes_ - std::min(offset_, maxBytes_);
}

void FileDownloadHandler::refuse(std::uint64_t bytes) {
    refused_ = true;
    Engine::Log::Warning(CompositeFormat::Format("[FileDownloadOperation] {0} bytes or more came where at most {1} may",
                                                 bytes, maxBytes_));
}

// The file is moved into place once complete, and a rename that a power loss could make land before the
// bytes would leave an empty or short file under the right name.
bool FileDownloadHandler::CompleteContent() {
    if (fs_) {
        const bool flushed = std::fflush(fs_) == 0 && ::fsync(::fileno(fs_)) == 0;
        failed_ = std::fclose(fs_) != 0 || !flushed || failed_;
        fs_ = nullptr;
    }
    return !failed_ && !refused_;
}

float FileDownloadHandler::GetProgress() const {
    return length_ == 0 ? 0.0f
                        : static_cast<float>(static_cast<double>(offset_) / static_cast<double>(length_));
}

}  // namespace Solvane::Http
