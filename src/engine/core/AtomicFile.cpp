/*
 * Writes go through two steps that share nothing but the target's path: stageFile fills the
 * temporary file and moveIntoPlace renames it over the target, each working out the temporary name
 * afresh. Write and Commit also flush, in the order file, rename, folder. A failing system call
 * ends in fail, which turns errno into an exception, and the temporary file is unlinked on the way
 * out.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void fail(const std::string& step, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), step + " " + path.string());
}

// A write may take only part of the bytes: if 4 of 10 go out, the view shrinks to the other 6 and
// the loop goes on. A call interrupted by a signal is simply repeated.
void writeAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void writeFile(const fs::path& path, std::string_view bytes, bool durably) {
    // Truncating lets a leftover temporary file be written over. The mode given to a new file
    // stays with it through the rename, so the target ends up readable by its owner only.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail("cannot create", path);
    }
    try {
        writeAll(fd, bytes, path);
        if (durably && ::fsync(fd) != 0) {
            fail("cannot flush", path);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    // Outside the try block, so that a failing close is not followed by a second one on the same
    // descriptor.
    if (::close(fd) != 0) {
        fail("cannot close", path);
    }
}

// Makes the rename itself survive a power loss. Some file systems cannot flush a folder; the new file
// is in place all the same, so that is not worth failing the write for.
void flushFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr std::string_view kTemporarySuffix = ".tmp";

void stageFile(const fs::path& path, std::string_view bytes, bool durably) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    fs::path temporary = AtomicFile::TemporaryPath(path);
    try {
        writeFile(temporary, bytes, durably);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void moveIntoPlace(const fs::path& path) {
    fs::path temporary = AtomicFile::TemporaryPath(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // The unlink may overwrite errno, and the exception must report why the rename failed.
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        fail("cannot move into place", path);
    }
}

}  // namespace

// Appends to the file name itself, keeping its extension: "a.dat" becomes "a.dat.tmp". Being in
// the same folder lets the rename replace the target in one step.
fs::path AtomicFile::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    temporary += kTemporarySuffix;
    return temporary;
}

void AtomicFile::RemoveTemporaryFiles(const fs::path& folder) {
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    // Paths are collected first and removed afterwards, so the folders do not change while they
    // are being walked.
    std::vector<fs::path> stale;
    for (auto it =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::end(it); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, hence the separate link test. A file named just ".tmp" is
        // kept, since no target name precedes the suffix.
        if (it->is_regular_file(error) && !it->is_symlink(error) && name.size() > kTemporarySuffix.size() &&
            name.ends_with(kTemporarySuffix)) {
            stale.push_back(it->path());
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path, error);
    }
}

void AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    Stage(path, bytes);
    Commit(path);
}

void AtomicFile::WriteUnflushed(const fs::path& path, std::string_view bytes) {
    stageFile(path, bytes, false);
    moveIntoPlace(path);
}

void AtomicFile::Stage(const fs::path& path, std::string_view bytes) {
    stageFile(path, bytes, true);
}

void AtomicFile::Commit(const fs::path& path) {
    moveIntoPlace(path);
    flushFolder(path.parent_path());
}

void AtomicFile::Discard(const fs::path& path) {
    ::unlink(TemporaryPath(path).c_str());
}

}  // namespace Engine
