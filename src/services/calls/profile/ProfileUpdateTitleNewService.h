#pragma once

#include <cstdint>
#include <vector>

#include "services/calls/ServicePost.h"
#include "services/profile/ProfileMessages.h"

namespace Brevant::Data::Service::Profile {

// Clears the new marks of the titles the player has seen.
class ProfileUpdateTitleNewService {
public:
    static constexpr const char* UpdateTitleNewUrl = "/api/profile/update_new_title_flag_clear";

    static void UpdateTitleNew(
        std::vector<std::int32_t> _titleMstIdList,
        ServicePost::OnSuccess<TypeMap::Profile::ProfileUpdateTitleNewDataRes> onSuccess,
        ServicePost::OnError<TypeMap::Profile::ProfileUpdateTitleNewDataRes> onError);
};

}  // namespace Brevant::Data::Service::Profile
