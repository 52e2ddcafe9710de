#include "scenes/home/whatsstarlume/SceneWhatsStarlumeController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/whatsstarlume/PageMainWhatsStarlumeController.h"
#include "scenes/home/whatsstarlume/SceneWhatsStarlumeTemplate.h"
#include "scenes/home/whatsstarlume/UIPopupMemberInformationController.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Home {

using Transitions = Core::Manager::ScreenTransitionManager;

void SceneWhatsStarlumeController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    SceneWhatsStarlumeTemplate::Build(*root, *root->AddComponent<SceneWhatsStarlumeController>());
}

void SceneWhatsStarlumeController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, std::move(sceneArgs));
    scene = std::make_shared<Core::Scene::SceneBase>();
    if (pageController) {
        pageController->Initialize();
    }
    StartRoutine(openCurtainWhenInitialized());
}

Engine::Routine SceneWhatsStarlumeController::openCurtainWhenInitialized() {
    // The routine ends with its controller, and GCC 12 destroys a copied capture of an awaited temporary twice.
    co_yield Engine::WaitUntil{[this] { return !pageController || pageController->IsInitialized(); }};
    UI::SceneChange::SetEnable(false, nullptr);
}

void SceneWhatsStarlumeController::OnBackClicked() {
    if (Transitions::IsSwitching()) {
        return;
    }
    Transitions::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Home, 0, true);
}

void SceneWhatsStarlumeController::onBackKey() {
    UIPopupMemberInformationController* popup =
        pageController ? pageController->memberInformationController.Get() : nullptr;
    if (popup && popup->GetSceneObject()->ActiveSelf()) {
        popup->OnCloseClicked();
        return;
    }
    OnBackClicked();
}

}  // namespace Brevant::Scenes::Home
