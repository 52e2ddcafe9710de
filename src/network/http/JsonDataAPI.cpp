#include "network/http/JsonDataAPI.h"

#include "engine/core/Session.h"
#include "network/http/DefaultJsonProtocol.h"

namespace Solvane::Http {
namespace {

// The client and the signal its decoding failures are passed on to. The signal is made before the
// client, so the client's listener never outlives it.
struct JsonClient {
    Signals::ConcurrentEvent<SolvaneHttpException> onDeserializeError;
    std::shared_ptr<BasicAPI> client;
};

JsonClient& jsonClient() {
    return Engine::Session::Current().Get<JsonClient>();
}

}  // namespace

Signals::ConcurrentEvent<SolvaneHttpException>& JsonDataAPI::OnDeserializeError() {
    return jsonClient().onDeserializeError;
}

BasicAPI& JsonDataAPI::api() {
    JsonClient& s = jsonClient();
    if (!s.client) {
        s.client = BasicAPI::Create(std::make_shared<DefaultJsonProtocol>());
        s.client->OnDeserializeError().Add(
            [](const SolvaneHttpException& failure) { OnDeserializeError().Dispatch(failure); });
    }
    return *s.client;
}

}  // namespace Solvane::Http
