#include "framework/startup/PageMainSceneTitleController.h"

#include "foundation/locator/SingletonRegistry.h"
#include "player/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Scene {
namespace {

bool& supportButtonsEnabled() {
    static bool enabled = true;
    static const bool tracked = (Solvane::Common::SingletonRegistry::Track([] { enabled = true; }), true);
    (void)tracked;
    return enabled;
}

}  // namespace

void PageMainSceneTitleController::SetSupportGPSButtonEnabled() {
    const auto status =
        Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>();
    supportButtonsEnabled() = !status.isAppliStatusEnd;
}

bool PageMainSceneTitleController::IsSupportGPSButtonEnabled() {
    return supportButtonsEnabled();
}

}  // namespace Brevant::Core::Scene
