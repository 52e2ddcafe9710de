#include "scenes/social/managers/SNSLinkManager.h"

namespace Brevant::Scenes::Social {

void SNSLinkManager::Startup(Engine::SceneObject*) {
    Instance();
}

}  // namespace Brevant::Scenes::Social
