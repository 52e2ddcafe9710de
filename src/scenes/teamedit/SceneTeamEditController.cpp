/*
 * Builds the scene root and, on init, decides how the team edit page opens and what happens when
 * it ends. The caller's arguments choose both: the shop target gives the page the PreGame UI
 * target and an end callback, while other targets give it UnitEdit and no callback.
 */
#include "scenes/teamedit/SceneTeamEditController.h"

#include <utility>

#include "assets/soundmanager/BGMManager.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::TeamEdit {

using Target = App::PreGame::ScenePreGameArgs::EFirstTargetUI;

void SceneTeamEditController::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(SceneName);
    UI::ScreenCanvas::Add(*root);
    root->AddComponent<Engine::CanvasHitTest>();
    root->AddComponent<SceneTeamEditController>();
}

void SceneTeamEditController::init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) {
    SceneBaseController::init(pageIndex, sceneArgs);
    scene = std::make_shared<Core::Scene::SceneBase>();
    if (Engine::Ref<Core::Manager::BGMManager> music = Core::Manager::BGMManager::Instance()) {
        music->PlayMenuBGM(Core::Manager::BGMManager::HomeSelectorLabel::Edit);
    }
    const auto* args = dynamic_cast<const Args*>(sceneArgs.get());
    // Null arguments, or arguments of another type, make the cast yield null, so the scene then
    // behaves as if opened from Home.
    const EPageTarget target = args ? args->PageTarget : EPageTarget::Home;
    PageTeamEditController::Args pageArgs{nullptr, static_cast<std::int32_t>(Target::UnitEdit)};
    std::function<void()> onEnd;
    if (target == EPageTarget::IdolShop) {
        pageArgs.TargetUI = static_cast<std::int32_t>(Target::PreGame);
        onEnd = [] {
            Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::BrightwingShop,
                                                                0, true);
        };
    }
    if (!teamEdit) {
        teamEdit = PageTeamEditController::Open(std::move(pageArgs));
    } else {
        teamEdit->Init(std::move(pageArgs));
    }
    // Assigned on both paths, after Open or Init. An empty onEnd matters too: it replaces a shop
    // callback that a reused page could still hold from an earlier opening.
    teamEdit->EventOnEnd = std::move(onEnd);
    UI::SceneChange::SetEnable(false, nullptr);
}

}  // namespace Brevant::Scenes::TeamEdit
