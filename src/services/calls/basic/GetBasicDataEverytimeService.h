#pragma once

#include "services/basic/BasicDataMessages.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::Basic {

// The summary of a home visit: the data manager takes its share, then the missions take the daily
// campaign and, when the answer has them, today's daily missions.
class GetBasicDataEverytimeService {
public:
    using Response = TypeMap::Basic::GetBasicDataEverytimeRes;
    static constexpr const char* Url = "/api/home/get_basic_data_everytime";

    static void GetBasicDataEverytime(ServicePost::OnSuccess<Response> onSuccess,
                                      ServicePost::OnError<Response> onError);
};

}  // namespace Brevant::Data::Service::Basic
