/*
 * Reads the four folders from the engine once, on first use, and keeps them in the current
 * session's State. Each getter goes through folders(), which fills the State under its mutex and
 * hands out a reference into it, so calling Initialize is optional and only moves the reading
 * earlier.
 */
#include "network/url/PlatformFilePath.h"

#include <mutex>
#include <optional>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"

namespace Solvane::Http {
namespace {

struct Folder {
    std::string path;
    std::string url;

    explicit Folder(std::string folder)
        : path(std::move(folder)), url(path.find("://") != std::string::npos ? path : "file://" + path) {}
};

struct Folders {
    Folder data{Engine::ApplicationFolders::DataPath()};
    Folder persistent{Engine::ApplicationFolders::PersistentDataPath()};
    Folder streamingAssets{Engine::ApplicationFolders::StreamingAssetsPath()};
    Folder temporaryCache{Engine::ApplicationFolders::TemporaryCachePath()};
};

struct State {
    std::mutex mutex;
    std::optional<Folders> folders;
};

State& state() {
    return Engine::Session::Current().Get<State>();
}

// The folders never change once read, so a reference to them stays good until a test forgets them.
const Folders& folders() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // All four are read together; if a read throws, the optional stays empty and the next call
    // tries again.
    if (!s.folders) {
        s.folders.emplace();
    }
    return *s.folders;
}

}  // namespace

void PlatformFilePath::Initialize() {
    folders();
}

const std::string& PlatformFilePath::dataPath() {
    return folders().data.path;
}
const std::string& PlatformFilePath::dataPathUrl() {
    return folders().data.url;
}
const std::string& PlatformFilePath::persistentDataPath() {
    return folders().persistent.path;
}
const std::string& PlatformFilePath::persistentDataPathUrl() {
    return folders().persistent.url;
}
const std::string& PlatformFilePath::streamingAssetsPath() {
    return folders().streamingAssets.path;
}
const std::string& PlatformFilePath::streamingAssetsPathUrl() {
    return folders().streamingAssets.url;
}
const std::string& PlatformFilePath::temporaryCachePath() {
    return folders().temporaryCache.path;
}
const std::string& PlatformFilePath::temporaryCachePathUrl() {
    return folders().temporaryCache.url;
}

}  // namespace Solvane::Http
