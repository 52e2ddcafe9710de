/*
 * Builds the studio scene's object tree and forwards the scene's start and Back key to its single
 * page. Build makes the root, the page under it and the page's contents, then links the two
 * controllers; init and onBackKey work through that link and skip the page when it is unset.
 */
#include "scenes/social/studio/SceneCharaController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "scenes/social/studio/PageMainSceneCharaController.h"
#include "scenes/social/studio/StudioTemplate.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Studio {

void SceneCharaController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* controller = root->AddComponent<SceneCharaController>();
    Engine::SceneObject* page = Engine::SceneObject::Create(PagePath, root->GetTransform());
    auto* pageController = page->AddComponent<PageMainSceneCharaController>();
    StudioTemplate::BuildStudio(*page, *pageController);
    // The link has to be in place before init runs, otherwise the page would never get its Init.
    controller->pageController = pageController;
}

void SceneCharaController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    // sceneArgs is moved into the base here and must not be read afterwards.
    SceneBaseController::init(pageIndex, std::move(sceneArgs));
    scene = std::make_shared<Core::Scene::SceneBase>();
    UI::SceneChange::SetEnable(false, nullptr);
    if (pageController) {
        pageController->Init();
    }
}

void SceneCharaController::onBackKey() {
    if (pageController) {
        pageController->OnClickBack();
    }
}

}  // namespace Brevant::Scenes::Studio
