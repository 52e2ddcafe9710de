#pragma once

#include <functional>
#include <string>

namespace Solvane::Akamai {

// Asks the game server for a new content-network token.
class STTokenAPI {
public:
    using OnSuccess = std::function<void(const std::string& token)>;

    // Posts to ISTTokenConfig::CreateTokenUrl; onSuccess gets the new token's text form. Nothing is sent
    // when the configuration is bound to none. Failures stay with the API client's retries and error
    // queue, so no callback hears of them.
    static void CreateToken(OnSuccess onSuccess);
};

}  // namespace Solvane::Akamai
