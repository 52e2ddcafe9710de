#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Hash128.h"
#include "engine/web/WebRequest.h"

namespace Engine {

// The device's cache of asset packages. A package is kept under its address and one build: a version
// number or a content hash. The address counts without its query, so an access token appended there
// does not make the same package a new one. Main thread only.
class AssetPackageCache {
public:
    // A GET of the package, not sent yet. With that build of the address in the cache, it reads the
    // cached copy; otherwise it downloads the package, and a download that succeeds becomes the cached
    // copy, replacing any other build of the address. With a CRC, a package whose bytes do not match
    // fails the request with "CRC mismatch" and is not kept; a cached copy that no longer matches is
    // dropped, so the next request downloads it again. An answer with an error status is never kept.
    // The request's body stays empty: CachedPath names the file once it has succeeded.
    static std::shared_ptr<WebRequest> LoadFromCacheOrDownload(
        const std::string& url, std::uint32_t version, std::optional<std::uint32_t> crc = std::nullopt);
    static std::shared_ptr<WebRequest> LoadFromCacheOrDownload(
        const std::string& url, const Hash128& hash, std::optional<std::uint32_t> crc = std::nullopt);

    static std::optional<std::filesystem::path> CachedPath(const std::string& url, std::uint32_t version);
    static std::optional<std::filesystem::path> CachedPath(const std::string& url, const Hash128& hash);

    // "AssetPackages" in the application's cache folder.
    static std::filesystem::path Folder();
    static void ClearCache();
};

}  // namespace Engine
