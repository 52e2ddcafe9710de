#pragma once

#include <utility>

#include "services/basic/BasicDataMessages.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::Basic {

// Gold and the item stock on their own; the answer goes to the caller as it came and changes nothing.
class GetBasicDataItemService {
public:
    using Response = TypeMap::Basic::GetBasicDataItemRes;
    static constexpr const char* Url = "/api/home/get_basic_data_item";

    static void GetBasicDataItem(ServicePost::OnSuccess<Response> onSuccess,
                                 ServicePost::OnError<Response> onError) {
        Core::Manager::NetworkManager::Post<Response>(
            Url, ServicePost::Answer<Response>(std::move(onSuccess), std::move(onError)));
    }
};

}  // namespace Brevant::Data::Service::Basic
