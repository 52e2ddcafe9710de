/*
 * Builds the offline book's scene in code and connects it to the scene framework. Build creates
 * the root, the controller and the page, then links them; init later starts the music and fills
 * the page. The back key goes through the page, so the page decides whether to step back or leave.
 */
#include "scenes/cards/collection/SceneCollectionBookController.h"

#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/cards/collection/CollectionBookTemplate.h"
#include "scenes/cards/collection/PageOffLineCollectionBook.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::BrightwingShop {

using Transitions = Core::Manager::ScreenTransitionManager;

void SceneCollectionBookController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* controller = root->AddComponent<SceneCollectionBookController>();
    Engine::SceneObject* page = UI::PopupTemplateParts::Rect(PagePath, root->GetTransform(), {},
                                                             {CollectionBookTemplate::Width, CollectionBookTemplate::Height})
                                    ->GetSceneObject();
    // The component must exist before the template is built, since the template receives both the
    // page object and the book.
    auto* book = page->AddComponent<PageOffLineCollectionBook>();
    CollectionBookTemplate::Build(*page, *book);
    // init and onBackKey reach the page through this link; without it, init loads no record and
    // back quits directly.
    controller->collectionController = book;
}

void SceneCollectionBookController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    // The arguments are moved into the base call, so `sceneArgs` must not be read after this line.
    SceneBaseController::init(pageIndex, std::move(sceneArgs));
    scene = std::make_shared<Core::Scene::SceneBase>();
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Gacha);
    }
    UI::SceneChange::SetEnable(false, nullptr);
    if (collectionController) {
        collectionController->Initialize();
    }
}

void SceneCollectionBookController::onBackKey() {
    if (collectionController) {
        // The page handles its own leaving, hence the return: falling through to onQuit would
        // leave the book even when back should just close a mini category.
        collectionController->OnClickBack();
        return;
    }
    onQuit();
}

void SceneCollectionBookController::onQuit() {
    if (!Transitions::IsSwitching()) {
        Transitions::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Title, 0, true);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
