/*
 * Declares the titles request as a single static call, with its address beside it, so that callers
 * need no instance and hold no state.
 */
#pragma once

#include "services/calls/ServicePost.h"
#include "services/profile/ProfileMessages.h"

namespace Brevant::Data::Service::Profile {

// The player's titles.
class ProfileGetTitleService {
public:
    static constexpr const char* GetTitleUrl = "/api/profile/get_title";

    static void GetUserTitle(ServicePost::OnSuccess<TypeMap::Profile::ProfileGetTitleDataRes> onSuccess,
                             ServicePost::OnError<TypeMap::Profile::ProfileGetTitleDataRes> onError);
};

}  // namespace Brevant::Data::Service::Profile
