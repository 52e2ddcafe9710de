#include "services/calls/ProfileService.h"

#include <optional>
#include <utility>

#include "player/DataManager.h"
#include "player/UserDataCacher.h"

namespace Brevant::Data::Service::Profile {

void ProfileService::RequestUpdateName(
    const std::string& userName, ServicePost::OnSuccess<TypeMap::Profile::ProfileChangeNameDataRes> onSuccess,
    ServicePost::OnError<TypeMap::Profile::ProfileChangeNameDataRes> onError) {
    using TypeMap::Profile::ProfileChangeNameDataReq;
    using TypeMap::Profile::ProfileChangeNameDataRes;
    auto stored = [userName, onSuccess = std::move(onSuccess)](
                      const std::optional<ProfileChangeNameDataRes>& response) {
        App::ClientData::UserDataCacher::UpdateUserName(userName);
        Core::Manager::DataManager::Instance().User().UserName = userName;
        Extensions::ActionExtension::SafeCall(onSuccess, response);
    };
    Core::Manager::NetworkManager::Post<ProfileChangeNameDataReq, ProfileChangeNameDataRes>(
        ChangeNameUrl, ProfileChangeNameDataReq{.changeName = userName},
        ServicePost::Answer<ProfileChangeNameDataRes>(std::move(stored), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Profile
