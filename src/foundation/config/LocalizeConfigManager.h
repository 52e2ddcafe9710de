#pragma once

#include <memory>

#include "foundation/config/ILocalizeConfig.h"

namespace Solvane::Localize {

// The catalog configuration lives in the service locator; these two calls bind and resolve it.
class LocalizeConfigManager {
public:
    static void SetConfig(std::shared_ptr<ILocalizeConfig> config);
    // Throws std::out_of_range when no configuration was bound.
    static std::shared_ptr<ILocalizeConfig> GetConfig();
};

}  // namespace Solvane::Localize
