/*
 * Builds a scene that holds the login bonus templates and runs the login bonus in it, then
 * switches to Home. Build creates the root and its two asset sets, and init starts the flow that
 * draws on them.
 */
#include "scenes/home/loginbonus/SceneLoginBonusController.h"

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/home/HomePopupTemplates.h"
#include "scenes/home/loginbonus/LoginBonusTemplates.h"
#include "scenes/home/popups/LoginBonusController.h"
#include "ui/common/ScreenCanvas.h"

namespace Brevant::Scenes::Home {
namespace {

// Each set is a child object that offers its assets under a directory name, which together with an
// asset's own name forms its path.
void addSet(Engine::SceneObject* root, const char* directory, std::vector<std::shared_ptr<Engine::Asset>> assets) {
    auto* set = Engine::SceneObject::Create(std::string(directory) + "Assets", root->GetTransform())
                    ->AddComponent<Core::PellamMC::MCSceneAssets>();
    set->DirectoryName = directory;
    set->Assets = std::move(assets);
}

}  // namespace

void SceneLoginBonusController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    addSet(root, HomePopupTemplates::Directory, {LoginBonusTemplates::Sheet()});
    addSet(root, LoginBonusTemplates::Directory, LoginBonusTemplates::Set());
    // The controller is added last, so both sets are in place before it can start.
    root->AddComponent<SceneLoginBonusController>();
}

void SceneLoginBonusController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    scene = std::make_shared<Core::Scene::SceneBase>();
    // The result is ignored: Home follows however the run ended.
    LoginBonusController::Create()->Run([](int) {
        Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Home, 0, true);
    });
}

}  // namespace Brevant::Scenes::Home
