/*
 * Builds the title camera's scene and forwards start and Back to its page, holding a global flag
 * down for the scene's lifetime. init clears CameraOnLine and OnDestroy sets it again, so the two
 * must stay paired.
 */
#include "scenes/social/studio/SceneTitleCameraController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/social/studio/PageTitleCameraController.h"
#include "scenes/social/studio/StudioTemplate.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Studio {

void SceneTitleCameraController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* controller = root->AddComponent<SceneTitleCameraController>();
    Engine::SceneObject* page = Engine::SceneObject::Create(PagePath, root->GetTransform());
    auto* pageController = page->AddComponent<PageTitleCameraController>();
    StudioTemplate::BuildTitleCamera(*page, *pageController);
    controller->pageController = pageController;
}

void SceneTitleCameraController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, std::move(sceneArgs));
    scene = std::make_shared<Core::Scene::SceneBase>();
    UI::SceneChange::SetEnable(false, nullptr);
    // Cleared before the page's Init, which already starts the camera and may bring up a popup
    // that depends on the flag.
    Define::GameDefine::CameraOnLine() = false;
    if (pageController) {
        pageController->Init();
    }
}

void SceneTitleCameraController::onBackKey() {
    if (pageController) {
        pageController->OnClickBack();
    }
}

void SceneTitleCameraController::OnDestroy() {
    // Set to true outright, not to a remembered value, so code after this scene finds the flag on
    // whatever it was before.
    Define::GameDefine::CameraOnLine() = true;
    SceneBaseController::OnDestroy();
}

}  // namespace Brevant::Scenes::Studio
