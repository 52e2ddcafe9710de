#pragma once

#include <string>

#include "network/wrapper/ResourceDomainReceiver.h"

namespace Brevant::Core::Config {

// An environment of the released client, whose game server and service ids are the settings under one
// prefix ("environment.production", "environment.review"): a store build carries no test hosts and no
// secret in its code. Neither such environment selects hosts, marks a test user or passes maintenance.
class SettingsEnvironment : public ResourceDomainReceiver {
public:
    std::string IsTestUser() const override { return "false"; }
    bool CanHostSelect() const override { return false; }
    std::string GetGameServerDomain() const override { return GameServerDomain; }
    std::string GetResourceFileWebContentsServerDomain() const override {
        return ResourceFileWebContentsServerDomain;
    }
    std::string GetPaymentAppId() const override { return PaymentAppId; }
    std::string GetPaymentAppSecret() const override { return PaymentAppSecret; }
    std::string GetModerationAppId() const override { return ModerationAppId; }
    std::string GetModerationAppSecret() const override { return ModerationAppSecret; }
    std::string GetCdnServerDomain() const override { return fileServerDomain; }
    bool IsThroughMaintenance() const override { return false; }

protected:
    explicit SettingsEnvironment(const std::string& prefix);

    // The setting `name` under this environment's prefix.
    std::string setting(const char* name) const;

private:
    const std::string prefix;
    const std::string ResourceFileWebContentsServerDomain;
    const std::string GameServerDomain;
    const std::string PaymentAppId;
    const std::string PaymentAppSecret;
    const std::string ModerationAppId;
    const std::string ModerationAppSecret;
};

}  // namespace Brevant::Core::Config
