#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace Solvane::Http {

// Writes the chunks of a streaming download to a file as they arrive, and tells the progress over the
// announced length.
class FileDownloadHandler {
public:
    // Creates or truncates the file; throws std::system_error when it cannot. bufferLength is the size
    // of the receive buffer the chunks arrive in.
    FileDownloadHandler(const std::filesystem::path& file, std::size_t bufferLength);
    ~FileDownloadHandler();
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    // Answers whether to go on: false once a write failed, which stops the download. A chunk that fills
    // the whole buffer logs, once per session, that a bigger buffer would serve better.
    bool ReceiveData(std::span<const std::uint8_t> data);
    void ReceiveContentLength(std::uint64_t contentLength);
    // Flushes and closes the file; false when that or an earlier write failed. Later calls only answer.
    bool CompleteContent();
    // Bytes written over the announced length; 0 while the length is unknown.
    float GetProgress() const;

private:
    std::FILE* fs_ = nullptr;
    std::uint64_t offset_ = 0;
    std::uint64_t length_ = 0;
    std::size_t bufLen_;
    bool failed_ = false;
};

}  // namespace Solvane::Http
