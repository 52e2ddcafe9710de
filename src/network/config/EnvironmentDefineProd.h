#pragma once

#include <string>

#include "network/wrapper/ResourceDomainReceiver.h"

namespace Brevant::Core::Config {

// The production environment, where every client starts. Its hosts and service ids are settings.
class EnvironmentDefineProd : public ResourceDomainReceiver {
public:
    EnvironmentDefineProd();

    // Makes a new store-review environment the active one.
    bool Redirect() override;
    std::string IsTestUser() const override { return "false"; }
    bool CanHostSelect() const override { return false; }
    std::string GetGameServerDomain() const override { return GameServerDomain; }
    std::string GetBackOfficeDomain() const override { return {}; }
    std::string GetResourceFileWebContentsServerDomain() const override {
        return ResourceFileWebContentsServerDomain;
    }
    std::string GetPaymentAppId() const override { return PaymentAppId; }
    std::string GetPaymentAppSecret() const override { return PaymentAppSecret; }
    std::string GetModerationAppId() const override { return ModerationAppId; }
    std::string GetModerationAppSecret() const override { return ModerationAppSecret; }
    std::string GetCdnServerDomain() const override { return fileServerDomain; }
    bool IsThroughMaintenance() const override { return false; }

private:
    const std::string ResourceFileWebContentsServerDomain;
    const std::string GameServerDomain;
    const std::string PaymentAppId;
    const std::string PaymentAppSecret;
    const std::string ModerationAppId;
    const std::string ModerationAppSecret;
};

}  // namespace Brevant::Core::Config
