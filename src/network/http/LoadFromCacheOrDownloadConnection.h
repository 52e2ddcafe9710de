#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Hash128.h"
#include "network/http/Connection.h"

namespace Solvane::Http {

// A connection that reads an asset package through the device's package cache: the cached copy of that
// address and build (a version, or a content hash) when there is one, else a download that is then
// kept. A given CRC is verified. It sends no headers.
class LoadFromCacheOrDownloadConnection : public Connection {
public:
    static std::shared_ptr<LoadFromCacheOrDownloadConnection> Create(std::string url, Engine::Hash128 hash);
    static std::shared_ptr<LoadFromCacheOrDownloadConnection> Create(std::string url, Engine::Hash128 hash,
                                                                     std::uint32_t crc);
    static std::shared_ptr<LoadFromCacheOrDownloadConnection> Create(std::string url, std::uint32_t version);
    static std::shared_ptr<LoadFromCacheOrDownloadConnection> Create(std::string url, std::uint32_t version,
                                                                     std::uint32_t crc);
    // Version 0, no hash, no CRC.
    static std::shared_ptr<LoadFromCacheOrDownloadConnection> Get(std::string url);

    // Where the package lies once the connection has succeeded.
    std::optional<std::filesystem::path> CachedPath() const;

protected:
    LoadFromCacheOrDownloadConnection(std::string url, std::uint32_t version,
                                      std::optional<std::uint32_t> crc, std::optional<Engine::Hash128> hash);
    Request createWWW() override;

private:
    std::uint32_t version_ = 0;
    std::optional<std::uint32_t> crc_;
    std::optional<Engine::Hash128> hash_;
};

}  // namespace Solvane::Http
