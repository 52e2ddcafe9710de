#pragma once

#include <string>

#include "services/global/GetInitialDataRes.h"

namespace Brevant::Core::Config {

// One server environment: the hosts and service ids the client uses in it.
class IEnvironmentDefine {
public:
    virtual ~IEnvironmentDefine() = default;

    // Switches to the next environment; true when a switch happened.
    virtual bool Redirect() = 0;
    // The "isTestUser" value for the payment and moderation services.
    virtual std::string IsTestUser() const = 0;
    virtual bool CanHostSelect() const = 0;
    // Whether content downloads need short-lived access tokens.
    virtual bool IsPermitAkamai() const = 0;
    // Host of the game server, without scheme.
    virtual std::string GetGameServerDomain() const = 0;
    virtual std::string GetBackOfficeDomain() const = 0;
    // The content base: the content domain followed by the resource version.
    virtual std::string GetResourceFileServerDomain() const = 0;
    virtual std::string GetResourceFileWebContentsServerDomain() const = 0;
    virtual std::string GetPaymentAppId() const = 0;
    virtual std::string GetPaymentAppSecret() const = 0;
    virtual std::string GetModerationAppId() const = 0;
    virtual std::string GetModerationAppSecret() const = 0;
    // The content domain without the version.
    virtual std::string GetCdnServerDomain() const = 0;
    virtual bool IsThroughMaintenance() const = 0;
    // Keeps the content domain and the token flag that the server hands out with the initial data.
    virtual void OnSyncResourceDomain(const Data::TypeMap::Global::InitialDataResourceDomain& response) = 0;
    virtual void OnSyncResourceDomain(std::string domain, bool isAkamai) = 0;
};

}  // namespace Brevant::Core::Config
