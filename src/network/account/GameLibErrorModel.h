#pragma once

#include <cstdint>
#include <string>

#include "platform/quenta/PaymentError.h"

namespace Solvane::GameLib {

enum class GameLibSystem : std::int32_t { Payment = 0, Moderation = 1 };

// What kind of failure a service code is, which decides the advice the player gets.
enum class GameLibErrorCategory : std::int32_t {
    ImplError = 0,
    ValidationError = 1,
    OldVersionAppError = 2,
    ClientError = 3,
    ServerError = 4,
    Retriable = 5,
    Wait = 6,
    InvalidUser = 7,
    Reboot = 8,
    ResetAuth = 9,
    Maintenance = 10,
    Reinstall = 11,
    ExpireToken = 12,
    RegionOutOfService = 13,
    LoginError = 14,
};

// One failure of the payment and account service, sorted: the service's own record of the code, the
// kind of failure, a developer's description of the code and the advice of its kind.
struct GameLibErrorModel {
    GameLibSystem system = GameLibSystem::Payment;
    GameLibErrorCategory category = GameLibErrorCategory::ServerError;
    QuentaGameLib::PaymentError paymentError;
    std::string reason;
    std::string instruction;
};

}  // namespace Solvane::GameLib
