#pragma once

#include <string>
#include <string_view>

namespace Solvane::Akamai {

// Where content-network tokens are issued, resolved from the service locator at each request.
class ISTTokenConfig {
public:
    // The token service's path below an API base address.
    static constexpr std::string_view CreateTokenPath = "/api/akamai/create_token";

    virtual ~ISTTokenConfig() = default;
    // The full address of the token service.
    virtual std::string CreateTokenUrl() const = 0;
};

}  // namespace Solvane::Akamai
