/*
 * Runs a server sequence as a routine and records how it went. The sequence sets the outcome
 * through the Mark methods, and the end of the routine sets done separately, so the outcome is
 * final only once IsDone is true.
 */
#include "framework/base/AppApiOperation.h"

#include "foundation/routines/SolvaneCoroutine.h"

namespace Brevant::Common {

std::shared_ptr<AppApiOperation> AppApiOperation::Start(const RoutineMaker& makeRoutine) {
    std::shared_ptr<AppApiOperation> operation(new AppApiOperation());
    // The end callback holds the operation weakly, so it does not keep it alive by itself.
    std::weak_ptr<AppApiOperation> weak = operation;
    operation->run_ = Solvane::Common::SolvaneCoroutine::Process(makeRoutine(operation), [weak] {
        if (auto alive = weak.lock()) {
            alive->MarkAsDone();
        }
    });
    return operation;
}

bool AppApiOperation::IsDone() const {
    // The runner drops the end callback of a routine that threw or was stopped: such a run counts as
    // ended without success.
    if (!done_ && run_ && !run_.IsRunning()) {
        // Overrides even an earlier MarkAsSucceeded, as the routine did not reach its end.
        succeeded_ = false;
        done_ = true;
    }
    return done_;
}

// Clears every earlier error mark, so a sequence that fails, retries and succeeds reports only
// success.
void AppApiOperation::MarkAsSucceeded() {
    succeeded_ = true;
    logicalErrorOccured_ = false;
    networkErrorOccured_ = false;
    networkErrorApi_.reset();
    networkErrorException_.reset();
    cancelled_ = false;
}

// Leaves the other marks standing: after a network error, both flags are true.
void AppApiOperation::MarkAsLogicalErrorOccured() {
    succeeded_ = false;
    logicalErrorOccured_ = true;
}

void AppApiOperation::MarkAsNetworkErrorOccured() {
    succeeded_ = false;
    networkErrorOccured_ = true;
}

void AppApiOperation::MarkAsNetworkErrorOccured(std::shared_ptr<Solvane::Http::IDorroAPI> api,
                                                Solvane::Http::SolvaneHttpException exception) {
    MarkAsNetworkErrorOccured();
    networkErrorApi_ = std::move(api);
    networkErrorException_ = std::move(exception);
}

void AppApiOperation::MarkAsCancelled() {
    succeeded_ = false;
    cancelled_ = true;
}

}  // namespace Brevant::Common
