#pragma once

#include <cstdint>

namespace Solvane::Http {

// The transport's settings, resolved from the service locator where they are read.
class IConnectionConfig {
public:
    virtual ~IConnectionConfig() = default;
    // Seconds without progress after which a new connection's transfer ends.
    virtual float GetRequestTimeout() const = 0;
    virtual std::int32_t GetConnectMaxRetry() const = 0;
    // Remote transfers active at once.
    virtual std::int32_t GetMaxConcurrentConnection() const = 0;
    // Local transfers active at once; 0 is no limit.
    virtual std::int32_t GetMaxConcurrentLocalConnection() const = 0;
    // Bytes of the receive buffer of a file download.
    virtual std::int32_t GetDownloaderBufferSize() const = 0;
};

}  // namespace Solvane::Http
