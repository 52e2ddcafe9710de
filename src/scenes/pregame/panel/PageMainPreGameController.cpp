/*
 * Answers the back key by asking the transition manager for the home scene, with no condition of
 * its own.
 */
#include "scenes/pregame/panel/PageMainPreGameController.h"

#include "framework/navigation/ScreenTransitionManager.h"

namespace Brevant::App::PreGame {

void PageMainPreGameController::onBackKey() {
    Core::Manager::ScreenTransitionManager::ReturnHomeScene();
}

}  // namespace Brevant::App::PreGame
