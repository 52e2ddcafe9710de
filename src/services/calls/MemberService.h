#pragma once

#include "services/calls/ServicePost.h"
#include "services/team/MemberMessages.h"

namespace Brevant::Data::Service::Member {

// The player's saved teams and the member lent as helper.
class MemberService {
public:
    using TeamsResponse = TypeMap::Member::MemberGetRes;
    using HelperResponse = TypeMap::Member::MemberHelperGetRes;
    static constexpr const char* GetTeamsUrl = "/api/team_formation/get_scene_team_formation";
    static constexpr const char* GetHelperUrl = "/api/team_formation/get_helper_member";

    static void GetTeams(ServicePost::OnSuccess<TeamsResponse> onSuccess,
                         ServicePost::OnError<TeamsResponse> onError);
    static void GetHelper(ServicePost::OnSuccess<HelperResponse> onSuccess,
                          ServicePost::OnError<HelperResponse> onError);
};

}  // namespace Brevant::Data::Service::Member
