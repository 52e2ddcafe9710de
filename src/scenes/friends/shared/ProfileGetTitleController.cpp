#include "scenes/friends/shared/ProfileGetTitleController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Friends {

ProfileGetTitleController* ProfileGetTitleController::Open(Titles titles) {
    auto* popup = Engine::SceneObject::Create("ProfileGetTitle")->AddComponent<ProfileGetTitleController>();
    popup->titles = std::move(titles);
    return popup;
}

void ProfileGetTitleController::Close() {
    auto onQuit = std::move(OnQuit);
    OnQuit = nullptr;
    Engine::Destroy(GetSceneObject());
    Extensions::ActionExtension::SafeCall(onQuit);
}

}  // namespace Brevant::Scenes::Friends
