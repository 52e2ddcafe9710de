#pragma once

#include <map>
#include <string>

#include "network/account/GameLibLoginDefaultConfig.h"

namespace Brevant::Core::Config {

// The game's identity with the payment and account service and its moderation service: the app ids and
// secrets of the active server environment, and service keys that say whether the player is a test
// user there.
class LoginConfig : public Solvane::GameLib::Login::GameLibLoginDefaultConfig {
public:
    std::string PaymentAppId() override;
    std::string PaymentAppSecret() override;
    std::map<std::string, std::string> PaymentConfigKeys() override { return serviceKeys(); }
    std::string ModerationAppId() override;
    std::string ModerationAppSecret() override;
    std::map<std::string, std::string> ModerationConfigKeys() override { return serviceKeys(); }
    bool IsDeveloperMachine() override;

private:
    static std::map<std::string, std::string> serviceKeys();
};

}  // namespace Brevant::Core::Config
