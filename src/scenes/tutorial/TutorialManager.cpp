#include "scenes/tutorial/TutorialManager.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Tutorial {

void TutorialManager::ExectionTutorial(SceneLevel /*level*/, std::function<void()> onFinish) {
    if (Core::Manager::DataManager::Instance().Tutorial().Tutorialstep() ==
        App::ClientData::TutorialStep::End) {
        return;
    }
    Extensions::ActionExtension::SafeCall(onFinish);
}

}  // namespace Brevant::Scenes::Tutorial
