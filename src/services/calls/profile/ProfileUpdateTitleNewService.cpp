/*
 * Posts the given title ids in one request and hands both callbacks to ServicePost::Answer.
 * Nothing held on the device is changed in this code, so a caller that shows the marks refreshes
 * them itself from onSuccess.
 */
#include "services/calls/profile/ProfileUpdateTitleNewService.h"

#include <utility>

namespace Brevant::Data::Service::Profile {

using namespace TypeMap::Profile;

void ProfileUpdateTitleNewService::UpdateTitleNew(
    std::vector<std::int32_t> _titleMstIdList, ServicePost::OnSuccess<ProfileUpdateTitleNewDataRes> onSuccess,
    ServicePost::OnError<ProfileUpdateTitleNewDataRes> onError) {
    Core::Manager::NetworkManager::Post<ProfileUpdateTitleNewDataReq, ProfileUpdateTitleNewDataRes>(
        UpdateTitleNewUrl, ProfileUpdateTitleNewDataReq{.titleList = std::move(_titleMstIdList)},
        ServicePost::Answer<ProfileUpdateTitleNewDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Profile
