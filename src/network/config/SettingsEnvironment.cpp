#include "network/config/SettingsEnvironment.h"

#include "engine/core/Settings.h"

namespace Brevant::Core::Config {

SettingsEnvironment::SettingsEnvironment(const std::string& prefix)
    : prefix(prefix),
      GameServerDomain(setting("game_server_domain")),
      PaymentAppId(setting("payment_app_id")),
      PaymentAppSecret(setting("payment_app_secret")),
      ModerationAppId(setting("moderation_app_id")),
      ModerationAppSecret(setting("moderation_app_secret")) {}

std::string SettingsEnvironment::setting(const char* name) const {
    return Engine::Settings::Get(prefix + "." + name);
}

}  // namespace Brevant::Core::Config
