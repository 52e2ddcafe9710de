#include "foundation/LocalizeConfigManager.h"

#include <stdexcept>

namespace Solvane::Localize {
namespace {

// TEMPORARY until the service locator lands: then these become DefaultContainer::Bind/Resolve.
std::shared_ptr<ILocalizeConfig>& bound() {
    static std::shared_ptr<ILocalizeConfig> config;
    return config;
}

}  // namespace

void LocalizeConfigManager::SetConfig(std::shared_ptr<ILocalizeConfig> config) {
    bound() = std::move(config);
}

std::shared_ptr<ILocalizeConfig> LocalizeConfigManager::GetConfig() {
    if (!bound()) {
        throw std::out_of_range("ILocalizeConfig is not bound");
    }
    return bound();
}

}  // namespace Solvane::Localize
