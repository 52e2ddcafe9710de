#include "framework/startup/PageMainSceneTitleController.h"

#include "engine/core/Session.h"
#include "player/prefs/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Scene {
namespace {

struct SupportButtonsEnabledState {
    bool value = true;
};

bool& supportButtonsEnabled() {
    return Engine::Session::Current().Get<SupportButtonsEnabledState>().value;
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
