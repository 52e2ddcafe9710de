/*
 * Copies the bound config into the platform's own structure, routes the service's reports to the
 * bound callback object, adds the app secret if it is complete, and starts the service. Both
 * interfaces must be bound in DefaultContainer before Create runs. Create keeps no record of
 * having run; the set-up in AdjustController is what limits it to once per session.
 */
#include "foundation/bridges/attribution/SolvaneAdjust.h"

#include <memory>

#include "foundation/config/ISolvaneAdjustCallback.h"
#include "foundation/config/ISolvaneAdjustConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "platform/attribution/AttributionService.h"

namespace Solvane::Adjust {
namespace {

// The service signs with the whole secret or not at all; a secret id without its four numbers is a
// broken build setting, and the service then starts unsigned rather than not at all.
std::optional<Platform::AttributionAppSecret> appSecret(ISolvaneAdjustConfig& config) {
    const std::optional<std::int64_t> secretId = config.GetSecretId();
    // No secret id is the ordinary unsigned case, so it passes without a log entry.
    if (!secretId) {
        return std::nullopt;
    }
    const auto info1 = config.GetInfo1();
    const auto info2 = config.GetInfo2();
    const auto info3 = config.GetInfo3();
    const auto info4 = config.GetInfo4();
    // Tests whether each number is present, not its value, so a given 0 counts. An id with three
    // of the four numbers logs the error and yields no secret.
    if (!info1 || !info2 || !info3 || !info4) {
        Debug::LogError(
            "The attribution app secret lacks some of its numbers; the service starts without it.");
        return std::nullopt;
    }
    return Platform::AttributionAppSecret{*secretId, *info1, *info2, *info3, *info4};
}

}  // namespace

void SolvaneAdjust::Create() {
    const auto config = Common::DefaultContainer::Resolve<ISolvaneAdjustConfig>();
    const std::shared_ptr<ISolvaneAdjustCallback> callback =
        Common::DefaultContainer::Resolve<ISolvaneAdjustCallback>();

    Platform::AttributionConfig service;
    service.appToken = config->GetAppToken();
    service.environment = config->GetAdjustEnvironment();
    service.logLevel = config->GetAdjustLogLevel();
    service.sendInBackground = config->GetSendInBackground();
    service.launchDeferredDeeplink = config->GetLaunchDeferredDeeplink();

    // Each handler captures the shared pointer by value, because reports arrive after Create has
    // returned. The callback object thus lives as long as the service holds any of these handlers;
    // capturing by reference would leave them pointing at a dead local.
    service.onEventSuccess = [callback](const Platform::AttributionResult& data) {
        callback->EventSuccessCallback(data);
    };
    service.onEventFailure = [callback](const Platform::AttributionResult& data) {
        callback->EventFailureCallback(data);
    };
    service.onSessionSuccess = [callback](const Platform::AttributionResult& data) {
        callback->SessionSuccessCallback(data);
    };
    service.onSessionFailure = [callback](const Platform::AttributionResult& data) {
        callback->SessionFailureCallback(data);
    };
    service.onDeferredDeeplink = [callback](const std::string& url) {
        callback->DeferredDeeplinkCallback(url);
    };
    service.onAttributionChanged = [callback](const Platform::Attribution& attribution) {
        callback->AttributionChangedCallback(attribution);
    };

    service.appSecret = appSecret(*config);
    // The service receives its settings, handlers and secret together in this call, so any new
    // field has to be filled in above it.
    Platform::AttributionService::Get().Start(service);
}

}  // namespace Solvane::Adjust
