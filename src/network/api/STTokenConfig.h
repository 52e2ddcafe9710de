#pragma once

#include "network/api/ISTTokenConfig.h"

namespace Solvane::Akamai {

// The library's default: the token path on the placeholder host of the setting "cdn.default_token_host".
// The game binds its own configuration, which points at the game server.
class STTokenConfig : public ISTTokenConfig {
public:
    std::string CreateTokenUrl() const override;
};

}  // namespace Solvane::Akamai
