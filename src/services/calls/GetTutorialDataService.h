#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/tutorial/TutorialMessages.h"

namespace Brevant::Data::Service::Tutorial {

// The player's tutorial progress: read into the tutorial model before the caller hears of it, and
// reported as the tutorial goes on.
class GetTutorialDataService {
public:
    using Response = TypeMap::Tutorial::GetUserTutorialDataRes;
    static constexpr const char* Url = "/api/tutorial/get_user_tutorial_data";

    using UpdateResponse = TypeMap::Tutorial::UpdateUserTutorialDataRes;
    static constexpr const char* UpdateUrl = "/api/tutorial/update_user_tutorial_data";

    static void GetTutorialData(ServicePost::OnSuccess<Response> onSuccess,
                                ServicePost::OnError<Response> onError);
    // Reports the step reached and whether the tutorial is finished.
    static void UpdateTutorialData(std::int32_t process, bool isClear,
                                   ServicePost::OnSuccess<UpdateResponse> onSuccess,
                                   ServicePost::OnError<UpdateResponse> onError);
};

}  // namespace Brevant::Data::Service::Tutorial
