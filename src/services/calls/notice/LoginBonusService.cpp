/*
 * Posts the login bonus request, which takes no request object, and passes the caller's callbacks
 * on through ServicePost::Answer; no player data is changed here, so applying the answer is left
 * to the caller.
 */
#include "services/calls/notice/LoginBonusService.h"

#include <utility>

namespace Brevant::Data::Service::LoginBonus {

void LoginBonusService::GetLoginBonus(ServicePost::OnSuccess<TypeMap::LoginBonus::GetLoginBonusRes> OnSuccess,
                                      ServicePost::OnError<TypeMap::LoginBonus::GetLoginBonusRes> OnError) {
    using TypeMap::LoginBonus::GetLoginBonusRes;
    Core::Manager::NetworkManager::Post<GetLoginBonusRes>(
        UrlGetLoginBonus, ServicePost::Answer<GetLoginBonusRes>(std::move(OnSuccess), std::move(OnError)));
}

}  // namespace Brevant::Data::Service::LoginBonus
