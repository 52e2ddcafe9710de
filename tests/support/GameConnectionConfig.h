/*
 * Answers each transport setting with a fixed number, so tests can pass it wherever an
 * IConnectionConfig is wanted.
 */
#pragma once

#include <cstdint>

#include "network/http/IConnectionConfig.h"

namespace TestSupport {

// The game's own transport settings.
class GameConnectionConfig : public Solvane::Http::IConnectionConfig {
public:
    float GetRequestTimeout() const override { return 45.0f; }
    std::int32_t GetConnectMaxRetry() const override { return 3; }
    std::int32_t GetMaxConcurrentConnection() const override { return 5; }
    std::int32_t GetMaxConcurrentLocalConnection() const override { return 0; }
    // 128 * 1024 = 131072.
    std::int32_t GetDownloaderBufferSize() const override { return 131072; }
};

}  // namespace TestSupport
