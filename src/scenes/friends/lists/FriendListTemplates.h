#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Brevant::Scenes::Friend {

// The follower and block list popups' contents with the row both lists use.
class FriendListTemplates {
public:
    static void BuildFollower(Engine::SceneObject& root);
    static void BuildBlockList(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Friend
