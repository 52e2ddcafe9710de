/*
 * Links the page to the present box: Init points the view's callbacks at the page's own OnQuit and
 * OnHistory and then opens the box on the data manager's presents. The page's callbacks are read
 * when raised, so they may be set after Init.
 */
#include "scenes/home/presentbox/PageMainScenePresentBoxController.h"

#include "foundation/extensions/ActionExtension.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::PresentBox {

void PageMainScenePresentBoxController::Init() {
    PageBaseController::Init();
    if (!pageView) {
        return;
    }
    const Engine::Ref<PageMainScenePresentBoxController> self(this);
    pageView->OnClose = [self] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->OnQuit);
        }
    };
    pageView->OnHistory = [self] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->OnHistory);
        }
    };
    pageView->Open(Core::Manager::DataManager::Instance().Present());
}

void PageMainScenePresentBoxController::onBackKey() {
    Core::Manager::ScreenTransitionManager::ReturnHomeScene();
}

// Dropping the callbacks releases whatever their closures captured.
void PageMainScenePresentBoxController::OnDestroy() {
    PageBaseController::OnDestroy();
    OnQuit = nullptr;
    OnHistory = nullptr;
}

}  // namespace Brevant::Scenes::PresentBox
