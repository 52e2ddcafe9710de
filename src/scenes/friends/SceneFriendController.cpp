#include "scenes/friends/SceneFriendArgs.h"

#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Friend {

using Transitions = Core::Manager::ScreenTransitionManager;

void SceneFriendController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* controller = root->AddComponent<SceneFriendController>();
    auto* popups = root->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = FriendTemplates::Directory;
    popups->Assets = FriendTemplates::Set();
    // Below the header bar, which takes the screen's top.
    Engine::SceneObject* page =
        UI::PopupTemplateParts::Rect("FriendTop", root->GetTransform(), {0.0f, -60.0f}, {FriendTemplates::Width, 0.0f})
            ->GetSceneObject();
    FriendTemplates::BuildRanking(*page, true);
    controller->ranking = page->GetComponent<Friends::FriendRankingController>();
}

void SceneFriendController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    header = Engine::Ref<UI::UIHeaderController>(UI::UIHeaderController::Create(false));
    auto args = std::dynamic_pointer_cast<const Args>(sceneArgs);
    scene = std::make_shared<SceneFriendLogic>(args);
    sceneView = std::make_shared<SceneFriendView>();
    sceneView->rankingController = ranking;
    sceneView->OnQuit = [self = Engine::Ref<SceneFriendController>(this)] {
        if (self) {
            self->onQuit();
        }
    };
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Friend);
    }
    UI::SceneChange::SetEnable(false, nullptr);
    if (args) {
        sceneView->DisplayFriendTop(*args);
    }
}

void SceneFriendController::onQuit() {
    if (!Transitions::IsSwitching()) {
        Transitions::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Home, 0, true);
    }
}

}  // namespace Brevant::Scenes::Friend
