#pragma once

#include <cstdint>
#include <functional>

#include "network/account/GameLibErrorModel.h"
#include "platform/quenta/PaymentError.h"

namespace Brevant::GameLib {

// Shows the player a failure of the payment and account service. onEnd and onRetry may be absent.
class IGameLibErrorHandler {
public:
    using Action = std::function<void()>;

    virtual ~IGameLibErrorHandler() = default;

    virtual void OnFailure(std::int32_t errorCode, Action onEnd, Action onRetry) = 0;
    virtual void OnFailure(QuentaGameLib::ErrorLevelType level, std::int32_t errorCode, Action onEnd,
                           Action onRetry) = 0;
    virtual void OnFailure(const Solvane::GameLib::GameLibErrorModel& errorModel, Action onEnd,
                           Action onRetry) = 0;
};

}  // namespace Brevant::GameLib
