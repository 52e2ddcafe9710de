/*
 * Keeps no state of its own: both calls pass straight to the container's entry for
 * ILocalizeConfig, so a configuration must be bound before GetConfig.
 */
#include "foundation/config/LocalizeConfigManager.h"

#include "foundation/locator/DefaultContainer.h"

namespace Solvane::Localize {

void LocalizeConfigManager::SetConfig(std::shared_ptr<ILocalizeConfig> config) {
    Common::DefaultContainer::Bind<ILocalizeConfig>(std::move(config));
}

std::shared_ptr<ILocalizeConfig> LocalizeConfigManager::GetConfig() {
    return Common::DefaultContainer::Resolve<ILocalizeConfig>();
}

}  // namespace Solvane::Localize
