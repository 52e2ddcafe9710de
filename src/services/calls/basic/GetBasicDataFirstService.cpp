#include "services/calls/basic/GetBasicDataFirstService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Basic {

void GetBasicDataFirstService::GetBasicDataFirst(ServicePost::OnSuccess<Response> onSuccess,
                                                 ServicePost::OnError<Response> onError) {
    auto applied = ServicePost::Applied<Response>(
        [](const Response& response) {
            return Core::Manager::DataManager::Instance().UpdateFromFirstResponse(response.getBasicDataFirst);
        },
        "the first basic data lacks the account, the missions or the followers", std::move(onSuccess),
        onError);
    Core::Manager::NetworkManager::Post<Response>(Url,
                                                  ServicePost::Answer<Response>(std::move(applied), onError));
}

}  // namespace Brevant::Data::Service::Basic
