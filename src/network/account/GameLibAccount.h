#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Solvane::GameLib {

// The device account at the payment and account service, for the game's own use.
class GameLibAccount {
public:
    using OnXuid = std::function<void(const std::string& xuid)>;
    using OnFailure = std::function<void(std::int32_t code, const std::string& text)>;

    static bool IsDeviceChanged();
    static bool IsAuthorized();
    static void ResetAuthorization();
    static void GetXuid(OnXuid onSuccess, OnFailure onFailure);
    // With the retries of the bound IGameLibLoginConfig.
    static void GetXuidWithRetry(OnXuid onSuccess, OnFailure onFailure);
};

}  // namespace Solvane::GameLib
