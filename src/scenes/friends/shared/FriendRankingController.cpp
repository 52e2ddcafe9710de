#include "scenes/friends/shared/FriendRankingController.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Friends {

FriendRankingController* FriendRankingController::Open(Data::TypeMap::Friend::FriendFollowDataRes ranking) {
    auto* popup = Engine::SceneObject::Create("FriendRanking")->AddComponent<FriendRankingController>();
    popup->ranking = std::move(ranking);
    return popup;
}

}  // namespace Brevant::Scenes::Friends
