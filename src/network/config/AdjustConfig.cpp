#include "network/config/AdjustConfig.h"

#include "engine/core/Settings.h"
#include "engine/core/WholeNumber.h"
#include "network/config/EnvironmentDefine.h"

namespace Brevant::Core::Config {

std::string AdjustConfig::GetAppToken() {
    return Engine::Settings::Get("attribution.app_token");
}

Platform::AttributionEnvironment AdjustConfig::GetAdjustEnvironment() {
    return EnvironmentDefine::IsRedirected() ? Platform::AttributionEnvironment::Sandbox
                                             : Platform::AttributionEnvironment::Production;
}

// A setting that is not a whole number reads as unset rather than as a wrong secret.
std::optional<std::int64_t> AdjustConfig::number(const std::string& key) {
    return Engine::WholeNumber<std::int64_t>(Engine::Settings::Get(key));
}

}  // namespace Brevant::Core::Config
