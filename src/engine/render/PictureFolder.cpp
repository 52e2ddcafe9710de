/*
 * Lists a directory's PNG files and registers each under its name without the extension, once as a
 * texture and once as a sprite made from it; the files are read by the callbacks, not during the
 * listing.
 */
#include "engine/render/PictureFolder.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Case does not matter, so .PNG passes; the unsigned char parameter keeps tolower from receiving a
// negative value.
bool isPng(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& directory,
                                              std::error_code& error) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && isPng(it->path())) {
            files.push_back(it->path());
        }
    }
    // Directory iteration has no set order; sorting makes registration follow the paths.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int PictureFolder::Register(const std::filesystem::path& directory, const std::string& resourceFolder) {
    std::error_code error;
    std::vector<std::filesystem::path> files = picturesIn(directory, error);
    if (error) {
        Log::Error("Cannot read the picture folder " + directory.string() + ": " + error.message());
        return 0;
    }
    // Both "cards" and "cards/" give "cards/"; an empty folder adds no slash.
    std::string prefix =
        resourceFolder.empty() || resourceFolder.back() == '/' ? resourceFolder : resourceFolder + "/";
    for (const auto& file : files) {
        std::string path = prefix + file.stem().string();
        Resources::Register(path, [file] { return Texture::FromFile(file); });
        // The sprite loads its texture by the same path, asking for it by type; path is captured
        // by value because it ends with this pass of the loop.
        Resources::Add(path, [path]() -> std::shared_ptr<Asset> {
            auto texture = Resources::Load<Texture>(path);
            return texture ? Sprite::Whole(std::move(texture)) : nullptr;
        });
    }
    return static_cast<int>(files.size());
}

}  // namespace Engine
