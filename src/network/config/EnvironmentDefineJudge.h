#pragma once

#include <string>

#include "network/config/SettingsEnvironment.h"

namespace Brevant::Core::Config {

// The store-review environment, for builds newer than the client version production announces. It is
// the last environment: it never redirects.
class EnvironmentDefineJudge : public SettingsEnvironment {
public:
    EnvironmentDefineJudge();

    bool Redirect() override { return false; }
    std::string GetBackOfficeDomain() const override { return BackOfficeDomain; }

private:
    const std::string BackOfficeDomain;
};

}  // namespace Brevant::Core::Config
