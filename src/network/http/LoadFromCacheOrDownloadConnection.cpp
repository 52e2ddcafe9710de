#include "network/http/LoadFromCacheOrDownloadConnection.h"

#include "engine/assets/AssetPackageCache.h"

namespace Solvane::Http {

using Self = LoadFromCacheOrDownloadConnection;

LoadFromCacheOrDownloadConnection::LoadFromCacheOrDownloadConnection(std::string url, std::uint32_t version,
                                                                     std::optional<std::uint32_t> crc,
                                                                     std::optional<Engine::Hash128> hash)
    : Connection(std::move(url), {}), version_(version), crc_(crc), hash_(hash) {}

std::shared_ptr<Self> Self::Create(std::string url, Engine::Hash128 hash) {
    return std::shared_ptr<Self>(new Self(std::move(url), 0, std::nullopt, hash));
}

std::shared_ptr<Self> Self::Create(std::string url, Engine::Hash128 hash, std::uint32_t crc) {
    return std::shared_ptr<Self>(new Self(std::move(url), 0, crc, hash));
}

std::shared_ptr<Self> Self::Create(std::string url, std::uint32_t version) {
    return std::shared_ptr<Self>(new Self(std::move(url), version, std::nullopt, std::nullopt));
}

std::shared_ptr<Self> Self::Create(std::string url, std::uint32_t version, std::uint32_t crc) {
    return std::shared_ptr<Self>(new Self(std::move(url), version, crc, std::nullopt));
}

std::shared_ptr<Self> Self::Get(std::string url) {
    return Create(std::move(url), 0u);
}

std::optional<std::filesystem::path> Self::CachedPath() const {
    return hash_ ? Engine::AssetPackageCache::CachedPath(Url(), *hash_)
                 : Engine::AssetPackageCache::CachedPath(Url(), version_);
}

Connection::Request Self::createWWW() {
    return hash_ ? Engine::AssetPackageCache::LoadFromCacheOrDownload(Url(), *hash_, crc_)
                 : Engine::AssetPackageCache::LoadFromCacheOrDownload(Url(), version_, crc_);
}

}  // namespace Solvane::Http
