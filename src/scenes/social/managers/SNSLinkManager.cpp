/*
 * Start-up reaches only the Twitter link manager; deletion reaches the share sheet too.
 */
#include "scenes/social/managers/SNSLinkManager.h"

namespace Brevant::Scenes::Social {

void SNSLinkManager::Startup(Engine::SceneObject*) {
    Twitter().StartUp();
}

void SNSLinkManager::Delete() {
    Twitter().Delete();
    ShareSheet().Delete();
}

}  // namespace Brevant::Scenes::Social
