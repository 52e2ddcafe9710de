#include "scenes/friends/shared/FriendInviteController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Friends {

FriendInviteController* FriendInviteController::Open(std::string searchId) {
    auto* popup = Engine::SceneObject::Create("FriendInvite")->AddComponent<FriendInviteController>();
    popup->searchId = std::move(searchId);
    return popup;
}

void FriendInviteController::Close() {
    auto onQuit = std::move(OnQuit);
    OnQuit = nullptr;
    Engine::Destroy(GetSceneObject());
    Extensions::ActionExtension::SafeCall(onQuit);
}

}  // namespace Brevant::Scenes::Friends
