#pragma once

#include <string>

namespace Brevant::Core::Config {

// The social network's OAuth application the game signs in with.
class ITwitterOAuthConfig {
public:
    virtual ~ITwitterOAuthConfig() = default;
    virtual std::string ApiKey() const = 0;
    virtual std::string ApiSecret() const = 0;
    virtual std::string CallbackUrl() const = 0;
};

}  // namespace Brevant::Core::Config
