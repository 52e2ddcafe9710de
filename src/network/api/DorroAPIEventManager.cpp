/*
 * Decides what becomes of a call that failed, by error code range for an answer with errors and by
 * exception reason for a failed transfer. A call leaves here in one of four ways: handed to the
 * caller, started again after a wait, put in ErrorQueue for the user, or reported and cancelled.
 * Queued calls restart only through the queue's Retry, and CancelHandler takes a cancelled call
 * out of it. ErrorQueue and EventListener are used without a null check, so both must be set
 * before a handler runs.
 */
#include "network/api/DorroAPIEventManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "foundation/time/DateTime.h"
#include "network/api/IDorroConfig.h"

namespace Solvane::Http {
namespace {

using Brevant::Extensions::ActionExtension;
using Reason = SolvaneHttpException::Reason;

bool worthRetrying(Reason reason) {
    return reason == Reason::Offline || reason == Reason::Timeout || reason == Reason::NetworkError ||
           reason == Reason::ServerError;
}

}  // namespace

// Each bound is exclusive and the tests run in ascending order: 20999 is Polling, 21000 is
// RecoverableError. Zero and negative codes fall in FreeRange, and codes from 60000 up are logged
// but still count as ServerError.
DorroAPIErrorCategory DorroAPIEventManager::ToDorroErrorCategory(std::int32_t errorCode) {
    if (errorCode < 10000) {
        return DorroAPIErrorCategory::FreeRange;
    }
    if (errorCode < 20000) {
        return DorroAPIErrorCategory::LogicalError;
    }
    if (errorCode < 21000) {
        return DorroAPIErrorCategory::Polling;
    }
    if (errorCode < 40000) {
        return DorroAPIErrorCategory::RecoverableError;
    }
    if (errorCode < 50000) {
        return DorroAPIErrorCategory::ClientError;
    }
    if (errorCode > 59999) {
        Engine::Log::Warning("[http] unknown range for DorroErrorCategory conversion: " +
                             std::to_string(errorCode));
    }
    return DorroAPIErrorCategory::ServerError;
}

void DorroAPIEventManager::LogicalErrorHandler(const std::shared_ptr<IDorroAPI>& api,
                                               const std::function<void()>& next) {
    // An answer without a first error gets code 0, which is FreeRange and so goes to the caller
    // through next.
    const std::int32_t code = api->FirstResError() ? api->FirstResError()->code : 0;
    switch (ToDorroErrorCategory(code)) {
        case DorroAPIErrorCategory::FreeRange:
        case DorroAPIErrorCategory::LogicalError:
            ActionExtension::SafeCall(next);
            return;
        case DorroAPIErrorCategory::Polling:
            polling(api);
            return;
        case DorroAPIErrorCategory::RecoverableError:
            recover(api);
            return;
        case DorroAPIErrorCategory::ClientError:
        case DorroAPIErrorCategory::ServerError:
            if (api->EnableErrorUI()) {
                EventListener->OnNonRecoverableError(api);
            } else {
                api->Cancel();
            }
            return;
    }
}

void DorroAPIEventManager::ErrorHandler(const std::shared_ptr<IDorroAPI>& api,
                                        const SolvaneHttpException& exception) {
    if (worthRetrying(exception.ErrorReason)) {
        // Queued before the listener is told, so a listener that retries or abandons the queue at
        // once includes this call.
        ErrorQueue->Add(api);
        EventListener->OnNetworkError(api, exception);
        return;
    }
    EventListener->OnNonRecoverableError(api, exception);
    api->Cancel();
}

void DorroAPIEventManager::CancelHandler(const std::shared_ptr<IDorroAPI>& api) {
    // Without this a later Retry of the queue would start the cancelled call again. Removing a
    // call that is not queued does nothing.
    ErrorQueue->Remove(api);
    EventListener->OnCancel(api);
}

// Polled on the device clock from the call's first start, so the exchanges themselves count.
void DorroAPIEventManager::polling(const std::shared_ptr<IDorroAPI>& api) {
    const auto config = Common::DefaultContainer::Resolve<IDorroConfig>();
    // A call with no start time counts as started now, so its elapsed time is about zero. With a 5
    // second timeout, a call started 5 seconds ago is queued instead of polled again.
    const DateTime startedAt = api->RequestStartTime().value_or(DateTime::Now());
    if ((DateTime::Now() - startedAt).TotalSeconds() >= config->GetPollingTimeout()) {
        ErrorQueue->Add(api);
        EventListener->OnRetryExpired(api);
        return;
    }
    api->MakeActive();
    // A call cancelled while it waited to poll stays cancelled.
    Common::SolvaneCoroutine::Process(
        Engine::WaitForSeconds{static_cast<float>(config->GetPollingInterval())}, [api] {
            if (api->Active()) {
                api->Retry(true);
            }
        });
}

void DorroAPIEventManager::recover(const std::shared_ptr<IDorroAPI>& api) {
    api->MakeActive();
    // False means no automatic retry is left, and the call is then queued or cancelled below.
    if (api->Retry(false)) {
        EventListener->OnRetry(api, api->RetryStrategy()->Attempts());
        return;
    }
    if (!api->EnableErrorUI()) {
        api->Cancel();
        return;
    }
    ErrorQueue->Add(api);
    EventListener->OnRetryExpired(api);
}

}  // namespace Solvane::Http
