/*
 * Reduces a local source to one string at construction; the folder tests, Scheme and AbsoluteUrl
 * then read their answers from it. The folder classes run inFolder first, so resolve gets a path
 * that already begins with their folder.
 */
#include "network/url/LocalUrl.h"

#include <filesystem>
#include <system_error>

#include "network/url/PlatformFilePath.h"

namespace Solvane::Http {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string resolve(const std::string& path) {
    if (path.starts_with(kFileScheme)) {
        return path.substr(kFileScheme.size());
    }
    // Shipped files may have an address with a scheme of its own, which joining to the current
    // folder would break.
    if (path.starts_with(PlatformFilePath::streamingAssetsPathUrl()) || path.starts_with("/")) {
        return path;
    }
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? path : (current / path).string();
}

}  // namespace

LocalUrl::LocalUrl(const std::string& path) : absolutePath_(resolve(path)) {}

bool LocalUrl::IsStreamingAssetsPath() const {
    return absolutePath_.starts_with(PlatformFilePath::streamingAssetsPath());
}

bool LocalUrl::IsPersistentDataPath() const {
    return absolutePath_.starts_with(PlatformFilePath::persistentDataPath());
}

bool LocalUrl::IsDataPath() const {
    // The shipped folder may lie inside the data folder, so it is ruled out first.
    return !IsStreamingAssetsPath() && absolutePath_.starts_with(PlatformFilePath::dataPath());
}

std::string LocalUrl::Scheme() const {
    auto separator = absolutePath_.find("://");
    return separator == std::string::npos || separator == 0 ? "file" : absolutePath_.substr(0, separator);
}

std::string LocalUrl::AbsoluteUrl() const {
    return absolutePath_.find("://") != std::string::npos ? absolutePath_
                                                          : std::string(kFileScheme) + absolutePath_;
}

std::string LocalUrl::inFolder(const std::string& path, const std::string& folder,
                               const std::string& folderUrl) {
    if (path.starts_with(folder)) {
        return path;
    }
    if (path.starts_with(folderUrl)) {
        return path.substr(kFileScheme.size());
    }
    if (path.starts_with("/")) {
        return folder + path;
    }
    return folder + "/" + path;
}

}  // namespace Solvane::Http
