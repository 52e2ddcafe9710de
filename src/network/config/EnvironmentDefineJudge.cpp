#include "network/config/EnvironmentDefineJudge.h"

#include "engine/core/Settings.h"

namespace Brevant::Core::Config {

EnvironmentDefineJudge::EnvironmentDefineJudge()
    : GameServerDomain(Engine::Settings::Get("environment.review.game_server_domain")),
      BackOfficeDomain(Engine::Settings::Get("environment.review.back_office_domain")),
      PaymentAppId(Engine::Settings::Get("environment.review.payment_app_id")),
      PaymentAppSecret(Engine::Settings::Get("environment.review.payment_app_secret")),
      ModerationAppId(Engine::Settings::Get("environment.review.moderation_app_id")),
      ModerationAppSecret(Engine::Settings::Get("environment.review.moderation_app_secret")) {}

}  // namespace Brevant::Core::Config
