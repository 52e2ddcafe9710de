#pragma once

#include <string>

#include "network/config/SettingsEnvironment.h"

namespace Brevant::Core::Config {

// The production environment, where every client starts.
class EnvironmentDefineProd : public SettingsEnvironment {
public:
    EnvironmentDefineProd();

    // Makes a new store-review environment the active one.
    bool Redirect() override;
    std::string GetBackOfficeDomain() const override { return {}; }
};

}  // namespace Brevant::Core::Config
