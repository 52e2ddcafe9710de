#pragma once

#include <memory>

#include "framework/scene/SceneBase.h"

namespace Brevant::Scenes::Friend {

class SceneFriendArgs;

// The friend scene's model: the arguments it was opened with.
class SceneFriendLogic : public Core::Scene::SceneBase {
public:
    explicit SceneFriendLogic(std::shared_ptr<const SceneFriendArgs> args) : SceneFriendControllerArgs(std::move(args)) {}

    std::shared_ptr<const SceneFriendArgs> SceneFriendControllerArgs;
};

}  // namespace Brevant::Scenes::Friend
