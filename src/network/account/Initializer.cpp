#include "network/account/Initializer.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/locator/DefaultContainer.h"
#include "foundation/locator/SingletonRegistry.h"
#include "network/account/IGameLibLoginConfig.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {
namespace {

bool& initialized() {
    static bool flag = false;
    static const bool tracked = (Common::SingletonRegistry::Track([] { flag = false; }), true);
    (void)tracked;
    return flag;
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
    if (std::string uuid = QuentaGameLib::Payment::getUUID(); !uuid.empty()) {
        Http::DorroUserInfo::SetUUID(std::move(uuid));
    }
    initialized() = true;
}

}  // namespace Solvane::GameLib
