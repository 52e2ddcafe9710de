#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneBaseController.h"
#include "scenes/friends/ranking/SceneFriendLogic.h"
#include "scenes/friends/ranking/SceneFriendView.h"
#include "services/friend/FriendMessages.h"

namespace Brevant::UI {
class UIHeaderController;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Friend {

// What the friend scene opens with: the follow-list answer its opener fetched.
class SceneFriendArgs : public Core::Scene::SceneArgs {
public:
    explicit SceneFriendArgs(Data::TypeMap::Friend::FriendFollowDataRes answer) : Answer(std::move(answer)) {}
    Data::TypeMap::Friend::FriendFollowDataRes Answer;
};

// The friend scene "SceneFriend": the header, the friend menu music and the ranking its opener asked
// for; closing the ranking leads to Home.
class SceneFriendController : public Core::Scene::SceneBaseController<SceneFriendLogic, SceneFriendView> {
public:
    using Args = SceneFriendArgs;
    static constexpr const char* SceneName = "SceneFriend";

    static void Build();

    Engine::Ref<UI::UIHeaderController> header;
    // The ranking of the scene's template, handed to the view as the scene starts.
    Engine::Ref<Friends::FriendRankingController> ranking;

protected:
    // Arguments of another kind open no ranking; the curtain opens all the same.
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override { onQuit(); }

private:
    void onQuit();
};

}  // namespace Brevant::Scenes::Friend
