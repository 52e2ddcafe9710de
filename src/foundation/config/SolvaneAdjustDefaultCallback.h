/*
 * Gives every attribution hook an empty body, so a subclass need override just the hooks it cares
 * about.
 */
#pragma once

#include "foundation/config/ISolvaneAdjustCallback.h"

namespace Solvane::Adjust {

// Ignores every report.
class SolvaneAdjustDefaultCallback : public ISolvaneAdjustCallback {
public:
    void AttributionChangedCallback(const Platform::Attribution& /*attribution*/) override {}
    void EventSuccessCallback(const Platform::AttributionResult& /*data*/) override {}
    void EventFailureCallback(const Platform::AttributionResult& /*data*/) override {}
    void SessionSuccessCallback(const Platform::AttributionResult& /*data*/) override {}
    void SessionFailureCallback(const Platform::AttributionResult& /*data*/) override {}
    // The address is dropped, so an app that routes deferred links must override this hook.
    void DeferredDeeplinkCallback(const std::string& /*url*/) override {}
};

}  // namespace Solvane::Adjust
