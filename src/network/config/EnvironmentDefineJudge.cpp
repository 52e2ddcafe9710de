#include "network/config/EnvironmentDefineJudge.h"

namespace Brevant::Core::Config {

EnvironmentDefineJudge::EnvironmentDefineJudge()
    : SettingsEnvironment("environment.review"), BackOfficeDomain(setting("back_office_domain")) {}

}  // namespace Brevant::Core::Config
