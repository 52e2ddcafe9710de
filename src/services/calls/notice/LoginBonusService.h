#pragma once

#include "services/calls/ServicePost.h"
#include "services/notice/LoginBonusMessages.h"

namespace Brevant::Data::Service::LoginBonus {

// The login bonuses this login grants, and the presents waiting once they are given.
class LoginBonusService {
public:
    static constexpr const char* UrlGetLoginBonus = "/api/login_bonus/get_login_bonus";

    static void GetLoginBonus(ServicePost::OnSuccess<TypeMap::LoginBonus::GetLoginBonusRes> OnSuccess,
                              ServicePost::OnError<TypeMap::LoginBonus::GetLoginBonusRes> OnError);
};

}  // namespace Brevant::Data::Service::LoginBonus
