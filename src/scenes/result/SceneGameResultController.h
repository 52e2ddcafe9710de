#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/result/SceneGameResult.h"
#include "scenes/result/SceneGameResultArgs.h"
#include "scenes/result/SceneGameResultView.h"
#include "services/basic/BasicDataMessages.h"
#include "services/boost/FollowerBoostMessages.h"
#include "ui/header/UIHeaderController.h"

namespace Brevant::Scenes::GameResult {

// The result screen: the pages of the play in the order of its mode, one at a time, each opening the
// next when it ends; then the after-play data and the mode's prepare, and back to the pre-game where
// the play came from, or home when any of those requests fails.
class SceneGameResultController
    : public Core::Scene::SceneBaseController<SceneGameResult, Core::Scene::SceneBaseView> {
public:
    using Args = SceneGameResultArgs;
    using View = SceneGameResult::View;
    using Mode = SceneGameResult::Mode;
    using BoostCount = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using BasicData = Data::TypeMap::Basic::AfterPuzzle::GetBasicDataAfterPuzzle;

    static constexpr const char* SceneName = "SceneGameResult";
    // The star totals that earn an achievement of the platform's game service, each with the setting
    // that holds its id there.
    static constexpr std::array<std::int32_t, 5> StarThresholds{20, 100, 200, 300, 400};
    static constexpr std::array<const char*, 5> AchievementSettings{
        "achievement.stars_20", "achievement.stars_100", "achievement.stars_200", "achievement.stars_300",
        "achievement.stars_400"};

    static void Build();

    // Moves to the next page of the play and opens it.
    void openNextView();
    void reportStarProgress();
    // The return chain, once the last page has ended.
    void OnGameHome();
    // Whether the missions page would show nothing new: the stage is complete, or the play's mission
    // was done before and stays so; found treasure always shows.
    bool isMissionsPageEmpty() const;

    Engine::Ref<SceneGameResultView> sceneGameResultView;
    Engine::Ref<UI::UIHeaderController> header;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) override;

private:
    void openMissionsView();
    void openItemAndScoreView();
    void openMiniEventView();
    void openGainMemberExpView();
    void openFollowView();
    // A tower play that found no treasure on a mission cleared on an earlier play.
    bool isTowerMissionDone() const;
    void updateTowerEventPoints() const;
    void requestPrepare();
    void returnToPreGame();
    std::shared_ptr<Core::Scene::SceneArgs> preGameArgs() const;

    std::shared_ptr<BoostCount> boostCount;
    std::shared_ptr<BasicData> basicData;
};

}  // namespace Brevant::Scenes::GameResult
