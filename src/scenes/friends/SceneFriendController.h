#pragma once

#include <utility>

#include "framework/navigation/SceneArgs.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::Scenes::Friend {

// The friend scene. So far the least its openers rely on: the arguments it opens with.
class SceneFriendController {
public:
    // Made from the follow-list answer the opener fetched.
    class Args : public Core::Scene::SceneArgs {
    public:
        explicit Args(Data::TypeMap::Friend::FriendFollowDataRes answer) : Answer(std::move(answer)) {}
        Data::TypeMap::Friend::FriendFollowDataRes Answer;
    };
};

}  // namespace Brevant::Scenes::Friend
