#pragma once

#include <functional>
#include <optional>

#include "services/calls/ServicePost.h"
#include "services/tutorial/TutorialMessages.h"

namespace Brevant::Data::Service::Tutorial {

// Reads the tutorial's progress at start-up and sets the data manager's tutorial from it. The container
// form with the local write; the answer holds plain values only, so the write stores nothing.
class GetTutorialDataService {
public:
    using Response = TypeMap::Tutorial::GetUserTutorialDataRes;
    static constexpr const char* Url = "/api/tutorial/get_user_tutorial_data";

    // The tutorial is set before onSuccess; a player stored in team editing or in the game cycle
    // resumes in the game cycle at its sub-step 3.
    static void GetTutorialData(std::function<void(const std::optional<Response>&)> onSuccess,
                                ServicePost::OnContainerError<Response> onError);
};

}  // namespace Brevant::Data::Service::Tutorial
