#pragma once

#include "services/basic/BasicDataMessages.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::Basic {

// The account summary after login, applied to the data manager before the caller hears of it.
class GetBasicDataFirstService {
public:
    using Response = TypeMap::Basic::GetBasicDataFirstRes;
    static constexpr const char* Url = "/api/home/get_basic_data_first";

    static void GetBasicDataFirst(ServicePost::OnSuccess<Response> onSuccess,
                                  ServicePost::OnError<Response> onError);
};

}  // namespace Brevant::Data::Service::Basic
