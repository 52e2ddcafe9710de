#include "framework/startup/SceneTitleController.h"

#include <string>

#include "engine/core/Session.h"
#include "framework/ApplicationManager.h"
#include "player/UserDataCacher.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Scene {
namespace {

struct TitleControllerInstance {
    Engine::Ref<SceneTitleController> live;
};

Engine::Ref<SceneTitleController>& instance() {
    return Engine::Session::Current().Get<TitleControllerInstance>().live;
}

}  // namespace

Engine::Ref<SceneTitleController> SceneTitleController::Instance() {
    return instance();
}

void SceneTitleController::init(int /*pageIndex*/, std::shared_ptr<SceneArgs> /*args*/) {
    instance() = this;
    isLogin = false;
}

void SceneTitleController::ShowRefundBalancePopup() {
    // A player known to the server reads the notice meant for the closing popup, any other the one for
    // players without an account.
    Engine::Ref<Manager::ApplicationManager> application = Manager::ApplicationManager::Instance();
    const bool knownPlayer = App::ClientData::UserDataCacher::GetCachedUserData().UserID != 0;
    std::string text;
    if (application) {
        text =
            (knownPlayer ? application->AppliStatusEndText2 : application->AppliStatusEndText1).value_or("");
    }
    UI::UIDialogOk::Open("重要なお知らせ", std::move(text), nullptr, nullptr);
    isLogin = false;
}

}  // namespace Brevant::Core::Scene
