#include "scenes/home/popups/LoginBonusController.h"

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

LoginBonusController LoginBonusController::Create() {
    return {};
}

// Until the sheet takes its bonus from the server, the presents stay as the visit's answer counted them.
void LoginBonusController::Run(OnEnd onEnd) {
    const int presents = Core::Manager::DataManager::Instance().PresentBoxCountCache;
    ClosingAtOnce::Show("the login bonus's sheet",
                        [onEnd = std::move(onEnd), presents] { Extensions::ActionExtension::SafeCall(onEnd, presents); });
}

}  // namespace Brevant::Scenes::Home
