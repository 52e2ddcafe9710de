#pragma once

#include "network/http/IConnectionConfig.h"

namespace Solvane::Http {

// The library's own settings, for a host that binds nothing of its own.
class ConnectionDefaultConfig : public IConnectionConfig {
public:
    float GetRequestTimeout() const override { return 30.0f; }
    std::int32_t GetConnectMaxRetry() const override { return 1; }
    std::int32_t GetMaxConcurrentConnection() const override { return 5; }
    std::int32_t GetMaxConcurrentLocalConnection() const override { return 0; }
    std::int32_t GetDownloaderBufferSize() const override { return 65536; }
};

}  // namespace Solvane::Http
