/*
 * Defines the hooks through which attribution changes, event and session results and deferred deep
 * links reach the app.
 */
#pragma once

#include <string>

#include "platform/attribution/AttributionRecords.h"

namespace Solvane::Adjust {

// What the app does with the attribution service's reports.
class ISolvaneAdjustCallback {
public:
    virtual ~ISolvaneAdjustCallback() = default;

    virtual void AttributionChangedCallback(const Platform::Attribution& attribution) = 0;
    // Successes and failures of events and sessions arrive in the same record type, told apart by
    // the method called.
    virtual void EventSuccessCallback(const Platform::AttributionResult& data) = 0;
    virtual void EventFailureCallback(const Platform::AttributionResult& data) = 0;
    virtual void SessionSuccessCallback(const Platform::AttributionResult& data) = 0;
    virtual void SessionFailureCallback(const Platform::AttributionResult& data) = 0;
    virtual void DeferredDeeplinkCallback(const std::string& url) = 0;
};

}  // namespace Solvane::Adjust
