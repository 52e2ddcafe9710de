#pragma once

#include <cstdint>

#include "network/account/IGameLibErrorHandler.h"

namespace Brevant::GameLib {

// The standard dialog of a service failure, by the level the service gives its code: information ends
// silently; a warning shows the code and ends, or offers one retry when there is something to retry,
// and declining it logs the player out; an error shows the code and logs the player out.
class GameLibErrorHandler : public IGameLibErrorHandler {
public:
    void OnFailure(std::int32_t errorCode, Action onEnd, Action onRetry) override;
    void OnFailure(QuentaGameLib::ErrorLevelType level, std::int32_t errorCode, Action onEnd,
                   Action onRetry) override;
    void OnFailure(const Solvane::GameLib::GameLibErrorModel& errorModel, Action onEnd,
                   Action onRetry) override;
};

}  // namespace Brevant::GameLib
