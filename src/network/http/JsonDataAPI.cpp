#include "network/http/JsonDataAPI.h"

#include "network/http/DefaultJsonProtocol.h"

namespace Solvane::Http {
Signals::ConcurrentEvent<SolvaneHttpException>& JsonDataAPI::OnDeserializeError() {
    static Signals::ConcurrentEvent<SolvaneHttpException> event;
    return event;
}

BasicAPI& JsonDataAPI::api() {
    static const std::shared_ptr<BasicAPI> client = [] {
        std::shared_ptr<BasicAPI> made = BasicAPI::Create(std::make_shared<DefaultJsonProtocol>());
        made->OnDeserializeError().Add(
            [](const SolvaneHttpException& failure) { OnDeserializeError().Dispatch(failure); });
        return made;
    }();
    return *client;
}

}  // namespace Solvane::Http
