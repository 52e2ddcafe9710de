#include "network/config/AdjustConfig.h"

#include <charconv>

#include "engine/core/Settings.h"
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
    const std::string text = Engine::Settings::Get(key);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Brevant::Core::Config
