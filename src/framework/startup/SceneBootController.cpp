/*
 * Drives the logo pages with one counter. Showing a page passes it a callback that advances the
 * counter and shows the next, until the counter passes the list and the opening scene is
 * requested.
 */
#include "framework/startup/SceneBootController.h"

#include "engine/loop/Screen.h"
#include "foundation/defines/GameDefine.h"

namespace Brevant::Core::Scene {

void SceneBootController::init(int pageIndex, std::shared_ptr<SceneArgs> args) {
    SetScrennSize();
    SceneBaseController::init(pageIndex, std::move(args));
    for (const Engine::Ref<PageSceneBootView>& page : pageView) {
        if (PageSceneBootView* view = page.Get()) {
            view->GetSceneObject()->SetActive(false);
        }
    }
    // With three pages, steps 0 to 2 each display one and step 3 switches scene.
    show();
}

void SceneBootController::SetScrennSize() {
    Define::GameDefine::GameScreenHeight() = Engine::Screen::Height();
    Define::GameDefine::GameScreenWidth() = Engine::Screen::Width();
}

void SceneBootController::nextDisp() {
    ++step;
    show();
}

void SceneBootController::show() {
    if (step >= static_cast<int32_t>(pageView.size())) {
        Manager::ScreenTransitionManager::SwitchStart(SceneSwitch::SceneLevel::Opening, 0);
        return;
    }
    PageSceneBootView* page = pageView[static_cast<size_t>(step)].Get();
    if (!page) {
        // A page that went with its object counts as shown.
        nextDisp();
        return;
    }
    // The page may report back after this controller is gone, so the callback tests its reference
    // first.
    page->Disp([self = Engine::Ref<SceneBootController>(this)] {
        if (self) {
            self->nextDisp();
        }
    });
}

}  // namespace Brevant::Core::Scene
