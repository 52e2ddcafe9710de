#include "network/config/EnvironmentDefineProd.h"

#include <memory>

#include "engine/core/Settings.h"
#include "network/config/EnvironmentDefine.h"
#include "network/config/EnvironmentDefineJudge.h"

namespace Brevant::Core::Config {

EnvironmentDefineProd::EnvironmentDefineProd()
    : GameServerDomain(Engine::Settings::Get("environment.production.game_server_domain")),
      PaymentAppId(Engine::Settings::Get("environment.production.payment_app_id")),
      PaymentAppSecret(Engine::Settings::Get("environment.production.payment_app_secret")),
      ModerationAppId(Engine::Settings::Get("environment.production.moderation_app_id")),
      ModerationAppSecret(Engine::Settings::Get("environment.production.moderation_app_secret")) {}

bool EnvironmentDefineProd::Redirect() {
    EnvironmentDefine::Bind(std::make_shared<EnvironmentDefineJudge>());
    return true;
}

}  // namespace Brevant::Core::Config
