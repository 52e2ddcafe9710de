/*
 * Keeps downloaded packages on disk, one folder per address and one file per build, and makes the
 * web requests that fill or read them. When a request is made, load checks for the build's file
 * and picks either a download or a read of that file through a file address. Both kinds feed a
 * running CRC as bytes arrive and judge it in onVerify. A download writes to a temporary file that
 * only Finish renames to the build's name, so CachedPath does not report a partial one.
 */
#include "engine/assets/AssetPackageCache.h"

#include <cctype>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Crc32.h"
#include "engine/device/ApplicationFolders.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMismatch = "CRC mismatch";
// Part of each temporary name, by which Finish tells downloads still under way from finished
// builds.
constexpr const char* kTemporaryMark = ".download-";

std::string withoutQuery(const std::string& url) {
    // With neither mark present, find_first_of gives npos and the whole address is kept;
    // "a/pack?t=1" gives "a/pack".
    return url.substr(0, url.find_first_of("?#"));
}

// FNV-1a: a short, stable folder name for an address of any length.
std::string folderName(const std::string& address) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : address) {
        hash = (hash ^ c) * 0x100000001b3ull;
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

fs::path entryFolder(const std::string& url) {
    return AssetPackageCache::Folder() / folderName(withoutQuery(url));
}

std::string fileAddress(const fs::path& path) {
    // Bytes outside the plain set are written as % and two hex digits: a space, 0x20, becomes
    // "%20". Slashes stay, so the path keeps its parts.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // Unsigned, because std::isalnum is undefined for negative values and the shifts below need 0
    // to 255 to index kHex.
    for (unsigned char c : path.string()) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// One download into the cache. The bytes go to a file of their own beside the entry and are moved into
// place only once the whole answer is there and matches its CRC; a request that ends any other way
// (error status, failure, abort, dispose) removes the partial file.
class Download {
public:
    // The temporary name is built from target_, not the parameter, which has been moved from by
    // then. This relies on target_ being declared before temporary_.
    Download(fs::path target, std::optional<std::uint32_t> crc)
        : target_(std::move(target)), temporary_(temporaryFor(target_)), expected_(crc) {}
    // Covers a request destroyed without completing: the last handler to go releases this object
    // and its partial file.
    ~Download() { Discard(); }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Opens the file at the first bytes, so a request never sent leaves nothing on disk. False
    // reports a file that cannot be opened or a short write.
    bool Write(std::span<const std::uint8_t> bytes) {
        if (!open()) {
            return false;
        }
        crc_.Update(bytes);
        return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    }

    // Returns the error text, or nothing on success.
    std::optional<std::string> Finish() {
        // Opening here gives an empty answer a file too. Closing comes before the move because it
        // flushes buffered bytes, and a full disk may show only then.
        if (!open() || !close()) {
            return "Cannot write the package to the cache";
        }
        if (expected_ && crc_.Value() != *expected_) {
            return kMismatch;
        }
        std::error_code error;
        // Listed first and removed afterwards, so the folder does not change while it is being
        // iterated.
        std::vector<fs::path> otherBuilds;
        for (const auto& entry : fs::directory_iterator(target_.parent_path(), error)) {
            if (entry.path().filename().string().find(kTemporaryMark) == std::string::npos) {
                otherBuilds.push_back(entry.path());
            }
        }
        for (const fs::path& other : otherBuilds) {
            fs::remove(other, error);
        }
        // A successful rename clears the error left by a removal above, so only a failed move is
        // reported.
        fs::rename(temporary_, target_, error);
        if (error) {
            return "Cannot keep the package in the cache: " + error.message();
        }
        return std::nullopt;
    }

    // Drops what was written and not moved into place.
    void Discard() {
        // Safe to repeat: after Finish the file is closed and the temporary name already gone, so
        // both steps do nothing.
        close();
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }

private:
    // A name of its own for each download, so that two of one entry never share a file; named as
    // temporary files are, so that one left by a run cut short is removed at the next start.
    static fs::path temporaryFor(const fs::path& target) {
        // Counted for the whole process, not per session: names must never repeat while an earlier
        // session's file may still be on disk.
        static std::uint64_t counter = 0;
        // For build "v7" the first download of the process starts from "v7.download-1".
        fs::path path = target;
        path += kTemporaryMark + std::to_string(++counter);
        return AtomicFile::TemporaryPath(path);
    }

    bool open() {
        if (!file_) {
            // The result is ignored because a missing folder makes fopen fail, and that is what
            // the caller sees.
            std::error_code ignored;
            fs::create_directories(target_.parent_path(), ignored);
            file_ = std::fopen(temporary_.c_str(), "wb");
        }
        return file_ != nullptr;
    }

    bool close() {
        if (!file_) {
            return true;
        }
        bool ok = std::fclose(file_) == 0;
        // Cleared even when fclose fails, since the stream may not be used again.
        file_ = nullptr;
        return ok;
    }

    fs::path target_;
    fs::path temporary_;
    std::optional<std::uint32_t> expected_;
    Crc32 crc_;
    std::FILE* file_ = nullptr;
};

std::shared_ptr<WebRequest> download(const std::string& url, const fs::path& target,
                                     std::optional<std::uint32_t> crc) {
    auto request = WebRequest::Get(url);
    // The three handlers share one Download, which keeps the file and the CRC alive between calls.
    auto state = std::make_shared<Download>(target, crc);
    request->SetReceiveHandler({
        .onData = [state](std::span<const std::uint8_t> bytes) { return state->Write(bytes); },
        .onVerify = [state] { return state->Finish(); },
        .onComplete = [state] { state->Discard(); },
    });
    return request;
}

// Removes the file on a mismatch, so the next load for this build finds none and downloads.
// Without a CRC the copy is accepted as it is.
std::shared_ptr<WebRequest> readCached(const fs::path& path, std::optional<std::uint32_t> crc) {
    auto request = WebRequest::Get(fileAddress(path));
    auto sum = std::make_shared<Crc32>();
    request->SetReceiveHandler({
        .onData =
            [sum](std::span<const std::uint8_t> bytes) {
                sum->Update(bytes);
                return true;
            },
        .onVerify = [sum, path, crc]() -> std::optional<std::string> {
            if (crc && sum->Value() != *crc) {
                std::error_code ignored;
                fs::remove(path, ignored);
                return kMismatch;
            }
            return std::nullopt;
        },
    });
    return request;
}

std::shared_ptr<WebRequest> load(const std::string& url, const std::string& build,
                                 std::optional<std::uint32_t> crc) {
    fs::path target = entryFolder(url) / build;
    std::error_code error;
    if (fs::is_regular_file(target, error)) {
        return readCached(target, crc);
    }
    return download(url, target, crc);
}

// Tells only that the file exists; its contents are not checked here.
std::optional<fs::path> cached(const std::string& url, const std::string& build) {
    fs::path target = entryFolder(url) / build;
    std::error_code error;
    return fs::is_regular_file(target, error) ? std::optional(target) : std::nullopt;
}

// The "v" and "h" prefixes keep a version and a hash with the same digits from sharing a file.
std::string versionBuild(std::uint32_t version) {
    return "v" + std::to_string(version);
}

std::string hashBuild(const Hash128& hash) {
    return "h" + hash.ToString();
}

}  // namespace

std::shared_ptr<WebRequest> AssetPackageCache::LoadFromCacheOrDownload(const std::string& url,
                                                                       std::uint32_t version,
                                                                       std::optional<std::uint32_t> crc) {
    return load(url, versionBuild(version), crc);
}

std::shared_ptr<WebRequest> AssetPackageCache::LoadFromCacheOrDownload(const std::string& url,
                                                                       const Hash128& hash,
                                                                       std::optional<std::uint32_t> crc) {
    return load(url, hashBuild(hash), crc);
}

std::optional<fs::path> AssetPackageCache::CachedPath(const std::string& url, std::uint32_t version) {
    return cached(url, versionBuild(version));
}

std::optional<fs::path> AssetPackageCache::CachedPath(const std::string& url, const Hash128& hash) {
    return cached(url, hashBuild(hash));
}

fs::path AssetPackageCache::Folder() {
    return fs::path(ApplicationFolders::TemporaryCachePath()) / "AssetPackages";
}

void AssetPackageCache::ClearCache() {
    std::error_code ignored;
    // Takes the folder itself too; a later download creates it again.
    fs::remove_all(Folder(), ignored);
}

}  // namespace Engine
