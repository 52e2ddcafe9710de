#include "network/config/LoginConfig.h"

#include "framework/scene/SceneDebugHooks.h"
#include "network/config/EnvironmentDefine.h"

namespace Brevant::Core::Config {

std::string LoginConfig::PaymentAppId() {
    return EnvironmentDefine::GetPaymentAppId();
}

std::string LoginConfig::PaymentAppSecret() {
    return EnvironmentDefine::GetPaymentAppSecret();
}

std::string LoginConfig::ModerationAppId() {
    return EnvironmentDefine::GetModerationAppId();
}

std::string LoginConfig::ModerationAppSecret() {
    return EnvironmentDefine::GetModerationAppSecret();
}

std::map<std::string, std::string> LoginConfig::serviceKeys() {
    return {{"storeType", "google"}, {"isTestUser", EnvironmentDefine::IsTestUser()}};
}

bool LoginConfig::IsDeveloperMachine() {
    return Scene::SceneDebugHooks::IsDeveloperMachine();
}

}  // namespace Brevant::Core::Config
