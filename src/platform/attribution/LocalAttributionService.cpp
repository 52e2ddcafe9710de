/*
 * Plays the service's side back to the app: each call looks up one listener in the configuration
 * stored by Start and hands it the value before returning. Until the first start there is no
 * configuration, so the value is dropped and not kept for later.
 */
#include "platform/attribution/LocalAttributionService.h"

namespace Platform {
namespace {

template <class Listener, class Value>
void deliver(const Listener& listener, const Value& value) {
    // Calling an empty std::function throws std::bad_function_call, so a listener the app left
    // unset is skipped here.
    if (listener) {
        listener(value);
    }
}

}  // namespace

void LocalAttributionService::DeliverEventSuccess(const AttributionResult& result) const {
    if (config_) {
        deliver(config_->onEventSuccess, result);
    }
}

void LocalAttributionService::DeliverEventFailure(const AttributionResult& result) const {
    if (config_) {
        deliver(config_->onEventFailure, result);
    }
}

void LocalAttributionService::DeliverSessionSuccess(const AttributionResult& result) const {
    if (config_) {
        deliver(config_->onSessionSuccess, result);
    }
}

void LocalAttributionService::DeliverSessionFailure(const AttributionResult& result) const {
    if (config_) {
        deliver(config_->onSessionFailure, result);
    }
}

void LocalAttributionService::DeliverDeferredDeeplink(const std::string& url) const {
    if (config_) {
        deliver(config_->onDeferredDeeplink, url);
    }
}

void LocalAttributionService::DeliverAttribution(const Attribution& attribution) const {
    if (config_) {
        deliver(config_->onAttributionChanged, attribution);
    }
}

}  // namespace Platform
