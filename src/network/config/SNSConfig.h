#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "foundation/config/ISNSConfig.h"

namespace Brevant::Core::Config {

// Japanese share pages under the game's app id (setting "sns.facebook_app_id").
class SNSConfig : public Solvane::SNS::ISNSConfig {
public:
    std::string GetTwitterLanguage() override { return "jp"; }
    std::string GetFacebookAppId() override { return Engine::Settings::Get("sns.facebook_app_id"); }
};

}  // namespace Brevant::Core::Config
