#include "network/config/EnvironmentDefineProd.h"

#include <memory>

#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineJudge.h"

namespace Brevant::Core::Config {

EnvironmentDefineProd::EnvironmentDefineProd() : SettingsEnvironment("environment.production") {}

bool EnvironmentDefineProd::Redirect() {
    EnvironmentDefine::Bind(std::make_shared<EnvironmentDefineJudge>());
    return true;
}

}  // namespace Brevant::Core::Config
