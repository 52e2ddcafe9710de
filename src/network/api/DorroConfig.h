#pragma once

#include <string>

#include "network/api/DorroDefaultConfig.h"

namespace Brevant::Core::Config {

// The game's API client settings: the library's, with two automatic retries.
class DorroConfig : public Solvane::Http::DorroDefaultConfig {
public:
    explicit DorroConfig(std::string baseUrl) : DorroDefaultConfig(std::move(baseUrl)) {}

    std::int32_t GetMaxRetryCount() const override { return 2; }
};

}  // namespace Brevant::Core::Config
