#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/friends/shared/FriendRankingController.h"

namespace Brevant::Scenes::Friend {

class SceneFriendArgs;

// The friend scene's face: the one ranking of its template, whose close leaves the scene.
class SceneFriendView : public Core::Scene::SceneBaseView {
public:
    ~SceneFriendView() override { OnQuit = nullptr; }

    // The ranking shows the arguments' ranking; its close runs OnQuit.
    void DisplayFriendTop(const SceneFriendArgs& args);

    std::function<void()> OnQuit;
    Engine::Ref<Friends::FriendRankingController> rankingController;
};

}  // namespace Brevant::Scenes::Friend
