/*
 * Starts the payment service at most once per session state: the flag is looked up in the current
 * session, and a set flag makes Initialize() return before it touches the configuration.
 */
#include "network/account/Initializer.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Session.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/account/IGameLibLoginConfig.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {
namespace {

struct InitializedState {
    bool value = false;
};

bool& initialized() {
    return Engine::Session::Current().Get<InitializedState>().value;
}

}  // namespace

void Initializer::Initialize() {
    if (initialized()) {
        return;
    }
    std::shared_ptr<Login::IGameLibLoginConfig> config =
        Common::DefaultContainer::Resolve<Login::IGameLibLoginConfig>();
    if (!config) {
        throw std::logic_error("the payment service needs a login configuration");
    }
    QuentaGameLib::Payment::initialize(config->PaymentAppId(), config->PaymentAppSecret(),
                                       config->PaymentConfigKeys());
    // An empty uuid means the device has no account yet, and the session's uuid is then left as it
    // is.
    if (std::string uuid = QuentaGameLib::Payment::getUUID(); !uuid.empty()) {
        Http::DorroUserInfo::SetUUID(std::move(uuid));
    }
    // Set last, so that an exception from a step above leaves the flag false.
    initialized() = true;
}

}  // namespace Solvane::GameLib
