/*
 * Chooses on arrival between playing the movie and going straight on. Either way leads to the
 * title: a delayed call requests the switch when nothing is played, and otherwise the movie
 * player's end callback does.
 */
#include "framework/startup/SceneOpeningController.h"

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/base/CoroutineManager.h"
#include "player/prefs/MovieCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Scene {

void SceneOpeningController::init(int pageIndex, std::shared_ptr<SceneArgs> args) {
    SceneBaseController::init(pageIndex, std::move(args));
    const auto cache = Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::MovieCache>();
    // A scene without its player has nothing to play either.
    if (cache.IsFirstTime || !player) {
        // The callback captures nothing, so it doesn't depend on this controller still existing
        // after the delay.
        Manager::CoroutineManager::Invoke(FirstRunSwitchDelay, [] {
            Manager::ScreenTransitionManager::SwitchStart(SceneSwitch::SceneLevel::Title, 0);
        });
        return;
    }
    player->Init();
    player->Play(onMovieEnd);
}

void SceneOpeningController::OnSkip() {
    if (!Manager::ScreenTransitionManager::IsSwitching() && player) {
        player->Skip();
    }
}

void SceneOpeningController::onMovieEnd() {
    // Passed along with the switch request instead of being run here. It looks up the main camera
    // when called and does nothing if there is none.
    const Manager::ScreenTransitionManager::Callback whiten = [] {
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            camera->SetBackgroundColor(Engine::Color::White());
        }
    };
    Manager::ScreenTransitionManager::SwitchStart(SceneSwitch::SceneLevel::Title, 0, whiten);
}

}  // namespace Brevant::Core::Scene
