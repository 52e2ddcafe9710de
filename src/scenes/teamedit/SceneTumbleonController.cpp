/*
 * Builds the character scene from its template and, on init, keeps the arguments so that quitting
 * can find the way back. The unit controller's end event and the back key both lead to onQuit,
 * which picks the transition from the stored page target.
 */
#include "scenes/teamedit/SceneTumbleonController.h"

#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/teamedit/tumbleon/SceneTumbleonTemplate.h"
#include "scenes/teamedit/tumbleon/UIUnitEditController.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::TeamEdit {

using Transitions = Core::Manager::ScreenTransitionManager;
using Level = Core::Scene::SceneSwitch::SceneLevel;

void SceneTumbleonController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    SceneTumbleonTemplate::Build(*root, *root->AddComponent<SceneTumbleonController>());
}

void SceneTumbleonController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    scene = std::make_shared<Core::Scene::SceneBase>();
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Edit);
    }
    // The base init has already received sceneArgs, so it can be moved from here. Arguments of
    // another type leave this null, and onQuit then does nothing.
    arguments = std::dynamic_pointer_cast<Args>(std::move(sceneArgs));
    if (unitController) {
        unitController->Init(nullptr, static_cast<std::int32_t>(App::PreGame::ScenePreGameArgs::EFirstTargetUI::UnitEdit));
        // The callback holds a Ref and tests it when the event fires, instead of relying on a bare
        // this.
        unitController->EventOnEnd = [owner = Engine::Ref<SceneTumbleonController>(this)] {
            if (owner) {
                owner->onQuit();
            }
        };
    }
    UI::SceneChange::SetEnable(false, nullptr);
}

void SceneTumbleonController::onQuit() {
    // A second back press while a transition is running must not start another one.
    if (!arguments || Transitions::IsSwitching()) {
        return;
    }
    switch (arguments->PageTarget) {
        case Args::EPageTarget::IdolShop:
            Transitions::SwitchStart(Level::BrightwingShop, 0, true);
            break;
        case Args::EPageTarget::Home:
            Transitions::SwitchStart(Level::Home, 0, true);
            break;
        case Args::EPageTarget::PreGame:
            break;
    }
}

}  // namespace Brevant::Scenes::TeamEdit
