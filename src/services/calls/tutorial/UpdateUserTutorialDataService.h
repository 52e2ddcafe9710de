#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/calls/ServicePost.h"
#include "services/tutorial/TutorialMessages.h"

namespace Brevant::Data::Service::Tutorial {

// Reports the step the tutorial has reached. The container form with the local write, which stores
// nothing for this plain answer; the answer reaches onSuccess unchanged.
class UpdateUserTutorialDataService {
public:
    using Response = TypeMap::Tutorial::UpdateUserTutorialDataRes;
    static constexpr const char* Url = "/api/tutorial/update_user_tutorial_data";

    static void UpdateTutorialData(std::int32_t process, bool isClear,
                                   std::function<void(const std::optional<Response>&)> onSuccess,
                                   ServicePost::OnContainerError<Response> onError);
};

}  // namespace Brevant::Data::Service::Tutorial
