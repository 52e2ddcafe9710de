#pragma once

#include "network/http/ConnectionDefaultConfig.h"

namespace Brevant::Core::Config {

// The game waits longer for an answer than the library would, reconnects up to three times and
// downloads through a larger buffer.
class BrevantConnectionConfig : public Solvane::Http::ConnectionDefaultConfig {
public:
    float GetRequestTimeout() const override { return 45.0f; }
    std::int32_t GetConnectMaxRetry() const override { return 3; }
    std::int32_t GetDownloaderBufferSize() const override { return 131072; }
};

}  // namespace Brevant::Core::Config
