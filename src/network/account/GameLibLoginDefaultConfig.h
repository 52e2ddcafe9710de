#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "network/account/IGameLibLoginConfig.h"

namespace Solvane::GameLib::Login {

// The library's defaults: a Google store test user, three xuid retries. The app ids and secrets are the
// game's to give.
class GameLibLoginDefaultConfig : public IGameLibLoginConfig {
public:
    std::map<std::string, std::string> PaymentConfigKeys() override { return defaultKeys(); }
    std::int32_t XuidRetryCount() override { return 3; }
    std::map<std::string, std::string> ModerationConfigKeys() override { return defaultKeys(); }
    bool IsDeveloperMachine() override { return false; }

private:
    static std::map<std::string, std::string> defaultKeys() {
        return {{"storeType", "google"}, {"isTestUser", "true"}};
    }
};

}  // namespace Solvane::GameLib::Login
