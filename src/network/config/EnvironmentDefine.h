#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/config/IEnvironmentDefine.h"

namespace Brevant::Core::Config {

// The active server environment, and every question about hosts and service ids forwarded to it. The
// client starts in production; a redirect moves it to store review and points the API client there.
// The number of redirects made is stored on the device, so that the next start restores them.
class EnvironmentDefine {
public:
    // Production redirects to store review, which is the last environment.
    static constexpr std::int32_t MaxRedirectCount = 1;

    // None until an environment is bound.
    static const std::shared_ptr<IEnvironmentDefine>& Instance();
    static void Bind(std::shared_ptr<IEnvironmentDefine> instance);
    // Set by the first redirect that switched the environment, for the rest of the run.
    static bool IsRedirected();

    // Asks the active environment to switch; when it did, every later API call goes to the new game
    // server. Answers whether it switched.
    static bool Redirect();
    // Makes the redirects the device has stored, counted within what the environments allow.
    static void RestoreHost();

    // Fetches this start's initial data: the content domain goes to the active environment and the
    // loading-art choice to the device, then onSuccess. An answer lacking its initial data or its
    // content domain, and a failed request, end in onError.
    static void SyncInitialData(std::function<void()> onSuccess, std::function<void()> onError);

    // Forwarded to the active environment; throws std::logic_error while none is bound.
    static std::string GetGameServerDomain();
    static std::string GetBackOfficeDomain();
    static std::string GetResourceFileServerDomain();
    static std::string GetResourceFileWebContentsServerDomain();
    static std::string GetPaymentAppId();
    static std::string GetPaymentAppSecret();
    static std::string GetModerationAppId();
    static std::string GetModerationAppSecret();
    static std::string GetCdnServerDomain();
    static std::string IsTestUser();
    static bool IsPermitAkamai();

private:
    static std::shared_ptr<IEnvironmentDefine> active();
};

}  // namespace Brevant::Core::Config
