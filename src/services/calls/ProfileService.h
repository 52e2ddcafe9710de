#pragma once

#include <string>

#include "services/calls/ServicePost.h"
#include "services/profile/ProfileMessages.h"

namespace Brevant::Data::Service::Profile {

// The player's own profile.
class ProfileService {
public:
    static constexpr const char* ChangeNameUrl = "/api/profile/change_name";

    // Once the server has taken the name, the device's cached user has it before onSuccess runs.
    static void RequestUpdateName(
        const std::string& userName,
        ServicePost::OnSuccess<TypeMap::Profile::ProfileChangeNameDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Profile::ProfileChangeNameDataRes> onError);
};

}  // namespace Brevant::Data::Service::Profile
