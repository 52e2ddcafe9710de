#include "network/download/FileDownloadHandler.h"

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

FileDownloadHandler::FileDownloadHandler(const std::filesystem::path& file, std::size_t bufferLength)
    : fs_(std::fopen(file.c_str(), "wb")), bufLen_(bufferLength) {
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
    if (!fs_ || std::fwrite(data.data(), 1, data.size(), fs_) != data.size()) {
        failed_ = true;
        return false;
    }
    offset_ += data.size();
    return true;
}

void FileDownloadHandler::ReceiveContentLength(std::uint64_t contentLength) {
    length_ = contentLength;
}

bool FileDownloadHandler::CompleteContent() {
    if (fs_) {
        failed_ = std::fclose(fs_) != 0 || failed_;
        fs_ = nullptr;
    }
    return !failed_;
}

float FileDownloadHandler::GetProgress() const {
    return length_ == 0 ? 0.0f
                        : static_cast<float>(static_cast<double>(offset_) / static_cast<double>(length_));
}

}  // namespace Solvane::Http
