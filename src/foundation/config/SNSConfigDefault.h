#pragma once

#include "engine/core/Settings.h"
#include "foundation/config/ISNSConfig.h"

namespace Solvane::SNS {

// Japanese share pages under the build's default app id (setting "sns.default_facebook_app_id").
class SNSConfigDefault : public ISNSConfig {
public:
    std::string GetTwitterLanguage() override { return "jp"; }
    std::string GetFacebookAppId() override { return Engine::Settings::Get("sns.default_facebook_app_id"); }
};

}  // namespace Solvane::SNS
