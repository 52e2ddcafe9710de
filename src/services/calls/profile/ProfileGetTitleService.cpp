/*
 * Posts the request for the titles, which takes no user id or other request object, and passes the
 * caller's callbacks on through ServicePost::Answer without touching the account.
 */
#include "services/calls/profile/ProfileGetTitleService.h"

#include <utility>

namespace Brevant::Data::Service::Profile {

using TypeMap::Profile::ProfileGetTitleDataRes;

void ProfileGetTitleService::GetUserTitle(ServicePost::OnSuccess<ProfileGetTitleDataRes> onSuccess,
                                          ServicePost::OnError<ProfileGetTitleDataRes> onError) {
    Core::Manager::NetworkManager::Post<ProfileGetTitleDataRes>(
        GetTitleUrl, ServicePost::Answer<ProfileGetTitleDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Profile
