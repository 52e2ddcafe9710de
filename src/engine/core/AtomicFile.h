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
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

}  // namespace Engine
