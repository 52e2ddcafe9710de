/*
 * Builds full paths below the application's root folders and reads, replaces, deletes, stamps,
 * hashes and walks files on disk. The path getters only compose strings and touch no file; the
 * other methods take a path as given, so callers compose it first. A missing file is an ordinary
 * answer (none, or -1), while a file that exists but can't be read throws
 * std::filesystem::filesystem_error. Walking and emptying recurse through the helpers at the top,
 * which never descend into a linked folder they meet. No state is kept between calls.
 */
#include "foundation/data/FileManager.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "foundation/config/ApplicationVariables.h"

namespace Solvane::FileManager {
namespace {

namespace fs = std::filesystem;

// Joined as text because the path operator "/" would drop the folder when path starts with "/".
// With "/data" and "/a/../b.txt" the text "/data//a/../b.txt" normalises to "/data/b.txt".
// Normalising is purely lexical: nothing has to exist and links are not resolved.
std::string fullPath(const std::string& folder, const std::string& path) {
    return fs::absolute(fs::path(folder + "/" + path)).lexically_normal().string();
}

// Adds the owner's read and write bits and leaves the others alone. It follows symbolic links, so
// callers must not hand it one.
void makeWritable(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

bool isQuietListingError(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::no_such_file_or_directory ||
           error == std::errc::not_a_directory;
}

// Sorted, so that a walk visits the same order on every file system. Returns false when the folder
// vanished or may not be listed.
bool listFolder(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    // The error code form lets the opening failure be sorted into quiet and serious ones; the
    // plain constructor would throw for both.
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        if (isQuietListingError(error)) {
            return false;
        }
        throw fs::filesystem_error("cannot list folder", folder, error);
    }
    for (const fs::directory_entry& entry : it) {
        // is_directory() looks through links, so a link to a folder lands in neither list, while a
        // link to a file, or one whose target is gone, counts as a file.
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path());
        } else if (!entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    return true;
}

// Works depth first, because fs::remove refuses a folder that still has entries.
void emptyFolder(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            // Removing entries needs write permission on the folder holding them, so this comes
            // before the recursion.
            makeWritable(entry.path());
            emptyFolder(entry.path());
            fs::remove(entry.path());
        } else {
            // Changing a link's permissions would change its target, which may lie outside the
            // folder being emptied.
            if (!entry.is_symlink()) {
                makeWritable(entry.path());
            }
            fs::remove(entry.path());
        }
    }
}

void walk(const fs::path& directory, const FileManager::WalkCallback& callback) {
    if (!fs::is_directory(directory)) {
        return;
    }
    // Both lists are complete before the first callback runs, so a callback may delete or create
    // files without disturbing the iteration; files created meanwhile are not visited.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    if (!listFolder(directory, files, folders)) {
        return;
    }
    for (const fs::path& file : files) {
        if (!callback(false, file.string())) {
            // Leaves the file loop only; the sub-folders are still offered to the callback.
            break;
        }
    }
    for (const fs::path& folder : folders) {
        // Checked again because a callback may have removed the folder since it was listed.
        if (fs::is_directory(folder) && callback(true, folder.string())) {
            walk(folder, callback);
        }
    }
}

}  // namespace

const DateTime FileManager::UNIX_EPOCH(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

const std::string& FileManager::PersistentDataPath() {
    return Common::ApplicationVariables::persistentDataPath();
}
const std::string& FileManager::TemporaryCachePath() {
    return Common::ApplicationVariables::temporaryCachePath();
}
const std::string& FileManager::DataPath() {
    return Common::ApplicationVariables::dataPath();
}
const std::string& FileManager::StreamingAssetsPath() {
    return Common::ApplicationVariables::streamingAssetsPath();
}

std::string FileManager::GetPersistentDataPath(const std::string& path) {
    return fullPath(PersistentDataPath(), path);
}
std::string FileManager::GetDataPath(const std::string& path) {
    return fullPath(DataPath(), path);
}
std::string FileManager::GetCachePath(const std::string& path) {
    return fullPath(TemporaryCachePath(), path);
}
std::string FileManager::GetStreamingAssetsPath(const std::string& path) {
    return fullPath(StreamingAssetsPath(), path);
}

// With baseDir "/data" 5 + 1 characters go, with "/data/" 6, so "/data/a/b.txt" gives "a/b.txt"
// either way. A path shorter than the cut makes substr throw std::out_of_range.
std::string FileManager::GetRelativePath(const std::string& path, const std::string& baseDir) {
    if (path.empty()) {
        return {};
    }
    const bool separated = !baseDir.empty() && baseDir.back() == '/';
    return path.substr(baseDir.size() + (separated ? 0 : 1));
}

void FileManager::WriteBinary(const std::string& path, std::span<const std::uint8_t> bytes) {
    Engine::AtomicFile::Write(fs::path(path),
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// An empty file gives an empty vector, which differs from the none of a missing one.
std::optional<FileManager::Bytes> FileManager::ReadBinary(const std::string& path) {
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw fs::filesystem_error("cannot read file", fs::path(path),
                                   std::make_error_code(std::errc::io_error));
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw fs::filesystem_error("cannot read file", fs::path(path),
                                   std::make_error_code(std::errc::io_error));
    }
    return bytes;
}

// False for a folder; a link is judged by its target. DeleteFile, ReadBinary, GetTimeStamp and
// GetHash rely on this to treat a folder like a missing file.
bool FileManager::FileExists(const std::string& path) {
    return fs::is_regular_file(fs::path(path));
}

void FileManager::DeleteFile(const std::string& path) {
    if (FileExists(path)) {
        fs::remove(fs::path(path));
    }
}

void FileManager::CreateDirectory(const std::string& path) {
    fs::create_directories(fs::path(path));
}

void FileManager::DeleteAllFilesInDirectory(const std::string& path) {
    if (!fs::is_directory(fs::path(path))) {
        return;
    }
    emptyFolder(fs::path(path));
}

std::int64_t FileManager::GetTimeStamp(const std::string& path) {
    struct stat info {};
    // stat alone would also succeed on a folder, hence the FileExists test first.
    if (!FileExists(path) || ::stat(path.c_str(), &info) != 0) {
        return -1;
    }
    std::int64_t seconds = info.st_mtim.tv_sec;
    // tv_nsec counts forward from tv_sec, so 1.5 seconds before the epoch is stored as -2 s plus
    // 500000000 ns; adding one gives -1, the fraction dropped.
    if (seconds < 0 && info.st_mtim.tv_nsec > 0) {
        ++seconds;  // toward zero, as a dropped fraction
    }
    return seconds;
}

std::optional<std::string> FileManager::GetHash(const std::string& path) {
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // The deleter frees the context on every way out, the throws included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw fs::filesystem_error("cannot hash file", fs::path(path),
                                   std::make_error_code(std::errc::io_error));
    }
    std::array<char, 64 * 1024> buffer{};
    // The last, short read fails yet still delivers bytes, which gcount reports. A file of 100000
    // bytes gives 65536, then 34464 with a failed stream, then 0, which ends the loop.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // A read error ends the loop just as the end of the file does; without this test the hash of a
    // partial file would be returned.
    if (in.bad()) {
        throw fs::filesystem_error("cannot hash file", fs::path(path),
                                   std::make_error_code(std::errc::io_error));
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // The high half of each byte comes first and leading zeros stay, so 0x0a gives "0a" and the 16
    // bytes of MD5 give 32 digits.
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0f];
    }
    return text;
}

void FileManager::WalkDirectoryTree(const std::string& directory, const WalkCallback& callback) {
    walk(fs::path(directory), callback);
}

}  // namespace Solvane::FileManager
