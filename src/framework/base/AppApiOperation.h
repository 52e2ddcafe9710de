#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/YieldInstruction.h"
#include "network/api/IDorroAPI.h"
#include "network/http/SolvaneHttpException.h"

namespace Brevant::Common {

// A server sequence run as one routine that other routines wait on: the sequence marks how it went and
// the operation is done when its routine ends. A routine that throws, or is stopped, ends the operation
// done and failed, so nothing waiting on it waits for ever.
class AppApiOperation : public Engine::IYieldInstruction,
                        public std::enable_shared_from_this<AppApiOperation> {
public:
    using RoutineMaker = std::function<Engine::Enumerator(std::shared_ptr<AppApiOperation>)>;

    // Makes the routine of the sequence from the new operation and starts it on the routine runner.
    static std::shared_ptr<AppApiOperation> Start(const RoutineMaker& makeRoutine);

    bool KeepWaiting() const override { return !IsDone(); }

    bool IsDone() const;
    bool IsSucceeded() const { return succeeded_; }
    bool IsFailed() const { return !succeeded_; }
    bool IsLogicalErrorOccured() const { return logicalErrorOccured_; }
    bool IsNetworkErrorOccured() const { return networkErrorOccured_; }
    bool IsCancelled() const { return cancelled_; }
    const std::shared_ptr<Solvane::Http::IDorroAPI>& NetworkErrorApi() const { return networkErrorApi_; }
    const std::optional<Solvane::Http::SolvaneHttpException>& NetworkErrorException() const {
        return networkErrorException_;
    }

    void MarkAsSucceeded();
    void MarkAsFailed() { succeeded_ = false; }
    void MarkAsLogicalErrorOccured();
    void MarkAsNetworkErrorOccured();
    void MarkAsNetworkErrorOccured(std::shared_ptr<Solvane::Http::IDorroAPI> api,
                                   Solvane::Http::SolvaneHttpException exception);
    void MarkAsCancelled();
    void MarkAsDone() { done_ = true; }

private:
    AppApiOperation() = default;

    // Settled by IsDone when the run ended without saying so.
    mutable bool done_ = false;
    mutable bool succeeded_ = false;
    bool logicalErrorOccured_ = false;
    bool networkErrorOccured_ = false;
    bool cancelled_ = false;
    std::shared_ptr<Solvane::Http::IDorroAPI> networkErrorApi_;
    std::optional<Solvane::Http::SolvaneHttpException> networkErrorException_;
    Engine::RoutineHandle run_;
};

}  // namespace Brevant::Common
