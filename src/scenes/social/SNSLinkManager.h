#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/locator/BaseSingleton.h"

namespace Brevant::Scenes::Social {

// The link between the game account and the player's social-network account. Started once by the
// start-up; the linking itself comes with the photo studio's sharing.
class SNSLinkManager : public Core::Manager::BaseSingleton<SNSLinkManager> {
public:
    // Makes the manager; the root object is not used.
    static void Startup(Engine::SceneObject* rootObject);
};

}  // namespace Brevant::Scenes::Social
