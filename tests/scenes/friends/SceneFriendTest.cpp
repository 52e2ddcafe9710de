#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/FriendRows.h"
#include "scenes/friends/SceneFriendArgs.h"
#include "scenes/friends/ranking/ScrollListItemFriendRanking.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/header/UIHeaderController.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace SceneFriendTests {

using namespace PreGameTests;
using Brevant::Data::TypeMap::Friend::FriendFollowDataRes;
using Brevant::Scenes::Friend::SceneFriendController;
using Brevant::Scenes::Friend::Ranking::ScrollListItemFriendRanking;
using Transitions = Brevant::Core::Manager::ScreenTransitionManager;

// The friend scene as its switch opens it, over a player of the pre-game's fixture, with the ranking of the
// local server's sample answer (one followed player); Home only notes its arrival.
class SceneFriendTest : public PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        Engine::SceneManager::Register(SceneFriendController::SceneName, SceneFriendController::Build);
        sample("/api/friend/get_follow_data", {{"server_time", nullptr}});
        // The header's template, kept across scenes as the boot's asset set keeps it.
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("Header", Brevant::UI::HeaderTemplate::Build)};
        common->EnableDontDestroyFlag();
    }
    static std::optional<FriendFollowDataRes> ranking() {
        return FriendTests::FetchRanking([](const auto& condition) { return until(condition); });
    }
    static int filledRows(const SceneFriendController& scene) {
        int filled = 0;
        for (auto* row : scene.ranking->GetSceneObject()->GetComponentsInChildren<ScrollListItemFriendRanking>()) {
            filled += row->userStarText && !row->userStarText->Text().empty() ? 1 : 0;
        }
        return filled;
    }
};

// The scene's name is the level's: the switch finds it, shows the header and the ranking it was handed
// under an open curtain, and the ranking's close leads to Home's first page.
TEST_F(SceneFriendTest, TheSwitchOpensTheRankingWithTheHeaderAndItsCloseLeadsHome) {
    const auto answer = ranking();
    ASSERT_TRUE(answer);
    Transitions::SwitchStart(Level::Friend, 0, true, std::make_shared<SceneFriendController::Args>(*answer));
    SceneFriendController* scene = nullptr;
    ASSERT_TRUE(until([&scene] {
        scene = Engine::SceneObject::FindComponentOfType<SceneFriendController>();
        return scene && scene->ranking && filledRows(*scene) == 2 && !Transitions::IsSwitching();
    }));
    EXPECT_TRUE(until([] { return !Brevant::UI::SceneChange::IsSceneChangeing(); }));
    EXPECT_TRUE(scene->header);
    EXPECT_EQ(scene->ranking->Model().Rows().size(), 2u) << "the follow and the own row";
    press(scene->ranking->GetTransform()->Find("Close")->GetSceneObject());
    ASSERT_TRUE(arrivedAt("Home"));
    EXPECT_EQ(ArrivalController::arrivals.back().page, 0);
    EXPECT_EQ(ArrivalController::arrivals.back().args, nullptr);
}

}  // namespace SceneFriendTests
}  // namespace
