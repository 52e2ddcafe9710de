#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace Solvane::Http {

// Writes the chunks of a streaming download to a file as they arrive, and tells the progress over the
// announced length. A bound, when given, refuses a body larger than it: an announced length over it, or
// the first chunk that would pass it, stops the download, so a hostile answer cannot fill the disk.
class FileDownloadHandler {
public:
    // Creates or truncates the file; throws std::system_error when it cannot. bufferLength is the size
    // of the receive buffer the chunks arrive in; maxBytes 0 is no bound.
    FileDownloadHandler(const std::filesystem::path& file, std::size_t bufferLength, std::uint64_t maxBytes = 0);
    ~FileDownloadHandler();
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    // Answers whether to go on: false once a write failed or the bound was passed, which stops the
    // download. A chunk that fills
    // the whole buffer logs, once per session, that a bigger buffer would serve better.
    bool ReceiveData(std::span<const std::uint8_t> data);
    // An announced length over the bound fails the download before its first chunk.
    void ReceiveContentLength(std::uint64_t contentLength);
    // Flushes the file to the disk and closes it; false when that or an earlier write failed, or the body
    // passed the bound. Later calls only answer.
    bool CompleteContent();
    // Writing the file failed (the disk, not the answer: a body over the bound is no write failure).
    bool WriteFailed() const { return failed_; }
    // Bytes written over the announced length; 0 while the length is unknown.
    float GetProgress() const;

private:
    // Whether `more` bytes would take the body past the bound.
    bool overBound(std::size_t more) const;
    void refuse(std::uint64_t bytes);

    std::FILE* fs_ = nullptr;
    std::uint64_t offset_ = 0;
    std::uint64_t length_ = 0;
    std::size_t bufLen_;
    std::uint64_t maxBytes_;
    bool failed_ = false;
    bool refused_ = false;
};

}  // namespace Solvane::Http
