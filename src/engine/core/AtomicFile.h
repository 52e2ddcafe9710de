#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Replaces a file so that a crash or power loss at any moment leaves either the old file or the new
// one, complete, and never a mix: the bytes go to a temporary file beside it, are flushed to the disk,
// and the temporary file is then renamed over the target. A leftover temporary file is the trace of an
// interrupted write and must never be read as the file itself.
class AtomicFile {
public:
    // Creates missing parent folders. Throws std::system_error naming the step that failed; the target
    // is then untouched and the temporary file removed.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    // As Write, with nothing flushed to the disk: a failed write still leaves the old file as it was,
    // but a power loss soon after may leave the new one empty or cut short. For a file whose loss the
    // program recovers from by making it again, where a flush would cost more than the file is worth.
    static void WriteUnflushed(const std::filesystem::path& path, std::string_view bytes);
    // Write in two halves, for a caller that has more to do once the new bytes are safe on the disk
    // and before they replace the file (a key that must be stored first). Stage writes and flushes the
    // temporary file, creating missing parent folders; Commit moves it over the target; Discard drops
    // a staged file that is not to be committed. Stage and Commit throw std::system_error naming the
    // step that failed, and leave no temporary file behind.
    static void Stage(const std::filesystem::path& path, std::string_view bytes);
    static void Commit(const std::filesystem::path& path);
    static void Discard(const std::filesystem::path& path);
    // "<path>.tmp". Downloads use the same name for the file they write before it is moved into place.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    // Removes every regular file with a temporary file's name anywhere below folder (links are neither
    // followed nor removed); nothing when folder is empty or missing. Only at start, before any write
    // or download into folder has begun: a temporary file left then belongs to a run that was cut short.
    static void RemoveTemporaryFiles(const std::filesystem::path& folder);
};

}  // namespace Engine
