#pragma once

#include <cstdint>

#include "services/basic/BasicDataMessages.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::Basic {

// The summary after a play: the daily campaign is replaced before the data manager takes the present
// count and the clear counts.
class GetBasicDataAfterPuzzleService {
public:
    using Response = TypeMap::Basic::GetBasicDataAfterPuzzleRes;
    static constexpr const char* Url = "/api/home/get_basic_data_after_puzzle";

    static void GetBasicDataAfterPuzzle(std::int32_t stageType, ServicePost::OnSuccess<Response> onSuccess,
                                        ServicePost::OnError<Response> onError);
};

}  // namespace Brevant::Data::Service::Basic
