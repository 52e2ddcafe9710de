#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Solvane::GameLib::Login {

// The app's identity with the payment and account service and with its moderation service. The app ids
// and secrets are settings of the build; the key tables are handed to the service as they are.
class IGameLibLoginConfig {
public:
    virtual ~IGameLibLoginConfig() = default;

    virtual std::string PaymentAppId() = 0;
    virtual std::string PaymentAppSecret() = 0;
    virtual std::map<std::string, std::string> PaymentConfigKeys() = 0;
    // How many more times an empty or failed xuid answer is asked again.
    virtual std::int32_t XuidRetryCount() = 0;
    virtual std::string ModerationAppId() = 0;
    virtual std::string ModerationAppSecret() = 0;
    virtual std::map<std::string, std::string> ModerationConfigKeys() = 0;
    // The developer's machine switch: with a debug build it sends the login down the developer path.
    virtual bool IsDeveloperMachine() = 0;
};

}  // namespace Solvane::GameLib::Login
