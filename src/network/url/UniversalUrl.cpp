#include "network/url/UniversalUrl.h"

#include <filesystem>
#include <system_error>

#include "engine/web/UrlParts.h"
#include "network/url/PlatformFilePath.h"

namespace Solvane::Http {
namespace {

constexpr std::string_view kFileUrlPrefix = "file://";

std::string absoluteFrom(const std::string& text) {
    if (text.starts_with("/")) {
        return std::string(kFileUrlPrefix) + text;
    }
    // Comes before the parse, so a shipped-files address keeps the exact spelling that
    // IsStreamingAssetsPath compares with.
    if (text.starts_with(PlatformFilePath::streamingAssetsPath())) {
        return text;
    }
    if (text.find("://") != std::string::npos) {
        auto parts = Engine::UrlParts::Parse(text);
        // Unlike in RemoteUrl, text that fails to parse is kept as given instead of throwing.
        return parts ? parts->absolute : text;
    }
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return std::string(kFileUrlPrefix) + (error ? text : (current / text).string());
}

}  // namespace

UniversalUrl::UniversalUrl(const std::string& urlOrPath) : absoluteUrl_(absoluteFrom(urlOrPath)) {}

bool UniversalUrl::IsLocalPath() const {
    // Shipped files count as local even when their address has another scheme.
    return absoluteUrl_.starts_with(kFileUrlPrefix) || IsStreamingAssetsPath();
}

std::string UniversalUrl::Scheme() const {
    return absoluteUrl_.substr(0, absoluteUrl_.find(':'));
}

bool UniversalUrl::IsHTTP() const {
    return absoluteUrl_.starts_with("http://");
}

bool UniversalUrl::IsHTTPS() const {
    return absoluteUrl_.starts_with("https://");
}

std::string UniversalUrl::PathAndQuery() const {
    if (IsStreamingAssetsPath()) {
        return absoluteUrl_;
    }
    auto parts = Engine::UrlParts::Parse(absoluteUrl_);
    return parts ? parts->path + parts->query : absoluteUrl_;
}

bool UniversalUrl::IsStreamingAssetsPath() const {
    return absoluteUrl_.starts_with(PlatformFilePath::streamingAssetsPathUrl());
}

bool UniversalUrl::IsPersistentDataPath() const {
    return absoluteUrl_.starts_with(PlatformFilePath::persistentDataPathUrl());
}

bool UniversalUrl::IsDataPath() const {
    return !IsStreamingAssetsPath() && absoluteUrl_.starts_with(PlatformFilePath::dataPathUrl());
}

std::string UniversalUrl::LocalPath() const {
    if (IsStreamingAssetsPath()) {
        return absoluteUrl_;
    }
    if (IsLocalPath()) {
        return absoluteUrl_.substr(kFileUrlPrefix.size());
    }
    auto parts = Engine::UrlParts::Parse(absoluteUrl_);
    return parts ? parts->path : absoluteUrl_;
}

}  // namespace Solvane::Http
