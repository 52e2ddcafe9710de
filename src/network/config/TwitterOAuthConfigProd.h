#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "network/config/ITwitterOAuthConfig.h"

namespace Brevant::Core::Config {

// The released OAuth application (settings "twitter.api_key" and "twitter.api_secret").
class TwitterOAuthConfigProd : public ITwitterOAuthConfig {
public:
    std::string ApiKey() const override { return Engine::Settings::Get("twitter.api_key"); }
    std::string ApiSecret() const override { return Engine::Settings::Get("twitter.api_secret"); }
    std::string CallbackUrl() const override { return "tumbleon://"; }
};

}  // namespace Brevant::Core::Config
