#include "services/calls/tutorial/UpdateUserTutorialDataService.h"

#include <utility>

namespace Brevant::Data::Service::Tutorial {

void UpdateUserTutorialDataService::UpdateTutorialData(
    std::int32_t process, bool isClear, std::function<void(const std::optional<Response>&)> onSuccess,
    ServicePost::OnContainerError<Response> onError) {
    using Core::Manager::NetworkManager;
    NetworkManager::Post<TypeMap::Tutorial::UpdateUserTutorialDataReq, Response>(
        Url, TypeMap::Tutorial::UpdateUserTutorialDataReq{.process = process, .isClear = isClear ? 1 : 0},
        ServicePost::PayloadOrFirstError<Response>(std::move(onSuccess), std::move(onError)),
        {.write = true, .insertType = NetworkManager::InsertType::OrReplace, .async = false});
}

}  // namespace Brevant::Data::Service::Tutorial
