#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/config/SolvaneAdjustDefaultConfig.h"

namespace Brevant::Core::Config {

// The game's attribution app (settings "attribution.app_token", "attribution.secret_id" and
// "attribution.info1" to "attribution.info4"); reports go to the sandbox while the store-review
// server is in use.
class AdjustConfig : public Solvane::Adjust::SolvaneAdjustDefaultConfig {
public:
    std::string GetAppToken() override;
    Platform::AttributionEnvironment GetAdjustEnvironment() override;
    std::optional<std::int64_t> GetSecretId() override { return number("attribution.secret_id"); }
    std::optional<std::int64_t> GetInfo1() override { return number("attribution.info1"); }
    std::optional<std::int64_t> GetInfo2() override { return number("attribution.info2"); }
    std::optional<std::int64_t> GetInfo3() override { return number("attribution.info3"); }
    std::optional<std::int64_t> GetInfo4() override { return number("attribution.info4"); }

private:
    static std::optional<std::int64_t> number(const std::string& key);
};

}  // namespace Brevant::Core::Config
