#include "services/calls/MemberService.h"

#include <utility>

namespace Brevant::Data::Service::Member {

void MemberService::GetTeams(ServicePost::OnSuccess<TeamsResponse> onSuccess,
                             ServicePost::OnError<TeamsResponse> onError) {
    Core::Manager::NetworkManager::Post<TeamsResponse>(
        GetTeamsUrl, ServicePost::Answer<TeamsResponse>(std::move(onSuccess), std::move(onError)));
}

void MemberService::GetHelper(ServicePost::OnSuccess<HelperResponse> onSuccess,
                              ServicePost::OnError<HelperResponse> onError) {
    Core::Manager::NetworkManager::Post<TypeMap::Member::MemberHelperGetReq, HelperResponse>(
        GetHelperUrl, TypeMap::Member::MemberHelperGetReq{},
        ServicePost::Answer<HelperResponse>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Member
