/*
 * Turns a folder kind into a path on the first request and keeps the text in the session's
 * FolderState, from which later requests are answered. folderPath does this under the state's
 * mutex: chooseFolder picks the location, normalised tidies it, and a writable folder is then
 * created. A setting changed after the first request is not seen, because the slot is already
 * filled.
 */
#include "engine/device/ApplicationFolders.h"

#include <BuildInfo.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/loop/Application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

enum class Folder { Persistent, Cache, StreamingAssets, Data, Count };

struct FolderSpec {
    const char* setting;
    const char* redirectName;
    bool writable;
};

// Indexed by the Folder value, so the rows must stay in the order of the enumerators.
constexpr std::array<FolderSpec, static_cast<size_t>(Folder::Count)> kFolders{{
    {"folders.persistent", "persistent", true},
    {"folders.cache", "cache", true},
    {"folders.streaming_assets", "streaming_assets", false},
    {"folders.data", "data", false},
}};

struct FolderState {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::mutex mutex;
    std::array<std::optional<std::string>, static_cast<size_t>(Folder::Count)> resolved;
    std::optional<fs::path> redirectRoot;
};

FolderState& folderState() {
    return Session::Current().Get<FolderState>();
}

// Follows the XDG base-directory rule: the variable counts only when it holds an absolute path.
fs::path userBase(const char* xdgVariable, const char* homeRelative) {
    const char* xdg = std::getenv(xdgVariable);
    // A relative value is skipped like a missing one: with XDG_CACHE_HOME=tmp and HOME=/home/u the
    // cache base is /home/u/.cache.
    if (xdg && fs::path(xdg).is_absolute()) {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return fs::path(home) / homeRelative;
    }
    Log::Warning(std::string("neither ") + xdgVariable + " nor HOME is set; using the temporary folder");
    return fs::temp_directory_path();
}

fs::path defaultFolder(Folder folder) {
    switch (folder) {
        case Folder::Persistent:
            return userBase("XDG_DATA_HOME", ".local/share") / "brevant" / Application::BundleIdentifier();
        case Folder::Cache:
            return userBase("XDG_CACHE_HOME", ".cache") / "brevant" / Application::BundleIdentifier();
        case Folder::StreamingAssets:
            return fs::path(BuildInfo::kSourceDir) / "content";
        case Folder::Data:
        case Folder::Count:
            break;
    }
    return fs::path(BuildInfo::kSourceDir);
}

fs::path chooseFolder(const FolderState& s, Folder folder) {
    const FolderSpec& entry = kFolders[static_cast<size_t>(folder)];
    // The redirect wins over the settings, so a configured folder cannot lead a test outside its
    // root.
    if (s.redirectRoot) {
        return *s.redirectRoot / entry.redirectName;
    }
    std::string configured = Settings::GetOr(entry.setting, "");
    return configured.empty() ? defaultFolder(folder) : fs::path(configured);
}

// Makes the path absolute, resolves dots by text alone without following links, and drops trailing
// slashes: "/a/b/../c/" becomes "/a/c/" and then "/a/c". The length test keeps the root "/" from
// becoming empty.
std::string normalised(const fs::path& path) {
    std::string text = fs::absolute(path).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::string folderPath(Folder folder) {
    FolderState& s = folderState();
    std::lock_guard lock(s.mutex);
    std::optional<std::string>& slot = s.resolved[static_cast<size_t>(folder)];
    if (!slot) {
        fs::path chosen = chooseFolder(s, folder);
        // A folder inside an app package is an address ("jar:file:///...!/assets"), no path to tidy.
        if (chosen.string().find("://") != std::string::npos) {
            slot = chosen.string();
            return *slot;
        }
        std::string path = normalised(chosen);
        std::error_code ec;
        // create_directories also returns false when the folder already exists, so only a set
        // error code counts as failure.
        if (kFolders[static_cast<size_t>(folder)].writable && !fs::create_directories(path, ec) && ec) {
            Log::Error("cannot create the folder " + path + ": " + ec.message());
        }
        // Filled even after a failed creation, so the attempt and its log line are not repeated on
        // each request.
        slot = path;
    }
    return *slot;
}

}  // namespace

std::string ApplicationFolders::PersistentDataPath() {
    return folderPath(Folder::Persistent);
}
std::string ApplicationFolders::TemporaryCachePath() {
    return folderPath(Folder::Cache);
}
std::string ApplicationFolders::StreamingAssetsPath() {
    return folderPath(Folder::StreamingAssets);
}
std::string ApplicationFolders::DataPath() {
    return folderPath(Folder::Data);
}

void ApplicationFolders::RedirectForTests(const std::filesystem::path& root) {
    FolderState& s = folderState();
    std::lock_guard lock(s.mutex);
    // Paths resolved before the redirect must be dropped, or folderPath would go on returning
    // them.
    s.resolved = {};
    s.redirectRoot = root;
}

}  // namespace Engine
