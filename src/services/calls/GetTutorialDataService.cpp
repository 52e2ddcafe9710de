/*
 * Fetches the tutorial progress and reports changes to it. Fetching also updates the tutorial data
 * held by DataManager, whereas reporting a change passes the answer to the caller's callbacks and
 * leaves that data untouched here.
 */
#include "services/calls/GetTutorialDataService.h"

#include <utility>

#include "player/DataManager.h"

namespace Brevant::Data::Service::Tutorial {

void GetTutorialDataService::GetTutorialData(ServicePost::OnSuccess<Response> onSuccess,
                                             ServicePost::OnError<Response> onError) {
    // The caller's onSuccess is moved into this wrapper, so the Post below must be given written,
    // not onSuccess.
    auto written = ServicePost::AfterChange<Response>(std::move(onSuccess), [](const Response& response) {
        Core::Manager::DataManager::Instance().Tutorial().Update(response.getUserTutorialData);
    });
    Core::Manager::NetworkManager::Post<Response>(
        Url, ServicePost::Answer<Response>(std::move(written), std::move(onError)));
}

void GetTutorialDataService::UpdateTutorialData(std::int32_t process, bool isClear,
                                                ServicePost::OnSuccess<UpdateResponse> onSuccess,
                                                ServicePost::OnError<UpdateResponse> onError) {
    using Request = TypeMap::Tutorial::UpdateUserTutorialDataReq;
    // This form of Post names the request type too, since process and isClear have to be sent.
    Core::Manager::NetworkManager::Post<Request, UpdateResponse>(
        UpdateUrl, Request{.process = process, .isClear = isClear},
        ServicePost::Answer<UpdateResponse>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Tutorial
