#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The application's folders, as absolute paths without a trailing separator. Each comes from a setting
// ("folders.persistent", "folders.cache", "folders.streaming_assets", "folders.data"); an empty setting
// picks the desktop default:
//   persistent        $XDG_DATA_HOME (or ~/.local/share) /brevant/<bundle identifier>
//   cache             $XDG_CACHE_HOME (or ~/.cache) /brevant/<bundle identifier>
//   streaming assets  <source folder>/content
//   data              <source folder>
// A folder is resolved on first use. The two the application writes to (persistent and cache) are then
// created; one that cannot be is logged and still returned, so that the failure shows at the first file
// operation too. The shipped folders (streaming assets, data) are only read and are taken as they are;
// a setting that is an address inside an app package ("jar:file:///app.apk!/assets") is kept whole.
// Safe on any thread.
class ApplicationFolders {
public:
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    static std::string StreamingAssetsPath();
    static std::string DataPath();

    // Puts all four below root (root/persistent, root/cache, root/streaming_assets, root/data), for tests.
    static void RedirectForTests(const std::filesystem::path& root);
};

}  // namespace Engine
