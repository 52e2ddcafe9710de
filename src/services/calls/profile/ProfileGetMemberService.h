#pragma once

#include <cstdint>
#include <functional>

#include "player/Member.h"
#include "services/calls/ServicePost.h"
#include "services/profile/ProfileMessages.h"

namespace Brevant::Data::Service::Profile {

// A player's helper member in detail. The player's own member is answered from the owned members at
// once, with no request.
class ProfileGetMemberService {
public:
    static constexpr const char* GetMemberUrl = "/api/profile/select_member_profile";

    // The member lives while onSuccess runs; a caller that keeps it copies it. None when the player does
    // not own the member asked for, or when the client has no master row for a fetched one.
    using OnMember = std::function<void(App::ClientData::Member*)>;

    static void GetMemberData(std::uint32_t userId, std::uint32_t memberMstId, OnMember onSuccess,
                              ServicePost::OnError<TypeMap::Profile::ProfileGetMemberDataRes> onError);
};

}  // namespace Brevant::Data::Service::Profile
