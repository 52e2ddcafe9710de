#pragma once

#include <utility>

#include "framework/navigation/SceneArgs.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Scenes::Friend {

// What the friend scene opens with: the follow-list answer its opener fetched.
class SceneFriendArgs : public Core::Scene::SceneArgs {
public:
    explicit SceneFriendArgs(Data::TypeMap::Friend::FriendFollowDataRes answer) : Answer(std::move(answer)) {}
    Data::TypeMap::Friend::FriendFollowDataRes Answer;
};

// The friend scene, so far the least its openers rely on.
class SceneFriendController {
public:
    using Args = SceneFriendArgs;
};

}  // namespace Brevant::Scenes::Friend
