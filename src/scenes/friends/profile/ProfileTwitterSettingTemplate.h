#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

// The contents of the social-link settings ("UIPopupTwitterConnectConfig" of "Common/Profile"), laid out
// for the reference portrait screen: the public and private choices, the release and the account help.
class ProfileTwitterSettingTemplate {
public:
    static constexpr const char* Name = "UIPopupTwitterConnectConfig";
    static constexpr float Width = 600.0f;

    static std::shared_ptr<Engine::Asset> Make();
};

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
